%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%                                                                             %
%  QELAREAS.CTL                     QEL Area Definitionen fÅr Maximus/2 CBCS  %
%                                                                             %
%  Created by QEL Info, Version 1.0                 Thu Mar  5 07:08:09 2026  %
%                                                                             %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA 10

     FileInfo     Tools for OS/2
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\NET\OS2\UTIL
     Upload       D:\Files\NET\OS2\UTIL

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA 15

     FileInfo     News from the QEL Net: new areas, new nodes, new programs and more
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\NEWS
     Upload       D:\Files\NEWS

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA 20

     FileInfo     Video-Treiber fÅr OS/2;  2.x & Warp
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\OS2\DRIVERS\VIDEO
     Upload       D:\Files\OS2\DRIVERS\VIDEO

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA 25

     FileInfo     Old news
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\QEL\NETWORK\NEWS\ARCHIVE
     Upload       D:\Files\QEL\NETWORK\NEWS\ARCHIVE

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
