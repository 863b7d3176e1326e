// A build without minizip (the Windows batch program: Debian has no zlib
// for mingw-w64) recognises an archive but cannot unpack it.
#include "core/archive/zip_member.h"

ZipResult zipTakeMember(const std::string&, std::string_view, std::size_t, std::string&) {
    return ZipUnsupported;
}
