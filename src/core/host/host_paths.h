// Path mapping of the host file services: where the system's paths
// (backslashes, drive letters, OS/2 letter case rules) meet this machine's
// file system.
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

#include <optional>
#include <string>
#include <string_view>

#include "core/host/host_run.h"

// Translates a path of the system into a path of this machine, resolving
// existing levels without regard to letter case. Never fails: levels that do
// not exist keep the spelling given.
std::string hostMapPath(std::string_view systemPath);
std::string hostMapPath(HostRun& run, std::string_view systemPath);

// The whole file, or nothing when it cannot be opened. An empty file gives
// an empty string. Only a regular file is read, reached through no link
// but those the rule for shared places follows (host_text_file.h): a FIFO,
// device, directory or another account's link gives nothing, and never
// waits.
std::optional<std::string> hostReadFile(std::string_view systemPath);
std::optional<std::string> hostReadFile(HostRun& run, std::string_view systemPath);

// True when the file exists and can be opened for reading. Opening never
// waits (a FIFO counts as readable).
bool hostCanRead(std::string_view systemPath);
bool hostCanRead(HostRun& run, std::string_view systemPath);

// True when the name exists in any letter case, whatever it is and whether
// or not it can be read: a symbolic link counts also when its target is
// missing.
bool hostExists(std::string_view systemPath);
bool hostExists(HostRun& run, std::string_view systemPath);

// The last level of `systemPath` spelled as it is on disk, in code page
// 437 as the system's paths are ("09900064.BSY" where "09900064.bsy" was
// asked for); as given when nothing of that name exists.
std::string hostNameOnDisk(std::string_view systemPath);
std::string hostNameOnDisk(HostRun& run, std::string_view systemPath);

// What stands at a name, asked of the file system's metadata alone
// (nothing is opened, a FIFO or device never waits or wakes): nothing in
// any letter case; something the running user may read that is no
// directory (a link to one included); or something else that is there (a
// directory, a link to nothing, a file of another account).
enum class HostNameState { Missing, Readable, Unreadable };
HostNameState hostLookAt(std::string_view systemPath);
HostNameState hostLookAt(HostRun& run, std::string_view systemPath);

// True for an existing directory (or a link to one).
bool hostIsDirectory(std::string_view systemPath);
bool hostIsDirectory(HostRun& run, std::string_view systemPath);

// Creates one directory level. 0 on success or when it exists already,
// else errno, or HostUntrustedLink for a link the rule for shared places
// does not follow, at the level or above it.
int hostMakeDir(std::string_view systemPath);
int hostMakeDir(HostRun& run, std::string_view systemPath);

namespace host {

// A system path resolved to this machine.
struct Resolved {
    std::string path;  // host path
    std::string dir;   // host directory that holds the last level ("" when none was looked up)
    std::string name;  // the last level's name in dir
    EntryKind kind = EntryKind::Unknown;  // of the last level; Unknown when not looked up
    bool parentThere = true;              // every level above the last is an existing directory
    int refused = 0;  // HostUntrustedLink: a level above the last is a link not followed
};

// Resolves the levels of a system path. With lastLookup false the last
// level is not looked up (kind Unknown): the caller asks for it itself. A
// level that is a symbolic link is followed only by the rule for shared
// places (linkTrusted, host_run.h): a directory level that another account
// linked elsewhere, or that lies where others may write, ends the
// resolving (refused), and a last level of that kind is UntrustedLink.
Resolved resolve(Knowledge& known, std::string_view path, bool lastLookup = true);

// The kind of a resolved path whose last level was not looked up in a
// directory (a root, a drive, "..").
EntryKind kindOfPath(const Resolved& r);

}  // namespace host
