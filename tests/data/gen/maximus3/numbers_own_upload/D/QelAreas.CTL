%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%                                                                             %
%  QELAREAS.CTL                          QEL Area Definitionen fÅr Maximus 3  %
%                                                                             %
%  Created by QEL Info, Version 1.0                 Thu Mar  5 07:08:09 2026  %
%                                                                             %
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%

FileArea 10
    Desc      Tools for OS/2
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\NET\OS2\UTIL
    Upload    D:\Files\NET\OS2\UTIL
End FileArea

FileArea 15
    Desc      Ein "Klassiker"
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\CLASSICS
    Upload    D:\Files\CLASSICS
End FileArea

FileArea 20
    Desc      Die "besten" Tools
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\BEST\TOOLS
    Upload    D:\Files\BEST\TOOLS
End FileArea

FileArea 30
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\EMPTY
    Upload    D:\Files\EMPTY
End FileArea

FileArea 35
    Desc      Word3 with a dot
    ACS       Disgrace
    Override  FILE File_Download Normal
    Override  FILE File_Upload AsstSysOp
    Download  D:\Files\DOTTED\NAME
    Upload    D:\Files\DOTTED\NAME
End FileArea
