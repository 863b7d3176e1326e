#include "core/mailer/packet.h"

#include "core/text/str.h"

namespace {

// No product code of its own: FTSC's code for programs without one.
constexpr unsigned char kProductCode = 0xFE;
// Type 2+ and nothing else; FSC-0048 readers compare it with its byte-swapped
// copy, so that stray bytes in the field are not taken for capabilities.
constexpr unsigned kCapabilities = 0x0001;
constexpr unsigned kMessageType = 2;
constexpr unsigned kAttrPrivate = 0x0001;
// A request is worth nothing once the robot has answered it. FTS-0001 lets a
// packer clear the bit; crashmail keeps it.
constexpr unsigned kAttrKillSent = 0x0080;

// The version's "major.minor" for the header's two revision bytes.
struct Revision {
    unsigned major = 0;
    unsigned minor = 0;
};

constexpr Revision revisionOf(std::string_view version) {
    Revision r;
    std::size_t at = 0;
    for (; at < version.size() && version[at] >= '0' && version[at] <= '9'; ++at)
        r.major = r.major * 10 + static_cast<unsigned>(version[at] - '0');
    if (at < version.size() && version[at] == '.') ++at;
    for (; at < version.size() && version[at] >= '0' && version[at] <= '9'; ++at)
        r.minor = r.minor * 10 + static_cast<unsigned>(version[at] - '0');
    return r;
}

constexpr Revision kRevision = revisionOf(QEL_VERSION);

void putWord(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

unsigned wordAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

// The host's time zone turns the clock into the sysop's local time.
std::tm localTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::string packetHeader(const NetmailRequest& r) {
    const std::tm t = localTime(r.time);
    std::string h;
    putWord(h, r.from.node);
    putWord(h, r.to.node);
    putWord(h, t.tm_year + 1900);
    putWord(h, t.tm_mon);  // 0 for January
    putWord(h, t.tm_mday);
    putWord(h, t.tm_hour);
    putWord(h, t.tm_min);
    putWord(h, t.tm_sec);
    // Not 2: crashmail takes a packet with baud 2 for the type 2.2 layout.
    putWord(h, 0);
    putWord(h, 2);
    // The point's own net, as FSC-0039 has it, not FSC-0048's -1 with the
    // net in AuxNet: FSC-0048 readers take the real net as well, and a
    // reader that knows neither finds the boss node instead of net 65535.
    putWord(h, r.from.net);
    putWord(h, r.to.net);
    h += static_cast<char>(kProductCode);
    h += static_cast<char>(kRevision.major);
    std::string password = r.packetPassword;
    password.resize(kPktPasswordMax, '\0');
    h += password;
    putWord(h, r.from.zone);  // where QMail reads the zones
    putWord(h, r.to.zone);
    putWord(h, 0);  // AuxNet
    h += static_cast<char>((kCapabilities >> 8) & 0xFF);
    h += static_cast<char>(kCapabilities & 0xFF);
    h += '\0';  // product code, high byte
    h += static_cast<char>(kRevision.minor);
    putWord(h, kCapabilities);
    putWord(h, r.from.zone);  // where FrontDoor and the type 2+ readers read them
    putWord(h, r.to.zone);
    putWord(h, r.from.point);
    putWord(h, r.to.point);
    h.append(4, '\0');  // the product's own data
    return h;
}

// "05 Mar 26  07:08:09": the packed message's 19 characters and a zero byte,
// in the local time of the sysop, as FidoNet dates go.
std::string messageDate(std::time_t time) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm t = localTime(time);
    std::string date = strPrintf("%02d %s %02d  %02d:%02d:%02d", t.tm_mday, kMonths[t.tm_mon],
                                 t.tm_year % 100, t.tm_hour, t.tm_min, t.tm_sec);
    date += '\0';
    return date;
}

std::string zoneNetNode(const FidoAddress& a) {
    return strPrintf("%d:%d/%d", a.zone, a.net, a.node);
}

std::string packedMessage(const NetmailRequest& r) {
    std::string m;
    putWord(m, kMessageType);
    putWord(m, r.from.node);
    putWord(m, r.to.node);
    putWord(m, r.from.net);
    putWord(m, r.to.net);
    putWord(m, kAttrPrivate | kAttrKillSent);
    putWord(m, 0);  // cost
    m += messageDate(r.time);
    for (const std::string* field : {&r.toName, &r.fromName, &r.subject}) {
        m += *field;
        m += '\0';
    }
    // Always INTL, also within one zone: the header's zones say nothing of
    // the message once a tosser has taken it out of the packet. The lines
    // come first, so that the text can never begin with "AREA:", which
    // would make the netmail an echomail.
    m += "\001INTL " + zoneNetNode(r.to) + " " + zoneNetNode(r.from) + "\r";
    if (r.from.point != 0) m += strPrintf("\001FMPT %d\r", r.from.point);
    if (r.to.point != 0) m += strPrintf("\001TOPT %d\r", r.to.point);
    m += "\001MSGID: " + zoneNetNode(r.from);
    if (r.from.point != 0) m += strPrintf(".%d", r.from.point);
    m += strPrintf(" %08x\r", r.msgidSerial);
    m += "\001PID: QEL Info " QEL_VERSION "\r";
    for (const std::string& line : r.lines) {
        m += line;
        m += '\r';
    }
    m += '\0';
    return m;
}

bool hasControlByte(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

bool addressFits(const FidoAddress& a) {
    return a.zone >= 1 && a.zone <= 0xFFFF && a.net >= 0 && a.net <= 0xFFFF && a.node >= 0 &&
           a.node <= 0xFFFF && a.point >= 0 && a.point <= 0xFFFF;
}

// Why the request cannot become a message; empty when it can. Names and the
// subject are strings with a zero byte at their end and a fixed room; a
// control byte would end or break them, or start a line of its own.
std::string refusal(const NetmailRequest& r) {
    for (const FidoAddress* a : {&r.from, &r.to}) {
        if (!addressFits(*a))
            return strPrintf("Die Adresse %d:%d/%d.%d passt nicht in ein FidoNet-Paket.", a->zone,
                             a->net, a->node, a->point);
    }
    struct Name {
        const std::string& text;
        const char* what;
    };
    for (const Name& n : {Name{r.fromName, "Absendername"}, Name{r.toName, "Empf\x84ngername"}}) {
        if (n.text.empty()) return strPrintf("Der %s fehlt.", n.what);
        if (n.text.size() > kPktNameMax)
            return strPrintf("Der %s '%s' ist l\x84nger als %zu Zeichen.", n.what, n.text.c_str(),
                             kPktNameMax);
        if (hasControlByte(n.text))
            return strPrintf("Der %s enth\x84lt ein Steuerzeichen.", n.what);
    }
    if (r.subject.size() > kPktSubjectMax)
        return strPrintf("Das FileFix-Passwort ist l\x84nger als %zu Zeichen.", kPktSubjectMax);
    if (hasControlByte(r.subject)) return "Das FileFix-Passwort enth\x84lt ein Steuerzeichen.";
    if (r.packetPassword.size() > kPktPasswordMax)
        return strPrintf("Das Paketpasswort ist l\x84nger als %zu Zeichen.", kPktPasswordMax);
    if (hasControlByte(r.packetPassword)) return "Das Paketpasswort enth\x84lt ein Steuerzeichen.";
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        if (hasControlByte(r.lines[i]))
            return strPrintf("Zeile %zu des Textes enth\x84lt ein Steuerzeichen.", i + 1);
    }
    return {};
}

// Skips a zero-terminated string of at most `room` bytes with its zero.
bool skipString(std::string_view packet, std::size_t& at, std::size_t room) {
    const std::size_t end = packet.find('\0', at);
    if (end == std::string_view::npos || end - at >= room) return false;
    at = end + 1;
    return true;
}

// Where the terminator of a waiting packet lies; empty `why` when found.
std::size_t terminatorOf(std::string_view packet, std::string& why) {
    if (packet.size() < kPktHeaderSize + 2) {
        why = strPrintf(
            "Das Paket ist mit %zu Bytes zu kurz f\x81r einen Paketkopf und die "
            "Endmarke.",
            packet.size());
        return 0;
    }
    if (wordAt(packet, 18) != 2) {
        why = strPrintf("Das Paket hat den Typ %u, nicht 2.", wordAt(packet, 18));
        return 0;
    }
    std::size_t at = kPktHeaderSize;
    for (int number = 1;; ++number) {
        if (at + 2 > packet.size()) {
            why = "Das Paket endet ohne Endmarke.";
            return 0;
        }
        const unsigned type = wordAt(packet, at);
        if (type == 0) break;
        if (type != kMessageType) {
            why = strPrintf("Nachricht %d im Paket (bei Byte %zu) hat den unbekannten Typ %u.",
                            number, at, type);
            return 0;
        }
        // The fixed fields, then date, names, subject and text. Some writers
        // give the date without its padding, so it is read up to its zero
        // byte, within its 20 bytes.
        std::size_t next = at + 14;
        if (next > packet.size() || !skipString(packet, next, 20) ||
            !skipString(packet, next, kPktNameMax + 1) ||
            !skipString(packet, next, kPktNameMax + 1) ||
            !skipString(packet, next, kPktSubjectMax + 1) ||
            !skipString(packet, next, packet.size())) {
            why = strPrintf(
                "Nachricht %d im Paket (bei Byte %zu) ist besch\x84"
                "digt oder unvollst\x84ndig.",
                number, at);
            return 0;
        }
        at = next;
    }
    if (at + 2 != packet.size()) {
        why = strPrintf("Hinter der Endmarke des Pakets (bei Byte %zu) stehen noch Daten.", at);
        return 0;
    }
    return at;
}

PacketResult refuse(PacketResult result, std::string reason, std::string& why) {
    why = std::move(reason);
    return result;
}

}  // namespace

PacketResult pktBuild(const NetmailRequest& request, std::string& packet, std::string& why) {
    if (std::string reason = refusal(request); !reason.empty())
        return refuse(PacketRefused, std::move(reason), why);
    packet = packetHeader(request) + packedMessage(request) + std::string(2, '\0');
    return PacketMade;
}

PacketResult pktAppend(const NetmailRequest& request, std::string& packet, std::string& why) {
    std::string reason = refusal(request);
    if (!reason.empty()) return refuse(PacketRefused, std::move(reason), why);
    const std::size_t terminator = terminatorOf(packet, reason);
    if (!reason.empty()) return refuse(PacketDamaged, std::move(reason), why);
    packet.replace(terminator, 2, packedMessage(request) + std::string(2, '\0'));
    return PacketMade;
}

std::string pktOutboundName(const FidoAddress& a, NetmailFlavour flavour) {
    const char* extension = flavour == NetmailFlavour::Crash ? "cut" : "out";
    if (a.point == 0) return strPrintf("%04x%04x.%s", a.net, a.node, extension);
    return strPrintf("%04x%04x.pnt/%08x.%s", a.net, a.node, a.point, extension);
}
