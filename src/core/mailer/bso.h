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

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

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

// Results of bsoQueueFile.
enum BsoResult : int {
    BsoQueued = 0,       // the file is listed in the flow file (now or already before)
    BsoBusy = 1,         // the busy flag stayed taken by someone else
    BsoNoOutbound = 2,   // the outbound directory does not exist
    BsoNoFile = 3,       // the file to send does not exist or cannot be named in a flow file
    BsoWriteFailed = 4,  // a flag, the point directory or the flow file could not be written
    BsoBadAddress = 5,   // the address is no FidoNet address
};

struct BsoReport {
    int result = BsoQueued;
    bool alreadyListed = false;  // the flow file named the file before
    std::string flowFile;        // host path of the flow file
    std::string line;            // the line that names the file: its absolute host path
    std::string message;         // what went wrong, German, code page 437; empty when queued
};

// Lists the file in the crash flow file of `address` in `outbound` (a path
// of the system, mapped by the host file services). `hostFile` is a path of
// this machine; the flow file gets its absolute form, without a prefix, so
// the mailer leaves the file in place after sending it. Lines already in the
// flow file stay as they are, and a file that is listed already is not
// listed twice. A taken busy flag is tried again for a few seconds. Returns
// a BsoResult and, with `report`, the details.
int bsoQueueFile(std::string_view outbound, std::string_view address, std::string_view hostFile,
                 BsoReport* report = nullptr);

// How often a taken busy flag is tried and the pause between two tries.
inline constexpr int kBsoBusyTries = 11;
inline constexpr std::chrono::milliseconds kBsoBusyPause{500};

// The pause between two tries for the busy flag; tests replace it. An empty
// function restores the real pause.
void bsoSetPause(std::function<void(std::chrono::milliseconds)> pause);
