// Fuzz target for the reader of a waiting netmail packet: the tosser's
// packet in the mailer's outbound, which another program wrote and another
// account may have changed, is checked and the request joined to it. Besides
// the sanitizers it checks what must hold for any bytes:
//   - a refused packet is untouched, byte for byte, and the reason is given;
//   - an accepted one keeps every byte up to its old terminator, the new
//     message follows as a new packet would carry it, then a terminator;
//   - the joined packet is itself one that a further request joins.
#include <cstdint>
#include <string>

#include "core/mailer/packet.h"
#include "fuzz_check.h"

namespace {

NetmailRequest request(std::uint32_t serial) {
    NetmailRequest r;
    r.from = {2, 2448, 12, 0};
    r.to = {2, 2448, 100, 0};
    r.fromName = "Test Sysop";
    r.toName = "FileFix";
    r.subject = "FFSECRET";
    r.lines = {"+QEL.INFO", "-QEL.NEWS"};
    r.packetPassword = "PKTPW";
    r.time = 1700000000;
    r.msgidSerial = serial;
    return r;
}

// The packed message as pktBuild places it: behind the header, before the
// terminator.
std::string messageOf(const NetmailRequest& r) {
    std::string built;
    std::string why;
    FUZZ_CHECK(pktBuild(r, built, why) == PacketMade);
    return built.substr(kPktHeaderSize, built.size() - kPktHeaderSize - 2);
}

// Joins `r` to `packet`; on success checks the bytes against the waiting
// ones. True when joined.
bool joinChecked(const NetmailRequest& r, std::string& packet) {
    const std::string waiting = packet;
    std::string why;
    const PacketResult result = pktAppend(r, packet, why);
    if (result != PacketMade) {
        FUZZ_CHECK(result == PacketDamaged);
        FUZZ_CHECK(packet == waiting);
        FUZZ_CHECK(!why.empty());
        return false;
    }
    // Accepted: the terminator was the last two bytes.
    FUZZ_CHECK(waiting.size() >= kPktHeaderSize + 2);
    FUZZ_CHECK(waiting.compare(waiting.size() - 2, 2, std::string(2, '\0')) == 0);
    const std::size_t kept = waiting.size() - 2;
    FUZZ_CHECK(packet.compare(0, kept, waiting, 0, kept) == 0);
    FUZZ_CHECK(packet.compare(kept, std::string::npos, messageOf(r) + std::string(2, '\0')) == 0);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string packet(reinterpret_cast<const char*>(data), size);
    if (!joinChecked(request(1), packet)) return 0;
    FUZZ_CHECK(joinChecked(request(2), packet));
    return 0;
}
