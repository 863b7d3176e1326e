%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%                                                                             %
%  QELAREAS.CTL                          QEL Area Definitionen fÅr Maximus 3  %
%                                                                             %
%  Created by QEL Info, Version 1.0                 Thu Mar  5 07:08:09 2026  %
%                                                                             %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%

FileArea OS2_Util
    Desc      Tools for OS/2
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\NET\OS2\UTIL
    Upload    D:\Uploads
End FileArea

FileArea Classics
    Desc      Ein "Klassiker"
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\CLASSICS
    Upload    D:\Uploads
End FileArea

FileArea Best
    Desc      Die "besten" Tools
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\BEST\TOOLS
    Upload    D:\Uploads
End FileArea

FileArea Empty
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\EMPTY
    Upload    D:\Uploads
End FileArea
