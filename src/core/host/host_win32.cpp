#include "core/host/host_win32.h"

#include <aclapi.h>
#include <winioctl.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/host/host_errors.h"

std::wstring hostWide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

std::string hostNarrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    const int n =
        ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), n, nullptr, nullptr);
    return narrow;
}

std::wstring hostWidePath(const std::string& hostPath) {
    std::wstring wide = hostWide(hostPath);
    if (wide.size() < MAX_PATH - 12 || wide.starts_with(L"\\\\?\\")) return wide;
    // "\\?\" takes the path as it is, so it must be absolute and clean.
    const DWORD n = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0) return wide;
    std::wstring full(n, L'\0');
    const DWORD written = ::GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    if (written == 0 || written >= n) return wide;
    full.resize(written);
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

int hostErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_SUCCESS:
            return 0;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_NOT_READY:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
        case ERROR_CANNOT_MAKE:
            return EACCES;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EBUSY;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILE_TOO_LARGE:
            return EFBIG;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW:
            return ENAMETOOLONG;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_PARAMETER:
            return EINVAL;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_CANT_RESOLVE_FILENAME:
            return ELOOP;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        default:
            return EIO;
    }
}

int hostLastErrno() {
    return hostErrnoOf(::GetLastError());
}

DWORD hostAttributes(const std::string& hostPath) {
    return ::GetFileAttributesW(hostWidePath(hostPath).c_str());
}

ino_t hostInodeOf(const BY_HANDLE_FILE_INFORMATION& info) {
    const unsigned long long index =
        (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    unsigned long long folded = 0;
    for (unsigned long long rest = index; rest != 0; rest >>= sizeof(ino_t) * 8) folded ^= rest;
    return static_cast<ino_t>(folded);
}

HANDLE hostOpenToAsk(const std::string& hostPath) {
    return ::CreateFileW(hostWidePath(hostPath).c_str(), 0,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int kMostHops = 40;

HANDLE openPoint(const std::string& hostPath, DWORD access) {
    return ::CreateFileW(hostWidePath(hostPath).c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The user this process runs as; empty when the token cannot say.
const std::vector<char>& processUser() {
    static const std::vector<char> user = [] {
        std::vector<char> buffer;
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return buffer;
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        buffer.resize(size);
        if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
            buffer.clear();
        ::CloseHandle(token);
        return buffer;
    }();
    return user;
}

// The layout of FSCTL_GET_REPARSE_POINT's answer for the two kinds that
// name a target; a symbolic link has its flags before the names.
struct ReparseHeader {
    ULONG tag;
    USHORT dataLength;
    USHORT reserved;
    USHORT substituteOffset;
    USHORT substituteLength;
    USHORT printOffset;
    USHORT printLength;
};
constexpr ULONG kSymlinkRelative = 1;

std::string parentOf(const std::string& hostPath) {
    const std::size_t sep = hostPath.find_last_of("\\/");
    return sep == std::string::npos ? std::string() : hostPath.substr(0, sep + 1);
}

// Where the link at hostPath leads, as a host path; empty for a reparse
// point that is no symbolic link or junction, or one that cannot be read.
std::string linkTarget(const std::string& hostPath) {
    const HANDLE h = openPoint(hostPath, 0);
    if (h == INVALID_HANDLE_VALUE) return {};
    std::vector<char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    const bool read = ::DeviceIoControl(h, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                        static_cast<DWORD>(data.size()), &got, nullptr);
    ::CloseHandle(h);
    if (!read || got < sizeof(ReparseHeader)) return {};
    ReparseHeader head;
    std::memcpy(&head, data.data(), sizeof head);
    std::size_t names = sizeof head;
    ULONG flags = 0;
    if (head.tag == IO_REPARSE_TAG_SYMLINK) {
        if (got < names + sizeof flags) return {};
        std::memcpy(&flags, data.data() + names, sizeof flags);
        names += sizeof flags;
    } else if (head.tag != IO_REPARSE_TAG_MOUNT_POINT) {
        return {};
    }
    const std::size_t start = names + head.substituteOffset;
    if (head.substituteLength == 0 || start + head.substituteLength > got) return {};
    std::wstring target(head.substituteLength / sizeof(wchar_t), L'\0');
    std::memcpy(target.data(), data.data() + start, target.size() * sizeof(wchar_t));
    if (target.starts_with(L"\\??\\UNC\\"))
        target = L"\\\\" + target.substr(8);
    else if (target.starts_with(L"\\??\\"))
        target = target.substr(4);
    const std::string narrow = hostNarrow(target);
    return (flags & kSymlinkRelative) ? parentOf(hostPath) + narrow : narrow;
}

// The length of a host path's root: "C:\", "\\server\share\", "\" or none.
std::size_t rootLength(const std::string& hostPath) {
    if (hostPath.starts_with("\\\\")) {
        std::size_t at = hostPath.find('\\', 2);
        if (at != std::string::npos) at = hostPath.find('\\', at + 1);
        return at == std::string::npos ? hostPath.size() : at + 1;
    }
    if (hostPath.size() >= 3 && hostPath[1] == ':' && hostPath[2] == '\\') return 3;
    return hostPath.starts_with("\\") ? 1 : 0;
}

int followChain(std::string& hostPath, int& hops);

int checkLevels(const std::string& hostPath, bool shared, int& hops) {
    const std::size_t last = hostPath.find_last_of('\\');
    if (last == std::string::npos) return 0;
    for (std::size_t at = hostPath.find('\\', rootLength(hostPath)); at != std::string::npos;
         at = hostPath.find('\\', at + 1)) {
        if (at > last) break;
        std::string level = hostPath.substr(0, at);
        const DWORD attr = hostAttributes(level);
        if (attr == INVALID_FILE_ATTRIBUTES) return 0;
        if (!(attr & FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        if (shared && at == last) return HostUntrustedLink;
        // Windows follows the whole chain when the path is opened: each of
        // its links is judged here.
        if (const int err = followChain(level, hops); err != 0)
            return err == HostDanglingLink ? 0 : err;
    }
    return 0;
}

int followChain(std::string& hostPath, int& hops) {
    for (;;) {
        const DWORD attr = hostAttributes(hostPath);
        if (attr == INVALID_FILE_ATTRIBUTES) return hops > 0 ? HostDanglingLink : 0;
        if (!(attr & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
        if (++hops > kMostHops) return ELOOP;
        if (!hostReparseOwnedByUs(hostPath)) return HostUntrustedLink;
        const std::string target = linkTarget(hostPath);
        if (target.empty()) return HostUntrustedLink;
        if (const int err = checkLevels(target, false, hops); err != 0) return err;
        hostPath = target;
    }
}

}  // namespace

bool hostReparseOwnedByUs(const std::string& hostPath) {
    const std::vector<char>& user = processUser();
    if (user.empty()) return false;
    const HANDLE h = openPoint(hostPath, READ_CONTROL);
    if (h == INVALID_HANDLE_VALUE) return false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const bool known = ::GetSecurityInfo(h, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                         nullptr, nullptr, nullptr, &descriptor) == ERROR_SUCCESS;
    ::CloseHandle(h);
    const bool ours =
        known && owner &&
        (::EqualSid(owner, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid) ||
         ::IsWellKnownSid(owner, WinLocalSystemSid) ||
         ::IsWellKnownSid(owner, WinBuiltinAdministratorsSid));
    if (descriptor) ::LocalFree(descriptor);
    return ours;
}

int hostCheckLevels(const std::string& hostPath, bool shared) {
    int hops = 0;
    return checkLevels(hostPath, shared, hops);
}

int hostFollowOwn(std::string& hostPath) {
    int hops = 0;
    return followChain(hostPath, hops);
}
