// Spool files on Windows. What other programs may put where a flow file is
// expected is a link (a reparse point: symbolic link or junction) or a
// device name; neither is followed or read. Adding lines holds a lock on
// the file (LockFileEx), so that the check that nobody added to it and the
// addition are one step against every program that locks it too.
#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "core/host/host_files.h"
#include "core/host/host_spool.h"
#include "core/host/host_win32.h"

namespace {

HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

bool writeAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

HostSpoolFile::~HostSpoolFile() {
    close();
}

int HostSpoolFile::open(const std::string& hostPath, bool create) {
    close();
    created_ = false;
    path_ = hostPath;
    // The outbound's point directory holding the file is no link either.
    if (const int err = hostCheckLevels(hostPath, true); err != 0) return err;
    const std::wstring wide = hostWidePath(hostPath);
    const DWORD attr = ::GetFileAttributesW(wide.c_str());
    if (attr != INVALID_FILE_ATTRIBUTES) {
        if (attr & FILE_ATTRIBUTE_REPARSE_POINT) return ELOOP;
        if (attr & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    }
    // The link's own file where one came meanwhile: it is looked at below.
    HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                             OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND && create) {
        hostRunCheckSeam(hostPath);
        h = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        created_ = h != INVALID_HANDLE_VALUE;
    }
    if (h == INVALID_HANDLE_VALUE) return hostLastErrno();
    BY_HANDLE_FILE_INFORMATION info{};
    const bool disk = ::GetFileType(h) == FILE_TYPE_DISK;
    if (!disk || !::GetFileInformationByHandle(h, &info)) {
        ::CloseHandle(h);
        return disk ? hostLastErrno() : HostNotRegular;
    }
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(h);
        return (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? ELOOP : EISDIR;
    }
    fd_ = static_cast<int>(::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY));
    if (fd_ < 0) {
        ::CloseHandle(h);
        return EMFILE;
    }
    return 0;
}

int HostSpoolFile::read(std::string& text, std::size_t limit) {
    text.clear();
    if (fd_ < 0) return EBADF;
    const HANDLE h = handleOf(fd_);
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(h, start, nullptr, FILE_BEGIN)) return hostLastErrno();
    char chunk[8192];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h, chunk, sizeof chunk, &n, nullptr)) return hostLastErrno();
        if (n == 0) return 0;
        text.append(chunk, n);
        if (text.size() > limit) {
            text.clear();
            return HostTooLarge;
        }
    }
}

int HostSpoolFile::append(std::string_view bytes, off_t expectedEnd) {
    if (fd_ < 0) return EBADF;
    const HANDLE h = handleOf(fd_);
    OVERLAPPED whole{};
    if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole))
        return hostLastErrno();
    const auto unlock = [&] { ::UnlockFileEx(h, 0, MAXDWORD, MAXDWORD, &whole); };
    LARGE_INTEGER zero{}, end{};
    if (!::SetFilePointerEx(h, zero, &end, FILE_END)) {
        const int err = hostLastErrno();
        unlock();
        return err;
    }
    if (end.QuadPart != static_cast<LONGLONG>(expectedEnd)) {
        unlock();
        return HostChanged;
    }
    if (writeAll(h, bytes) && ::FlushFileBuffers(h)) {
        unlock();
        return 0;
    }
    const int err = hostLastErrno();
    // Nothing half written stays behind: the old bytes as they were, or no
    // file at all.
    ::SetFilePointerEx(h, end, nullptr, FILE_BEGIN);
    ::SetEndOfFile(h);
    unlock();
    close();
    if (created_) {
        ::DeleteFileW(hostWidePath(path_).c_str());
        created_ = false;
    }
    return err;
}

int HostSpoolFile::identify(dev_t& device, ino_t& inode) const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (fd_ < 0 || !::GetFileInformationByHandle(handleOf(fd_), &info)) return EBADF;
    device = static_cast<dev_t>(info.dwVolumeSerialNumber);
    inode = hostInodeOf(info);
    return 0;
}

int HostSpoolFile::close() {
    if (fd_ < 0) return 0;
    const int result = ::_close(fd_) == 0 ? 0 : EIO;
    fd_ = -1;
    return result;
}

std::optional<std::string> hostRealPath(const std::string& hostPath) {
    const HANDLE h = ::CreateFileW(hostWidePath(hostPath).c_str(), 0, kShareAll, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    std::wstring path(MAX_PATH, L'\0');
    DWORD n = ::GetFinalPathNameByHandleW(h, path.data(), static_cast<DWORD>(path.size()),
                                          FILE_NAME_NORMALIZED);
    if (n >= path.size()) {
        path.assign(n, L'\0');
        n = ::GetFinalPathNameByHandleW(h, path.data(), n, FILE_NAME_NORMALIZED);
    }
    ::CloseHandle(h);
    if (n == 0) return std::nullopt;
    path.resize(n);
    // The form a mailer reads in a flow file: "C:\...", "\\server\share\...".
    if (path.starts_with(L"\\\\?\\UNC\\"))
        path = L"\\\\" + path.substr(8);
    else if (path.starts_with(L"\\\\?\\"))
        path = path.substr(4);
    return hostNarrow(path);
}

bool hostIsRegularFile(const std::string& hostPath) {
    const HANDLE h = ::CreateFileW(hostWidePath(hostPath).c_str(), 0, kShareAll, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = ::GetFileType(h) == FILE_TYPE_DISK &&
                         ::GetFileInformationByHandle(h, &info) &&
                         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    ::CloseHandle(h);
    return regular;
}

bool hostPathExists(const std::string& hostPath) {
    const DWORD attr = hostAttributes(hostPath);
    if (attr == INVALID_FILE_ATTRIBUTES) return false;
    if (!(attr & FILE_ATTRIBUTE_REPARSE_POINT)) return true;
    const HANDLE h = ::CreateFileW(hostWidePath(hostPath).c_str(), 0, kShareAll, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(h);
    return true;
}

int hostCreateExclusive(const std::string& hostPath, std::string_view text) {
    // CREATE_NEW takes no existing name, a link's included. Shared for
    // deletion, so that the console's end handler can remove a busy flag.
    const HANDLE h = ::CreateFileW(hostWidePath(hostPath).c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return hostLastErrno();
    const bool written = writeAll(h, text);
    (void)written;  // the file's name is what counts
    ::CloseHandle(h);
    return 0;
}

int hostRemoveFile(const std::string& hostPath) {
    if (::DeleteFileW(hostWidePath(hostPath).c_str())) return 0;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : hostErrnoOf(error);
}
