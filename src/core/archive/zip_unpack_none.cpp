// A build without minizip (a Windows build not given minizip's source in
// QEL_MINIZIP_SOURCE: Debian packages none for mingw-w64) recognises an
// archive but cannot unpack it.
#include "core/archive/zip_member.h"

ZipResult zipTakeMember(std::string_view, std::string_view, std::size_t, std::string&) {
    return ZipUnsupported;
}
