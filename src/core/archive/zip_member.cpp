#include "core/archive/zip_member.h"

bool zipLooksLikeArchive(std::string_view bytes) {
    return bytes.starts_with(std::string_view("PK\x03\x04", 4)) ||
           bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

std::string zipResultText(ZipResult result, std::string_view name) {
    const std::string member(name);
    switch (result) {
        case ZipTaken:
            return {};
        case ZipNotAnArchive:
            return "ist kein lesbares ZIP-Archiv";
        case ZipNoMember:
            return "das ZIP-Archiv enth\x84lt keine " + member;
        case ZipSeveral:
            return "das ZIP-Archiv enth\x84lt mehr als eine " + member;
        case ZipTooLarge:
            return "die " + member + " im ZIP-Archiv ist zu gro\xE1";
        case ZipUnsupported:
            return "ist ein ZIP-Archiv, das diese Fassung von QEL Info nicht auspacken kann";
        case ZipBroken:
            return "die " + member +
                   " im ZIP-Archiv l\x84sst sich nicht auspacken "
                   "(besch\x84"
                   "digt oder verschl\x81sselt)";
    }
    return {};
}
