// Handing a file to the sysop's mailer through its BinkleyTerm-style
// outbound (BSO), the spool that binkd and most other FidoNet mailers send
// from.
//
// A node's files are listed in a flow file named after its net and node in
// hexadecimal ("09900064.clo" for 2:2448/100, crash flavour); a point's lie
// in its boss's ".pnt" directory ("09900064.pnt/00000001.clo"). Each line of
// a flow file names one file to send by its full path. Whoever changes a
// flow file holds the node's busy flag (".bsy" beside the flow file) for
// that time; the mailer holds the same flag during a session with the node.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/mailer/busy_flag.h"

// A FidoNet address zone:net/node.point; point 0 is the node itself.
struct FidoAddress {
    int zone = 0;
    int net = 0;
    int node = 0;
    int point = 0;
};

// Reads "zone:net/node" or "zone:net/node.point". Net, node and point must
// fit the outbound's four hexadecimal digits (0 to 65535), the zone must be
// 1 or more. False for anything else.
bool bsoParseAddress(std::string_view text, FidoAddress& address);

// The crash flow file and the busy flag of an address, relative to the
// outbound directory, with '/' between the levels.
std::string bsoFlowFileName(const FidoAddress& address);
std::string bsoBusyFlagName(const FidoAddress& address);

// "zone:net/node" or "zone:net/node.point" (the point only when not 0).
std::string bsoAddressText(const FidoAddress& address);

// Results of bsoQueueFile.
enum BsoResult {
    BsoQueued = 0,       // the file is listed in the flow file (now or already before)
    BsoBusy = 1,         // the busy flag stayed taken by someone else
    BsoNoOutbound = 2,   // the outbound directory does not exist
    BsoNoFile = 3,       // the file to send does not exist or cannot be named in a flow file
    BsoWriteFailed = 4,  // a flag, the point directory or the flow file could not be written
    BsoBadAddress = 5,   // the address is no FidoNet address
};

// The details of bsoQueueFile; its result is what it returns.
struct BsoReport {
    bool alreadyListed = false;  // the flow file named the file before
    std::string flowFile;        // host path of the flow file
    std::string line;            // the line that names the file: its absolute host path
    std::string message;         // what went wrong, German, code page 437; empty when queued
};

// A flow file longer than this is refused rather than read: some 160,000
// lines, far more than a mailer leaves in one, and a bound on what the
// program takes into memory from a directory others write to.
inline constexpr std::size_t kBsoFlowFileLimit = 16 * 1024 * 1024;

// What bsoQueueFile is asked to do.
struct BsoRequest {
    std::string_view outbound;  // a path of the system, mapped by the host file services
    std::string_view address;   // whom the file goes to
    std::string_view hostFile;  // the file to send: a path of this machine
    BsoPause pause = bsoSleep;  // between two tries for a taken busy flag
};

// Lists the file in the crash flow file of the address in the outbound. The
// flow file gets the file's absolute form, without a prefix, so the mailer
// leaves the file in place after sending it. Lines already in the flow file
// stay as they are, and a file that is listed already is not listed twice.
// Only a regular flow file that is no symbolic link is read (up to
// kBsoFlowFileLimit) and added to. A taken busy flag is tried again for a
// few seconds. Returns the result, the details in `report`.
BsoResult bsoQueueFile(const BsoRequest& request, BsoReport& report);

// The steps every writer into the outbound takes (bsoQueueFile, the netmail
// queue), for an outbound given as a path of the system. Each answers
// BsoQueued, or the result it failed with and, in `message`, why (German,
// code page 437); `message` is left alone on BsoQueued.

// A name below the outbound ("09900064.pnt/00000001.out"), in the form the
// outbound is given: with backslashes for an OS/2 path, else with slashes.
std::string bsoSystemPath(std::string_view outbound, std::string_view name);
// The outbound directory exists.
BsoResult bsoCheckOutbound(std::string_view outbound, std::string& message);
// A point's files lie in its boss's ".pnt" directory: creates it when needed.
BsoResult bsoMakePointDir(std::string_view outbound, const FidoAddress& address,
                          std::string& message);
// Takes the node's busy flag, trying again with `pause` while it is taken.
BsoResult bsoTakeBusyFlag(BusyFlag& flag, std::string_view outbound, const FidoAddress& address,
                          const BsoPause& pause, std::string& message);
// Gives the flag back; a flag left behind keeps the mailer from the node.
BsoResult bsoReleaseBusyFlag(BusyFlag& flag, std::string_view outbound, const FidoAddress& address,
                             std::string& message);
