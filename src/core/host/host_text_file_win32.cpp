// The file primitives of the host services on Windows (host_text_file.h):
// TextFile, exclusive create, replace through a temporary, and the rule for
// files in shared places in Windows' terms.
//
// Every name crosses to Windows as UTF-16 (host_win32.h), every file is
// opened by CreateFileW and written by WriteFile: no ANSI code page and no
// text-mode translation of the C runtime come between the program's bytes
// and the disk.

#include "core/host/host_text_file.h"

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <sddl.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "core/host/host_errors.h"
#include "core/host/host_paths.h"
#include "core/host/host_temps.h"
#include "core/host/host_win32.h"

namespace {

HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// A C runtime descriptor that owns `handle` (closed with it), so that the
// TextFile keeps one int as on every system; -1 with the handle closed when
// none is left.
int adopt(HANDLE handle) {
    const int fd =
        static_cast<int>(::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY));
    if (fd < 0) ::CloseHandle(handle);
    return fd;
}

std::pair<std::string, std::string> splitHostPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) return {".", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool isDirectoryAttr(DWORD attr) {
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool isDirectory(const std::string& path) {
    return isDirectoryAttr(hostAttributes(path));
}

bool writeAll(HANDLE h, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h, data, chunk, &written, nullptr) || written == 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

// The security of a file that only its owner may read and write: a
// protected DACL with one entry for the user this process runs as.
class OwnerOnlySecurity {
  public:
    OwnerOnlySecurity() {
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<char> buffer(size);
        wchar_t* sid = nullptr;
        if (size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
            ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid,
                                     &sid)) {
            const std::wstring sddl = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
            ::LocalFree(sid);
            PSECURITY_DESCRIPTOR descriptor = nullptr;
            if (::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                    sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr))
                attributes_ = {sizeof attributes_, descriptor, FALSE};
        }
        ::CloseHandle(token);
    }
    ~OwnerOnlySecurity() {
        if (attributes_.lpSecurityDescriptor) ::LocalFree(attributes_.lpSecurityDescriptor);
    }
    OwnerOnlySecurity(const OwnerOnlySecurity&) = delete;
    OwnerOnlySecurity& operator=(const OwnerOnlySecurity&) = delete;

    SECURITY_ATTRIBUTES* get() { return attributes_.lpSecurityDescriptor ? &attributes_ : nullptr; }

  private:
    SECURITY_ATTRIBUTES attributes_{};
};

// A replaced file keeps who may read it: the old file's own entries go onto
// the temporary before it takes the old one's place (a rename moves the
// temporary's security with it). Entries the old file inherits from its
// folder come to the temporary by the same inheritance.
void keepAccess(const std::string& oldPath, HANDLE temp) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(hostWidePath(oldPath).c_str(), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                                &descriptor) != ERROR_SUCCESS)
        return;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (dacl && ::GetSecurityDescriptorControl(descriptor, &control, &revision)) {
        const SECURITY_INFORMATION which =
            DACL_SECURITY_INFORMATION |
            ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                           : UNPROTECTED_DACL_SECURITY_INFORMATION);
        ::SetSecurityInfo(temp, SE_FILE_OBJECT, which, nullptr, nullptr, dacl, nullptr);
    }
    ::LocalFree(descriptor);
}

// A hidden, new file beside target, named ".NAME.qel-XXXXXX". It is shared
// with nobody while it is written but for its removal: that is its lock (a
// write of the same target in another process cannot open it and so does
// not take it for a killed write's leftover), and a console's end handler
// may still delete it. INVALID_HANDLE_VALUE when none can be created.
HANDLE createBeside(const std::string& target, SECURITY_ATTRIBUTES* security,
                    std::string& tempPath) {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const auto [dir, name] = splitHostPath(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, 'X');
        for (char& c : suffix) c = kLetters[generator() % (sizeof kLetters - 1)];
        tempPath = (dir == "." ? std::string() : dir) + "." + name + kHostTempMarker + suffix;
        const HANDLE h =
            ::CreateFileW(hostWidePath(tempPath).c_str(), GENERIC_WRITE | WRITE_DAC,
                          FILE_SHARE_DELETE, security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) return h;
        if (::GetLastError() != ERROR_FILE_EXISTS) return h;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// What is at a name to be written, and which file it is.
struct Judged {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
};

// The rule for a name to write, in Windows' terms: in a shared place a
// reparse point (a symbolic link or a junction) is never followed and
// refused (ELOOP); in the sysop's own places a link is followed to its end
// while each link passes the owner rule (hostFollowOwn: HostUntrustedLink
// otherwise), and that end must be there (HostDanglingLink). What is found
// must be a regular file on a disk.
int judge(std::string& path, bool shared, Judged& out) {
    out = Judged{};
    const DWORD attr = hostAttributes(path);
    if (attr == INVALID_FILE_ATTRIBUTES) {
        const int err = hostLastErrno();
        return err == ENOENT ? 0 : err;
    }
    if (attr & FILE_ATTRIBUTE_REPARSE_POINT) {
        if (shared) return ELOOP;
        if (const int err = hostFollowOwn(path); err != 0) return err;
    } else if (attr & FILE_ATTRIBUTE_DIRECTORY) {
        return EISDIR;
    }
    const HANDLE h = hostOpenToAsk(path);
    if (h == INVALID_HANDLE_VALUE) {
        const int err = hostLastErrno();
        return err == ENOENT ? HostDanglingLink : err;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool disk = ::GetFileType(h) == FILE_TYPE_DISK;
    const bool known = disk && ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!disk) return HostNotRegular;
    if (!known) return EIO;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    out.exists = true;
    out.device = static_cast<dev_t>(info.dwVolumeSerialNumber);
    out.inode = hostInodeOf(info);
    return 0;
}

}  // namespace

void TextFile::discard() {
    if (fd_ < 0) return;
    ::_close(fd_);
    fd_ = -1;
    buffer_.clear();
    if (!temp_.empty()) {
        ::DeleteFileW(hostWidePath(temp_).c_str());
        hostTempDrop(temp_);
    }
    temp_.clear();
    if (inPlace_) {
        // A new file that was not finished does not stay.
        ::DeleteFileW(hostWidePath(target_).c_str());
        hostTempDrop(target_);
        inPlace_ = false;
    }
}

// Windows keeps no knowledge of a run: its file systems match names
// without regard to case themselves.
bool TextFile::open(HostRun& run, std::string_view systemPath, Mode mode, Access access,
                    HostPlace place) {
    (void)run;
    return open(systemPath, mode, access, place);
}

bool TextFile::open(std::string_view systemPath, Mode mode, Access access, HostPlace place) {
    const bool expect = std::exchange(expect_, false);
    discard();
    failed_ = false;
    error_ = 0;
    inPlace_ = false;
    mustBeNew_ = false;
    buffer_.clear();
    const auto fail = [this](int err) {
        error_ = err;
        return false;
    };
    target_ = hostMapPath(systemPath);
    const bool shared = place == HostPlace::Shared;
    // No directory on the way is a link the rule does not follow.
    if (const int err = hostCheckLevels(target_, shared); err != 0) return fail(err);
    if (mode == Mode::Append) return openAppend(place);
    sync_ = mode == Mode::Replace;
    if (const std::string dir = splitHostPath(target_).first; dir != "." && !isDirectory(dir))
        return fail(ENOENT);
    Judged judged;
    if (const int err = judge(target_, shared, judged); err != 0) return fail(err);
    if (expect && (!judged.exists || judged.device != expectDev_ || judged.inode != expectIno_))
        return fail(HostChanged);
    if (mode == Mode::CreateNew && judged.exists) return fail(EEXIST);
    hostRunCheckSeam(target_);
    {
        const auto [dir, name] = splitHostPath(target_);
        hostRemoveStaleTemporaries(dir, name);
    }

    // A new file that only its owner may read gets that from its creation;
    // the others inherit their folder's access, as Windows gives it.
    OwnerOnlySecurity ownerOnly;
    SECURITY_ATTRIBUTES* security =
        access == Access::OwnerOnly || (access == Access::NoOthers && !judged.exists)
            ? ownerOnly.get()
            : nullptr;
    if (!judged.exists && (mode == Mode::ReplaceNoSync || mode == Mode::CreateNew)) {
        // Nothing to keep whole: the file is made under its own name
        // (CREATE_NEW takes no name that is there, a link's included).
        // Until it is complete, the console's end handler removes it like
        // a temporary.
        const HostTempGuard endWaits;
        const HANDLE h =
            ::CreateFileW(hostWidePath(target_).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, security,
                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            fd_ = adopt(h);
            if (fd_ < 0) return fail(EMFILE);
            hostTempAdd(target_);
            inPlace_ = true;
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) return fail(hostLastErrno());
        // Made by someone else since: a new file leaves it alone; a replace
        // judges it like any name that was there.
        if (mode == Mode::CreateNew) return fail(EEXIST);
        if (const int err = judge(target_, shared, judged); err != 0) return fail(err);
        if (!judged.exists) return fail(EEXIST);
        if (expect && (judged.device != expectDev_ || judged.inode != expectIno_))
            return fail(HostChanged);
    }

    const HostTempGuard endWaits;
    const HANDLE h = createBeside(target_, security, temp_);
    if (h == INVALID_HANDLE_VALUE) {
        temp_.clear();
        return fail(hostLastErrno());
    }
    if (!security && judged.exists) keepAccess(target_, h);
    fd_ = adopt(h);
    if (fd_ < 0) {
        ::DeleteFileW(hostWidePath(temp_).c_str());
        temp_.clear();
        return fail(EMFILE);
    }
    hostTempAdd(temp_);
    mustBeNew_ = !judged.exists && shared;
    return true;
}

bool TextFile::openAppend(HostPlace place) {
    const auto fail = [this](int err) {
        error_ = err;
        return false;
    };
    // The name judged like any other, then opened without following a
    // reparse point put there since; whatever the open found must be a file
    // on a disk (a device name such as NUL answers in every folder).
    const DWORD attr = hostAttributes(target_);
    if (attr != INVALID_FILE_ATTRIBUTES) {
        if (attr & FILE_ATTRIBUTE_REPARSE_POINT) {
            if (place == HostPlace::Shared) return fail(ELOOP);
            if (const int err = hostFollowOwn(target_); err != 0) return fail(err);
        } else if (attr & FILE_ATTRIBUTE_DIRECTORY) {
            return fail(EISDIR);
        }
    }
    const HANDLE h = ::CreateFileW(hostWidePath(target_).c_str(), FILE_APPEND_DATA,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const int err = hostLastErrno();
        return fail(err == EACCES && isDirectory(target_) ? EISDIR : err);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool disk = ::GetFileType(h) == FILE_TYPE_DISK;
    const bool known = disk && ::GetFileInformationByHandle(h, &info);
    const int err = !disk                                                    ? HostNotRegular
                    : !known                                                 ? EIO
                    : (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? ELOOP
                    : (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)     ? EISDIR
                                                                             : 0;
    if (err != 0) {
        ::CloseHandle(h);
        return fail(err);
    }
    fd_ = adopt(h);
    return fd_ >= 0 || fail(EMFILE);
}

void TextFile::writeOut() {
    if (fd_ < 0 || buffer_.empty()) return;
    if (!writeAll(handleOf(fd_), buffer_.data(), buffer_.size())) {
        if (!failed_) error_ = hostLastErrno();
        failed_ = true;
    }
    buffer_.clear();
}

bool TextFile::commit() {
    if (fd_ < 0) return false;
    writeOut();
    bool ok = !failed_;
    const auto step = [this, &ok](bool done) {
        if (ok && !done) error_ = hostLastErrno();
        ok = ok && done;
    };
    if (ok && sync_ && !temp_.empty()) step(::FlushFileBuffers(handleOf(fd_)) != 0);
    // Closed before the rename: Windows renames no file that is open
    // without shared deletion, and a handle across the rename would keep
    // the old name busy on some network file systems.
    const bool closed = ::_close(fd_) == 0;
    if (ok && !closed) error_ = EIO;
    ok = ok && closed;
    fd_ = -1;
    if (!temp_.empty()) {
        if (ok)
            step(::MoveFileExW(hostWidePath(temp_).c_str(), hostWidePath(target_).c_str(),
                               MOVEFILE_REPLACE_EXISTING | (sync_ ? MOVEFILE_WRITE_THROUGH : 0)) !=
                 0);
        if (!ok) ::DeleteFileW(hostWidePath(temp_).c_str());
        hostTempDrop(temp_);
        temp_.clear();
    } else if (inPlace_) {
        if (!ok) ::DeleteFileW(hostWidePath(target_).c_str());
        hostTempDrop(target_);
    }
    inPlace_ = false;
    mustBeNew_ = false;
    return ok;
}
