%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%                                                                             %
%  QELAREAS.CTL                     QEL Area Definitionen fÅr Maximus/2 CBCS  %
%                                                                             %
%  Created by QEL Info, Version 1.0                 Thu Mar  5 07:08:09 2026  %
%                                                                             %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA 100

     FileInfo     
     FileAccess   

     FileOverride D 
     FileOverride U 

     Download     \SINGLE
     Upload       \SINGLE

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
