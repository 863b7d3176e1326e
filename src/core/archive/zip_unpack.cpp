// Unpacking through minizip (zlib's contrib: Debian's libminizip-dev, or on
// Windows built from Debian's zlib source).
#include "core/archive/zip_member.h"

#include <unzip.h>

#include <memory>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <iowin32.h>
#endif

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

// The archive opened for reading. A Windows host path is UTF-8: it is
// opened by its UTF-16 name, so that it is not bound to the ANSI code page.
unzFile openArchive(const std::string& hostPath) {
#ifdef _WIN32
    const int size = MultiByteToWideChar(CP_UTF8, 0, hostPath.data(),
                                         static_cast<int>(hostPath.size()), nullptr, 0);
    if (size <= 0) return nullptr;
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, hostPath.data(), static_cast<int>(hostPath.size()), wide.data(),
                        size);
    zlib_filefunc64_def files;
    fill_win32_filefunc64W(&files);
    return unzOpen2_64(wide.c_str(), &files);
#else
    return unzOpen64(hostPath.c_str());
#endif
}

}  // namespace

ZipResult zipTakeMember(const std::string& hostPath, std::string_view name, std::size_t bound,
                        std::string& bytes) {
    const ZipHandle zip(openArchive(hostPath));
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
