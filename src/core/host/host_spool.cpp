#include "core/host/host_spool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/host/host_files.h"

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

HostSpoolFile::~HostSpoolFile() {
    close();
}

int HostSpoolFile::open(const std::string& hostPath, bool create) {
    close();
    created_ = false;
    path_ = hostPath;
    // Never through a link, and a FIFO would otherwise wait for a writer,
    // for ever.
    int err = 0;
    fd_ = host::openRegular(hostPath, O_RDWR, 0, err);
    if (fd_ < 0 && err == ENOENT && create) {
        hostRunCheckSeam(hostPath);
        fd_ = host::openRegular(hostPath, O_RDWR | O_CREAT | O_EXCL, 0666, err);
        created_ = fd_ >= 0;
    }
    return err;
}

int HostSpoolFile::read(std::string& text, std::size_t limit) {
    text.clear();
    if (fd_ < 0) return EBADF;
    if (::lseek(fd_, 0, SEEK_SET) != 0) return errno;
    // Read until the end, or one chunk past the bound: a file that grows
    // while it is read is held to the bound as well.
    char chunk[8192];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > limit) {
            text.clear();
            return HostTooLarge;
        }
    }
}

int HostSpoolFile::append(std::string_view bytes, off_t expectedEnd) {
    if (fd_ < 0) return EBADF;
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0) return errno;
    if (end != expectedEnd) return HostChanged;
    if (writeAll(fd_, bytes) && ::fsync(fd_) == 0) return 0;
    const int err = errno;
    // Nothing half written stays behind: the old bytes as they were, or no
    // file at all.
    const int truncated = ::ftruncate(fd_, end);
    (void)truncated;  // the failure that matters is the write's
    if (created_) {
        ::unlink(path_.c_str());
        created_ = false;
    }
    close();
    return err;
}

int HostSpoolFile::identify(dev_t& device, ino_t& inode) const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return errno;
    device = st.st_dev;
    inode = st.st_ino;
    return 0;
}

int HostSpoolFile::close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return result;
}

std::optional<std::string> hostRealPath(const std::string& hostPath) {
    char* resolved = ::realpath(hostPath.c_str(), nullptr);
    if (!resolved) return std::nullopt;
    std::string path = resolved;
    std::free(resolved);
    return path;
}

bool hostIsRegularFile(const std::string& hostPath) {
    struct stat st {};
    return ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool hostPathExists(const std::string& hostPath) {
    struct stat st {};
    return ::stat(hostPath.c_str(), &st) == 0;
}

int hostCreateExclusive(const std::string& hostPath, std::string_view text) {
    const int fd =
        ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    const bool written = writeAll(fd, text);
    (void)written;  // the file's name is what counts
    ::close(fd);
    return 0;
}

int hostRemoveFile(const std::string& hostPath) {
    return ::unlink(hostPath.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}
