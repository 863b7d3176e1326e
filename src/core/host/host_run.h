// The writer run's knowledge of directories: what the host services
// learned while one run (or one call outside a run) lasts, in an object the
// run owns.
#pragma once

#include <sys/types.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/text/str.h"

struct stat;

// The host layer's own pieces, shared by its files and by nothing else.
namespace host {

#ifdef _WIN32
// mingw-w64 has no account ids; Windows' side keeps no knowledge of a run
// (its file systems match names without regard to case themselves).
using uid_t = unsigned int;
using gid_t = unsigned int;
#endif

// UntrustedLink: a symbolic link the rule for shared places does not follow
// (linkTrusted), whatever it leads to.
enum class EntryKind { Unknown, Missing, Directory, Other, UntrustedLink };

struct Entry {
    EntryKind kind = EntryKind::Unknown;
    bool modeKnown = false;
    mode_t mode = 0;  // permission bits, when modeKnown
    uid_t uid = 0;    // owner and group, when modeKnown and read by stat
    gid_t gid = 0;
    bool ownerKnown = false;
};

struct DirState {
    bool listed = false;       // every name of the directory is in entries
    bool createdHere = false;  // made in this run: holds just what the run put there
    std::unordered_map<std::string, Entry> entries;  // names on disk (and names found missing)
    // The first name of the listing of each spelling, letter case aside.
    std::unordered_set<std::string, StrFoldHash, StrFoldEqual> firstByFold;
};

// What one run knows. The drive directory comes from the environment once,
// when the run (or the call) begins.
struct Knowledge {
    explicit Knowledge(bool inRun);
    bool inRun;             // a HostRun's, kept across calls
    std::string driveRoot;  // $QELINFO_DRIVES, else under $XDG_DATA_HOME or ~
    std::unordered_map<std::string, DirState> dirs;  // by host path
    std::unordered_set<std::string> drives;          // drive folders known to exist
    // System text of a directory (no "." or ".." level) -> its host path,
    // every level of it found an existing directory in dirs; what a path
    // below it resolves to past this prefix is looked up level by level.
    // Emptied whenever an entry on the way could have changed (noteEntry,
    // forget, noteMissing).
    std::unordered_map<std::string, std::string> resolvedDirs;
};

// Fills entry from the file system: a link is judged by linkTrusted and
// followed only when it passes.
void fillFromStat(Entry& entry, const std::string& path);
// Splits a host path into its directory and name, as the run knows them.
std::pair<std::string, std::string> splitHostPath(const std::string& path);
// Whether only the running user or root may change the names in dir: it is
// theirs and neither its group nor others may write it.
bool onlyOursMayWrite(const std::string& dir);
// Whether the link at path (link: its lstat) may be followed: it is the
// running user's or root's and lies in a directory only they may write (the
// kernel's protected_symlinks rule as the model). Any other link is another
// account's word about where a path leads, or may be replaced by one.
bool linkTrusted(const std::string& path, const struct stat& link);
// Opens path with flags and O_NOFOLLOW, O_NONBLOCK and O_CLOEXEC, and keeps
// it only when it is a regular file: a link, FIFO or device put at the name
// is never followed, waited on or read. The descriptor, which then blocks
// as usual; -1 with err an errno value (ELOOP for a link) or HostNotRegular.
int openRegular(const std::string& path, int flags, mode_t mode, int& err);
// The file at path by that rule: a chain of links is followed while each
// passes linkTrusted; path becomes the file at its end. 0 with exists false
// when nothing has the name; HostUntrustedLink, HostDanglingLink, ELOOP or
// an errno otherwise.
int followTrusted(std::string& path, struct stat& st, bool& exists);
std::string childPath(const std::string& dir, const std::string& name);
EntryKind kindOf(DirState& state, const std::string& dir, const std::string& name);
bool readListing(DirState& state, const std::string& dir);
void forget(Knowledge& known, const std::string& dir);
// Sets what the run knows of the entry name of state.
void noteEntry(Knowledge& known, DirState& state, const std::string& name, const Entry& entry);
void noteCreated(Knowledge& known, const std::string& dir, const std::string& name,
                 const Entry& entry);
void noteMissing(Knowledge& known, const std::string& dir, const std::string& name);
std::string lookup(Knowledge& known, const std::string& dir, const std::string& name,
                   bool lastLevel, EntryKind& kind);

}  // namespace host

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
// The knowledge is a member of the run object, and the run is passed to
// every host call made within it (hostLookAt(run, ...), hostMakeDir(run,
// ...), TextFile::open(run, ...)): nothing of it is kept elsewhere. A call
// made without a run asks the file system anew, with knowledge of its own
// that lasts as long as the call. One thread only.
class HostRun {
  public:
    HostRun();
    ~HostRun();
    HostRun(const HostRun&) = delete;
    HostRun& operator=(const HostRun&) = delete;

    // For the host services themselves.
    host::Knowledge& knowledge() { return knowledge_; }

  private:
    host::Knowledge knowledge_{true};
};
