// Files in a spool that other programs share with this one (a mailer's
// outbound): its flow files, its busy flags, and the files named in them.
// Anyone in a shared outbound's group can put a FIFO, a device or a link
// where a flow file is expected, so nothing here follows a link or waits on
// what it opens, and nothing is read without a bound.
//
// Paths are paths of this machine (hostMapPath gives them). Results follow
// the host services' rule: 0, a positive errno value, or a HostRefusal.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A regular file, opened for reading and for adding lines at its end, which
// others change too. Closed when dropped.
class HostSpoolFile {
  public:
    HostSpoolFile() = default;
    HostSpoolFile(const HostSpoolFile&) = delete;
    HostSpoolFile& operator=(const HostSpoolFile&) = delete;
    ~HostSpoolFile();

    // Opens the file, which must be a regular file and no symbolic link;
    // with `create` a missing one is created. 0; ELOOP for a symbolic link,
    // EISDIR for a directory, HostNotRegular for a FIFO, device or socket,
    // another errno when it cannot be opened.
    int open(const std::string& hostPath, bool create);
    // Whether open() created the file.
    bool created() const { return created_; }

    // The whole file from its start: 0, an errno value, or HostTooLarge
    // when it holds more than `limit` bytes.
    int read(std::string& text, std::size_t limit);

    // Adds `bytes` at the end, which must still be at `expectedEnd` (where
    // the caller's read ended), and syncs the file. 0; HostChanged when
    // someone else has added to it since; an errno value when the write
    // failed (a full disk, EFBIG at a file-size limit): the file then keeps
    // exactly its old bytes, and one that open() created is removed again.
    int append(std::string_view bytes, off_t expectedEnd);

    // The open file's device and inode, for a replace that must find this
    // very file at the name (TextFile::expectFile). 0 or an errno.
    int identify(dev_t& device, ino_t& inode) const;

    // 0, or the errno of closing.
    int close();

  private:
    int fd_ = -1;
    std::string path_;
    bool created_ = false;
};

// The file's absolute path without symbolic links or "." and ".." levels;
// nothing when it does not exist.
std::optional<std::string> hostRealPath(const std::string& hostPath);

// True for an existing regular file (a symbolic link to one included).
bool hostIsRegularFile(const std::string& hostPath);

// True when the path leads to something, whatever it is (a link counts by
// what it leads to).
bool hostPathExists(const std::string& hostPath);

// Creates a new file exclusively (never through a symbolic link) holding
// `text`. 0; EEXIST when the name is taken; another errno when it cannot be
// created. A failed write of the text keeps the file: its name is what
// counts.
int hostCreateExclusive(const std::string& hostPath, std::string_view text);

// Removes a file. 0 also when it is gone already, else the errno.
int hostRemoveFile(const std::string& hostPath);
