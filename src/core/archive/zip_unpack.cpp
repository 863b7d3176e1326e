// Unpacking through minizip (zlib's contrib: Debian's libminizip-dev, or on
// Windows built from Debian's zlib source).
#include "core/archive/zip_member.h"

#include <unzip.h>

#include <memory>

#include "core/text/str.h"

namespace {

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

// The name without its folders.
std::string_view baseName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The archive's bytes as minizip's file: the archive is read once, by the
// host services' rule, and never opened again by its name (which another
// account may have pointed elsewhere since, in a shared inbound).
struct MemoryArchive {
    std::string_view bytes;
    ZPOS64_T at = 0;
};

voidpf ZCALLBACK memoryOpen(voidpf opaque, const void*, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_WRITE) != 0) return nullptr;
    static_cast<MemoryArchive*>(opaque)->at = 0;
    return opaque;
}

uLong ZCALLBACK memoryRead(voidpf, voidpf stream, void* buffer, uLong size) {
    auto& archive = *static_cast<MemoryArchive*>(stream);
    const ZPOS64_T left = archive.bytes.size() - archive.at;
    const uLong n = left < size ? static_cast<uLong>(left) : size;
    archive.bytes.copy(static_cast<char*>(buffer), n, static_cast<std::size_t>(archive.at));
    archive.at += n;
    return n;
}

uLong ZCALLBACK memoryWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T ZCALLBACK memoryTell(voidpf, voidpf stream) {
    return static_cast<MemoryArchive*>(stream)->at;
}

long ZCALLBACK memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto& archive = *static_cast<MemoryArchive*>(stream);
    const ZPOS64_T size = archive.bytes.size();
    ZPOS64_T base = 0;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET:
            break;
        case ZLIB_FILEFUNC_SEEK_CUR:
            base = archive.at;
            break;
        case ZLIB_FILEFUNC_SEEK_END:
            base = size;
            break;
        default:
            return -1;
    }
    if (offset > size - base) return -1;
    archive.at = base + offset;
    return 0;
}

int ZCALLBACK memoryClose(voidpf, voidpf) {
    return 0;
}

int ZCALLBACK memoryError(voidpf, voidpf) {
    return 0;
}

ZipResult readCurrent(unzFile zip, std::size_t bound, std::string& bytes) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return ZipBroken;
    std::string out;
    char buffer[16384];
    int n = 0;
    while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) {
        if (out.size() + static_cast<std::size_t>(n) > bound) {
            unzCloseCurrentFile(zip);
            return ZipTooLarge;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    // The CRC is checked when the file is closed after its last byte.
    if (unzCloseCurrentFile(zip) != UNZ_OK || n < 0) return ZipBroken;
    bytes = std::move(out);
    return ZipTaken;
}

}  // namespace

ZipResult zipTakeMember(std::string_view archive, std::string_view name, std::size_t bound,
                        std::string& bytes) {
    MemoryArchive memory{archive};
    zlib_filefunc64_def functions{memoryOpen, memoryRead,  memoryWrite, memoryTell,
                                  memorySeek, memoryClose, memoryError, &memory};
    const ZipHandle zip(unzOpen2_64("", &functions));
    if (!zip) return ZipNotAnArchive;
    unzFile file = zip.get();
    bool found = false;
    unz64_file_pos position{};
    for (int step = unzGoToFirstFile(file); step == UNZ_OK; step = unzGoToNextFile(file)) {
        unz_file_info64 info{};
        char entry[1024];
        if (unzGetCurrentFileInfo64(file, &info, entry, sizeof entry, nullptr, 0, nullptr, 0) !=
            UNZ_OK)
            return ZipBroken;
        const std::string_view entryName(entry);
        if (entryName.empty() || entryName.back() == '/') continue;  // a folder
        if (!strEqualNoCase(baseName(entryName), name)) continue;
        if (found) return ZipSeveral;
        found = true;
        if (info.uncompressed_size > bound) return ZipTooLarge;
        unzGetFilePos64(file, &position);
    }
    if (!found) return ZipNoMember;
    if (unzGoToFilePos64(file, &position) != UNZ_OK) return ZipBroken;
    return readCurrent(file, bound, bytes);
}
