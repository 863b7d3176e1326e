%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%                                                                             %
%  QELAREAS.CTL                     QEL Area Definitionen fÅr Maximus/2 CBCS  %
%                                                                             %
%  Created by QEL Info, Version 1.0                 Thu Mar  5 07:08:09 2026  %
%                                                                             %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA Info

     FileInfo     Informationen zum Netz
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\QEL\INFO
     Upload       D:\Files\QEL\INFO

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA OS2Tools

     FileInfo     Werkzeuge fÅr OS/2
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\QEL\OS2\TOOLS
     Upload       D:\Files\QEL\OS2\TOOLS

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
