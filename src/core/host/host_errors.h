// Why a host call failed: the errno values and the refusals of the host
// services, and their text in the program's language.
#pragma once

#include <string>

// Failures that no errno value names. Host calls that can fail answer 0,
// a positive errno value, or one of these.
enum HostRefusal : int {
    HostNotRegular = -1,     // a FIFO, device, socket or directory where a regular file must be
    HostTooLarge = -2,       // more bytes than the caller's bound
    HostChanged = -3,        // someone else changed the file since the caller read it
    HostDanglingLink = -4,   // a symbolic link whose target does not exist
    HostUntrustedLink = -5,  // a link another account made, or in a directory others may write
    HostOwnerNotKept = -6,   // the replacement of another account's file cannot keep its owner
};

// Why a host call failed, in the program's language (German, code page 437),
// to stand in parentheses after a message: "keine Schreibrechte",
// "Verzeichnis fehlt", ...
std::string hostErrorText(int code);

// True for the refusals of the rule for shared places (host_text_file.h): the name is left as it
// was and named, while failures of the disk or of rights are reported as failures.
bool hostIsRefusal(int code);
