// The file primitives of the host services: a text file written whole
// (exclusive create, replace through a temporary, append), by the rule for
// the place it lies in.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/text/str.h"

class HostRun;
namespace host {
struct Knowledge;
}

// A text file being written: every LF becomes CR LF on disk (unless the file
// is set to LF line ends), all other bytes pass unchanged (code page 437).
//
// A created file that replaces an old one (of the same name in any letter
// case) replaces it atomically: the text goes to a hidden temporary file
// beside it, which commit() flushes, syncs (Replace) and renames over the
// old one; a TextFile dropped without commit() removes its temporary file
// and leaves the old file whole. A ReplaceNoSync file that replaces nothing
// is created exclusively under its own name and written in place; should
// writing it fail or should it be dropped without commit(), it is removed
// again. A Replace file is always written beside and renamed, also when it
// is new, so that the area files and VuzEduv.CFG appear only whole.
// Appended files are written in place, by the same rule as the others. A temporary is named
// ".NAME.qel-XXXXXX" and locked while it is written; one that a killed process left beside its
// target (nobody holds its lock) is removed when the target is next written,
// and SIGTERM, SIGHUP and SIGINT in batch mode remove the temporaries and
// new files being written (host_temps.h, host_signals.h).
//
// Where a file lies decides what the services trust there (one rule for
// every writer, the mailer and the order code):
//
// - Places others may write (the outbound and its point directories, the
//   ticker's inbound DummyPath, the area and upload directories with their
//   FILES.BBS, and any directory writable by its group or others, or owned
//   by another account): a symbolic link is never followed, for reading or
//   writing; a new file is created exclusively, and a name that appears
//   meanwhile is left alone; a replaced file is a temporary in the same
//   directory renamed over the name that was checked (a rename replaces a
//   link planted there itself, it never writes through it), and keeps its
//   owner and group, or is not replaced at all; only regular files are
//   read, appended to or replaced.
// - The sysop's own files (VuzEduv.CFG, the catalogue, outputs at the paths
//   the sysop set): a link is followed only when every link of its chain
//   is owned by the running user or root and lies in a directory that only
//   they may write (the kernel's protected_symlinks rule as the model): the
//   temporary goes beside the file at the end of the chain and is renamed
//   over that file, so the link stays a link and its target gets the new
//   bytes atomically. The target must be a regular file or missing.
// - A directory level on the way to either (a point directory in the
//   outbound, an area directory below AreasPath) that is a link is followed
//   by that same rule, never by the place's: a link another account made,
//   or one in a directory others may write, ends the path there
//   (HostUntrustedLink), and nothing is created or written below it.
// - Anything else is refused and nothing is written there: a device, FIFO
//   or socket (HostNotRegular), a directory (EISDIR), a link in a shared
//   place (ELOOP), a link that breaks the rule above (HostUntrustedLink), a
//   link to nothing (HostDanglingLink), a name that appeared between the
//   check and an exclusive create (EEXIST), another account's file whose
//   owner a replacement cannot keep (HostOwnerNotKept).
//
// A file in a place the caller does not declare shared is judged by its
// directory: one that others may write counts as shared.
enum class HostPlace { Own, Shared };

// For tests: runs after open() has checked a name and before it creates
// or replaces it, with the path on this machine; empty: nothing runs.
void hostSetCheckSeam(std::function<void(const std::string& hostPath)> seam);
void hostRunCheckSeam(const std::string& hostPath);  // where another writer checks

class TextFile {
  public:
    // Replace syncs the new file to disk before the rename; ReplaceNoSync
    // skips that for files that are cheap to write again (banners, dummy and
    // TIC files), so that hundreds of them do not wait for the disk. Both
    // keep an old file whole until the rename.
    // CreateNew makes a new file exclusively and never replaces one: a name
    // that exists, in any letter case, fails with EEXIST.
    enum class Mode { Replace, ReplaceNoSync, Append, CreateNew };
    // CrLf for the system's own files; Lf for files read by programs that
    // take a CR for part of the line (Maximus 3 and fidoconfig on Unix).
    enum class LineEnd { CrLf, Lf };

    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    ~TextFile();

    // Who may read the file. Usual: a new file as the umask gives it, a
    // replaced one keeps its permissions. OwnerOnly: 0600 either way (it
    // holds secrets). NoOthers: a new file 0600, a replaced one keeps its
    // permissions but those of others (it holds secrets, and the owner's
    // group, a mailer's, must still read what was there).
    // NoOthersUsual: a new file as the umask gives it but without others'
    // bits, a replaced one keeps its permissions but those of others (a TIC
    // holds the ticker's password; the ticker may read it through its group).
    enum class Access { Usual, OwnerOnly, NoOthers, NoOthersUsual };

    // Opens the file by the rule for its place (HostPlace); false when it
    // cannot be created or opened, or is refused.
    bool open(std::string_view systemPath, Mode mode, Access access = Access::Usual,
              HostPlace place = HostPlace::Own);
    // The same within a writer run, which knows the directories on the way
    // (HostRun); the run outlives the file.
    bool open(HostRun& run, std::string_view systemPath, Mode mode, Access access = Access::Usual,
              HostPlace place = HostPlace::Own);
    // The file a replace must find at the name: the one the caller read
    // (its device and inode). open() refuses anything else with HostChanged.
    void expectFile(dev_t device, ino_t inode) {
        expectDev_ = device;
        expectIno_ = inode;
        expect_ = true;
    }
    bool isOpen() const { return fd_ >= 0; }
    void setLineEnd(LineEnd ends) { crlf_ = ends == LineEnd::CrLf; }

    void write(std::string_view text);
    void line(std::string_view text);  // text and a line end
    void printf(const char* format, ...) __attribute__((format(QEL_PRINTF_FORMAT, 2, 3)));
    void flush();  // pushes what was written to the operating system

    // Finishes the file; false when any write, the sync or the rename
    // failed (an old file then stays as it was, a new one is removed).
    bool commit();

    // Why open() or commit() failed: an errno value or a HostRefusal; 0
    // when nothing failed or the reason is unknown.
    int error() const { return error_; }

  private:
    void discard();
    bool openIn(host::Knowledge& known, std::string_view systemPath, Mode mode, Access access,
                HostPlace place);
    bool openAppend(HostPlace place);  // open() of an Append file, target_ resolved
    void writeOut();                   // the buffer to the file

    int fd_ = -1;
    std::string buffer_;      // written text not yet passed to the file
    std::string target_;      // host path of the file
    std::string temp_;        // host path of the temporary file (written beside)
    bool inPlace_ = false;    // a new file created under its own name
    bool mustBeNew_ = false;  // the temporary may not replace a name that appeared meanwhile
    bool expect_ = false;
    dev_t expectDev_ = 0;
    ino_t expectIno_ = 0;
    bool failed_ = false;
    int error_ = 0;
    bool sync_ = true;
    bool crlf_ = true;
    HostRun* run_ = nullptr;  // the run it was opened in; none: each call asks anew
};
