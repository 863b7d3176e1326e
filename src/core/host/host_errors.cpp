#include "core/host/host_errors.h"

#include <cerrno>
#include <cstring>

#include "core/host/cp437.h"

std::string hostErrorText(int code) {
    switch (code) {
        case EACCES:
        case EPERM:
            return "keine Schreibrechte";
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "kein Platz mehr auf dem Datentr\x84ger";
        case EFBIG:
            return "Gr\x94\xE1"
                   "engrenze f\x81r Files erreicht";
        case EROFS:
            return "Datentr\x84ger nur lesbar";
        case ENOENT:
        case ENOTDIR:
            return "Verzeichnis fehlt";
        case EISDIR:
            return "ein Verzeichnis dieses Namens ist im Weg";
        case ELOOP:
            return "es ist ein symbolischer Link";
#ifdef _WIN32
        // A sharing violation: another program has the file open.
        case EBUSY:
            return "ein anderes Programm h\x84lt es offen";
#endif
        case HostNotRegular:
            return "es ist kein gew\x94hnliches File";
        case HostTooLarge:
            return "es ist zu gro\xE1";
        case HostChanged:
            return "ein anderes Programm hat es gerade ge\x84ndert";
        case HostDanglingLink:
            return "symbolischer Link, dessen Ziel fehlt";
        case HostUntrustedLink:
            return "symbolischer Link eines anderen Kontos oder in einem Verzeichnis, in das "
                   "andere schreiben";
        case HostOwnerNotKept:
            return "Eigent\x81mer und Gruppe lie\xE1"
                   "en sich nicht erhalten";
        case EEXIST:
            return "es ist gerade entstanden";
        default:
            return utf8ToCp437(std::strerror(code));
    }
}

bool hostIsRefusal(int code) {
    switch (code) {
        case HostNotRegular:
        case HostDanglingLink:
        case HostUntrustedLink:
        case HostOwnerNotKept:
        case HostChanged:
        case ELOOP:
        case EEXIST:
            return true;
        default:
            return false;
    }
}
