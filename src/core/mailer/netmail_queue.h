// Putting a netmail into the mailer's outbound: the packet that waits for
// the addressee ("09900064.out"), to which the message is added, or a new
// one. Under the node's busy flag, as for flow files; the packet is written
// whole to a temporary file and renamed over the old one, so that the
// mailer and the tosser never see half a packet.
#pragma once

#include <string>
#include <string_view>

#include "core/mailer/bso.h"
#include "core/mailer/packet.h"

// Results of netmailQueue. The first four are those of the outbound's steps
// (BsoResult) and keep their values.
enum NetmailQueueResult {
    NetmailQueued = BsoQueued,
    NetmailBusy = BsoBusy,
    NetmailNoOutbound = BsoNoOutbound,
    NetmailWriteFailed = BsoWriteFailed,
    NetmailRefused = 10,  // the message cannot go into a packet (a name too long ...)
    NetmailDamaged = 11,  // the waiting packet does not end as a packet should
};

// A waiting packet longer than this is refused rather than read.
inline constexpr std::size_t kNetmailPacketLimit = 16 * 1024 * 1024;

struct NetmailQueueRequest {
    std::string_view outbound;      // a path of the system, mapped by the host file services
    const NetmailRequest& message;  // to message.to
    NetmailFlavour flavour = kPktDefaultFlavour;
    BsoPause pause = bsoSleep;
};

// The details of netmailQueue; its result is what it returns.
struct NetmailQueueReport {
    bool joined = false;  // added to a packet that was waiting
    std::string packet;   // the packet's path of the system
    std::string message;  // what went wrong, German, code page 437; empty when queued
    std::string warning;  // queued, but the busy flag could not be removed: why
};

// Adds the message to the addressee's waiting packet of the flavour, or
// writes a new packet holding it. Every failure (busy flag taken, no
// outbound, a damaged waiting packet, a full disk) leaves the outbound as it
// was. A new packet is readable by its owner only: it carries passwords. A
// joined one keeps the waiting packet's permissions for owner and group, so
// that a mailer of its own user in that group (Debian's binkd runs as "ftn")
// still reads the tosser's netmail and the request with it; others lose
// theirs, since the request's subject is the robot's password.
// Returns NetmailQueued or the failure, the details in `report`.
NetmailQueueResult netmailQueue(const NetmailQueueRequest& request, NetmailQueueReport& report);
