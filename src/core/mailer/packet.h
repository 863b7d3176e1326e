// One netmail in a FidoNet packet: the request to the uplink's file robot,
// as the uplink's tosser (hpt, crashmail ...) reads it from the mailer's
// outbound.
//
// The packet is a type 2+ packet: the type 2 header with the capability word
// and its byte-swapped copy, zones and points in both places the readers look
// for them, and the packet password. It holds packed messages and ends with
// two zero bytes. The message text has CR line ends (hpt drops every LF, so
// LF-only lines would run together) and starts with the addressing lines
// INTL, FMPT and TOPT, then MSGID and PID.
//
// Everything here works on bytes in memory; writing them into the outbound is
// the caller's business.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/mailer/bso.h"

// What the message says and where it goes. Texts are code page 437.
struct NetmailRequest {
    FidoAddress from;                // the sysop's system
    FidoAddress to;                  // the uplink
    std::string fromName;            // the sysop, at most 35 characters
    std::string toName;              // the robot ("FileFix"), at most 35 characters
    std::string subject;             // the robot's password, at most 71 characters
    std::vector<std::string> lines;  // the text, one line each, without line ends
    std::string packetPassword;      // at most 8 characters; empty when the link has none
    std::time_t time = 0;            // when the message was written: the host's clock
    std::uint32_t msgidSerial = 0;   // the MSGID's serial number, unique for three years
};

// Results of pktBuild and pktAppend.
enum PacketResult {
    PacketMade = 0,
    PacketRefused = 1,  // a field the format cannot carry; nothing made
    PacketDamaged = 2,  // the waiting packet does not end as a packet should; left as it was
};

// Limits of the packed message's fields, without their closing zero byte.
inline constexpr std::size_t kPktNameMax = 35;
inline constexpr std::size_t kPktSubjectMax = 71;
inline constexpr std::size_t kPktPasswordMax = 8;
inline constexpr std::size_t kPktHeaderSize = 58;

// A new packet from `request.from` to `request.to` holding the one message.
// PacketMade with the bytes in `packet`; PacketRefused with the reason (German,
// code page 437) in `why` and `packet` left as it was. The reason never quotes
// the subject or the packet password.
PacketResult pktBuild(const NetmailRequest& request, std::string& packet, std::string& why);

// Adds the message to the bytes of a waiting packet: the header and every
// message before the terminator stay byte for byte, the message takes the
// terminator's place and a new terminator follows. The waiting packet must
// have a type 2 header of 58 bytes and a chain of messages that parses up to
// the terminator, which must be its last two bytes. PacketMade, or
// PacketRefused / PacketDamaged with the reason in `why` and `packet` left as
// it was. The header, with its password, is the waiting packet's own.
PacketResult pktAppend(const NetmailRequest& request, std::string& packet, std::string& why);

// How urgently the mailer sends a netmail packet.
enum class NetmailFlavour {
    Normal,  // ".out": with the next regular session with the node
    Crash,   // ".cut": the mailer calls the node at once
};

// Normal, because the uplink is the node the sysop's mailer polls anyway: the
// request goes with the next poll at no extra cost, and the sysop's tosser
// queues its netmail for the uplink as a normal packet too, so the request
// joins that waiting packet instead of making the uplink toss a second one.
inline constexpr NetmailFlavour kPktDefaultFlavour = NetmailFlavour::Normal;

// The netmail packet of an address in the outbound, relative to the outbound
// directory and in lower case: "09900064.out" for 2:2448/100, a point's in its
// boss's ".pnt" directory ("09900064.pnt/00000001.out").
std::string pktOutboundName(const FidoAddress& address, NetmailFlavour flavour);
