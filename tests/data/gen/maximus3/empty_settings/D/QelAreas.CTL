%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%                                                                             %
%  QELAREAS.CTL                          QEL Area Definitionen fÅr Maximus 3  %
%                                                                             %
%  Created by QEL Info, Version 1.0                 Thu Mar  5 07:08:09 2026  %
%                                                                             %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%

FileArea 100
    Download  \SINGLE
End FileArea
