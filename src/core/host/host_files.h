// Host file services: the one place where the system's paths (backslashes,
// drive letters, OS/2 letter case rules) meet this machine's file system.
//
// Every other module keeps paths in the system's own form and passes them
// here unchanged. Mapping rules:
//   - '\' and '/' both separate levels;
//   - "X:" is a drive: one folder per letter under the per-user drive
//     directory, created on first use: $QELINFO_DRIVES if set, else
//     $XDG_DATA_HOME/qelinfo/drives, else ~/.local/share/qelinfo/drives;
//   - a path starting with '/' is an absolute path of this machine;
//   - a path starting with a single '\' lies on the current drive, C:;
//   - anything else is relative to the current directory;
//   - existing names match without regard to letter case; new names are
//     created as written.
#pragma once

#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Failures that no errno value names. Host calls that can fail answer 0,
// a positive errno value, or one of these.
enum HostRefusal : int {
    HostNotRegular = -1,    // a FIFO, device, socket or directory where a regular file must be
    HostTooLarge = -2,      // more bytes than the caller's bound
    HostChanged = -3,       // someone else changed the file since the caller read it
    HostDanglingLink = -4,  // a symbolic link whose target does not exist
};

// Why a host call failed, in the program's language (German, code page 437),
// to stand in parentheses after a message: "keine Schreibrechte",
// "Verzeichnis fehlt", ...
std::string hostErrorText(int code);

// Translates a path of the system into a path of this machine, resolving
// existing levels without regard to letter case. Never fails: levels that do
// not exist keep the spelling given.
std::string hostMapPath(std::string_view systemPath);

// The whole file, or nothing when it cannot be opened. An empty file gives
// an empty string.
std::optional<std::string> hostReadFile(std::string_view systemPath);

// True when the file exists and can be opened for reading. Opening never
// waits (a FIFO counts as readable).
bool hostCanRead(std::string_view systemPath);

// True when the name exists in any letter case, whatever it is and whether
// or not it can be read: a symbolic link counts also when its target is
// missing.
bool hostExists(std::string_view systemPath);

// True for an existing directory (or a link to one).
bool hostIsDirectory(std::string_view systemPath);

// Creates one directory level. 0 on success or when it exists already,
// else errno.
int hostMakeDir(std::string_view systemPath);

// The current time in seconds since 1970 (UTC), through a clock that tests
// may replace, and a time as local time.
std::time_t hostTime();
std::tm hostLocalTime(std::time_t time);
void hostSetClock(std::function<std::time_t()> clock);  // empty: real clock

// What the host services learn about directories while a HostRun lives:
// every level resolved (its name on disk and whether it is a directory),
// every directory listing read, and every directory and file the program
// created. Each level of a path is then asked for at most once, a
// directory the program has just created is known to hold only what it put
// there, and a level known to exist is not created again.
//
// The knowledge is valid for one writer run and is dropped when its
// HostRun ends (the writers' frame opens one per run). During a run the
// program is the only one expected to change these directories; between
// runs the sysop, the ticker, the mailbox program or another machine on a
// network share may, and a directory's modification time cannot tell
// reliably (coarse or cached times on shares), so the next run asks the
// file system again. Should something change a directory during a run all
// the same, the answers that matter still come from the file system: a
// directory creation or an exclusive create that finds the name taken
// makes the services forget that directory and ask again.
//
// Without a HostRun every call asks the file system anew. Runs may nest;
// the outermost one decides. One thread only.
class HostRun {
  public:
    HostRun();
    ~HostRun();
    HostRun(const HostRun&) = delete;
    HostRun& operator=(const HostRun&) = delete;
};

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
// Appended files are written in place. A temporary is named ".NAME.qel-XXXXXX"
// and locked while it is written; one that a killed process left beside its
// target (nobody holds its lock) is removed when the target is next written,
// and SIGTERM, SIGHUP and SIGINT in batch mode remove the temporaries and
// new files being written (host_temps.h, host_signals.h).
//
// A file to replace that is a symbolic link is written through: the
// temporary goes beside the file at the end of the link's chain and is
// renamed over that file, so the link stays a link and its target gets the
// new bytes atomically. A link whose target is missing is not replaced:
// open() fails with error() HostDanglingLink and nothing is written.
class TextFile {
  public:
    // Replace syncs the new file to disk before the rename; ReplaceNoSync
    // skips that for files that are cheap to write again (banners, dummy and
    // TIC files), so that hundreds of them do not wait for the disk. Both
    // keep an old file whole until the rename.
    enum class Mode { Replace, ReplaceNoSync, Append };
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
    enum class Access { Usual, OwnerOnly, NoOthers };

    // Opens the file; false when it cannot be created or opened.
    bool open(std::string_view systemPath, Mode mode, Access access = Access::Usual);
    bool isOpen() const { return fd_ >= 0; }
    void setLineEnd(LineEnd ends) { crlf_ = ends == LineEnd::CrLf; }

    void write(std::string_view text);
    void line(std::string_view text);  // text and a line end
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void flush();  // pushes what was written to the operating system

    // Finishes the file; false when any write, the sync or the rename
    // failed (an old file then stays as it was, a new one is removed).
    bool commit();

    // Why open() or commit() failed: an errno value or a HostRefusal; 0
    // when nothing failed or the reason is unknown.
    int error() const { return error_; }

  private:
    void discard();
    void writeOut();  // the buffer to the file

    int fd_ = -1;
    std::string buffer_;    // written text not yet passed to the file
    std::string target_;    // host path of the file
    std::string temp_;      // host path of the temporary file (written beside)
    bool inPlace_ = false;  // a new file created under its own name
    bool failed_ = false;
    int error_ = 0;
    bool sync_ = true;
    bool crlf_ = true;
};
