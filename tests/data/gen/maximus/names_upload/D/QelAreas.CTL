%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%                                                                             %
%  QELAREAS.CTL                     QEL Area Definitionen fÅr Maximus/2 CBCS  %
%                                                                             %
%  Created by QEL Info, Version 1.0                 Thu Mar  5 07:08:09 2026  %
%                                                                             %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA OS2_Util

     FileInfo     Tools for OS/2
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\NET\OS2\UTIL
     Upload       D:\Uploads

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA News

     FileInfo     News from the QEL Net: new areas, new nodes, new programs and more
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\NEWS
     Upload       D:\Uploads

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA Video_Drivers

     FileInfo     Video-Treiber fÅr OS/2;  2.x & Warp
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\OS2\DRIVERS\VIDEO
     Upload       D:\Uploads

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


AREA Archive

     FileInfo     Old news
     FileAccess   Disgrace

     FileOverride D Normal
     FileOverride U AsstSysOp

     Download     D:\Files\QEL\NETWORK\NEWS\ARCHIVE
     Upload       D:\Uploads

END AREA


%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
