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

// Translates a path of the system into a path of this machine, resolving
// existing levels without regard to letter case. Never fails: levels that do
// not exist keep the spelling given.
std::string hostMapPath(std::string_view systemPath);

// The whole file, or nothing when it cannot be opened. An empty file gives
// an empty string.
std::optional<std::string> hostReadFile(std::string_view systemPath);

// Size in bytes, or -1 when the file cannot be opened.
long long hostFileSize(std::string_view systemPath);

// True when the file exists and can be opened for reading.
bool hostCanRead(std::string_view systemPath);

// Creates one directory level. 0 on success or when it exists already,
// else errno.
int hostMakeDir(std::string_view systemPath);

// Local time, through a clock that tests may replace.
std::tm hostLocalTime();
void hostSetClock(std::function<std::time_t()> clock);  // empty: real clock

// A text file being written: every LF becomes CR LF on disk, all other bytes
// pass unchanged (code page 437).
//
// Created files replace an old file of the same name atomically: the text
// goes to a temporary file beside it, which commit() flushes, syncs and
// renames over the old one. A TextFile dropped without commit() removes its
// temporary file and leaves the old file whole. Appended files are written in
// place.
class TextFile {
  public:
    // Replace syncs the new file to disk before the rename; ReplaceNoSync
    // skips that for files that are cheap to write again (banners, dummy and
    // TIC files), so that hundreds of them do not wait for the disk. Both
    // keep the old file whole until the rename.
    enum class Mode { Replace, ReplaceNoSync, Append };

    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    ~TextFile();

    // Opens the file; false when it cannot be created or opened. With
    // ownerOnly a replaced file gets the permissions 0600.
    bool open(std::string_view systemPath, Mode mode, bool ownerOnly = false);
    bool isOpen() const { return file_ != nullptr; }

    void write(std::string_view text);
    void line(std::string_view text);  // text and a line end
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void flush();  // pushes what was written to the operating system

    // Finishes the file; false when any write, the sync or the rename
    // failed (the old file then stays as it was).
    bool commit();

  private:
    void discard();

    std::FILE* file_ = nullptr;
    std::string target_;  // host path of the file
    std::string temp_;    // host path of the temporary file (Replace only)
    bool failed_ = false;
    bool sync_ = true;
};
