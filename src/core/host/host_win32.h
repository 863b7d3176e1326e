// What the Win32 side of the host services shares (host_*_win32.cpp only):
// names cross to Windows as UTF-16, so that they are not bound to the ANSI
// code page, and Windows' error codes become the errno values the host
// services answer with everywhere.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <sys/types.h>

#include <string>
#include <string_view>

// UTF-8 to UTF-16 and back; invalid sequences become U+FFFD.
std::wstring hostWide(std::string_view utf8);
std::string hostNarrow(std::wstring_view utf16);

// A host path (UTF-8, backslashes) as Windows takes it in wide calls:
// absolute paths longer than MAX_PATH get the "\\?\" prefix that lifts the
// limit.
std::wstring hostWidePath(const std::string& hostPath);

// The errno value for a Windows error code (GetLastError()).
int hostErrnoOf(DWORD error);
// The same for the last error of this thread.
int hostLastErrno();

// Attributes of a name, without following a link at its end;
// INVALID_FILE_ATTRIBUTES when it does not exist.
DWORD hostAttributes(const std::string& hostPath);

// An existing file or directory opened only to ask about it; follows links.
// INVALID_HANDLE_VALUE when it cannot be opened.
HANDLE hostOpenToAsk(const std::string& hostPath);

// The rule for files in shared places in Windows' terms, for reparse
// points (symbolic links and junctions; a junction needs no privilege, and
// under Developer Mode neither does a symbolic link, so a link says nothing
// about who made it). A reparse point is followed only when its owner is
// the running user, LocalSystem or Administrators (an elevated sysop's
// files belong to Administrators), it names its target as a symbolic link
// or junction does, and every link on the way to that target passes the
// same rule; any other reparse point is refused as another account's link.

// Whether the reparse point at hostPath belongs to the running user,
// LocalSystem or Administrators (asked of the point itself, not its
// target).
bool hostReparseOwnedByUs(const std::string& hostPath);

// The directory levels of hostPath below its root, the last level left
// out, by that rule: 0, or HostUntrustedLink for a reparse point the rule
// does not follow. With shared set, the directory that holds the last level
// (the shared place itself: a point directory, an area directory) is
// refused whenever it is a reparse point. A level that does not exist ends
// the check with 0: what is below it is not there to be followed.
int hostCheckLevels(const std::string& hostPath, bool shared);

// The name at hostPath by that rule: when it is a reparse point, the chain
// is followed while each link passes, and hostPath becomes the name at its
// end. 0 (also when nothing has the name); HostUntrustedLink, ELOOP, or
// HostDanglingLink for a chain that ends at nothing.
int hostFollowOwn(std::string& hostPath);

// A file's index as the C runtime's ino_t holds it. mingw-w64's ino_t has
// 16 bits where the index has 64: folded, so that a file replaced meanwhile
// is told apart unless its index folds to the same value.
ino_t hostInodeOf(const BY_HANDLE_FILE_INFORMATION& info);

// The whole-process lock that HostTempGuard holds and the console's end
// handler takes before it removes the temporaries (host_temps_win32.cpp).
CRITICAL_SECTION& hostTempLock();
