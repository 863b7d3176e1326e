// The netmail packet: golden bytes, the header fields where the readers look
// for them, refused requests, adding to a waiting packet and the outbound
// names.
#include "core/mailer/packet.h"

#include <cstdint>
#include <functional>

#include "packet_support.h"

namespace packettest {
namespace {

namespace fs = std::filesystem;

// Compares with tests/data/packet/<name>; QEL_UPDATE_GOLDEN=1 rewrites it.
void expectGolden(const std::string& name, const std::string& actual) {
    const fs::path file = fs::path(QEL_TEST_DATA) / "packet" / name;
    const char* update = std::getenv("QEL_UPDATE_GOLDEN");
    if (update && std::string_view(update) == "1") {
        gentest::writeBytes(file, actual);
        return;
    }
    ASSERT_TRUE(fs::exists(file)) << file;
    gentest::expectSameBytes(name, gentest::readBytes(file), actual);
}

std::string word(unsigned value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string built(const NetmailRequest& request) {
    std::string packet;
    std::string why;
    EXPECT_EQ(pktBuild(request, packet, why), PacketMade) << why;
    return packet;
}

// A packed message as another program writes it, put together field by
// field: a date without the padding, a foreign attribute word.
std::string foreignMessage(std::string_view to, std::string_view text) {
    std::string m = word(2) + word(12) + word(100) + word(2448) + word(2448) + word(0x0101) +
                    word(0) + "5 Mar 26 07:08" + '\0';
    m += std::string(to) + '\0' + "Test Sysop" + '\0' + "Hallo" + '\0';
    return m + std::string(text) + '\0';
}

constexpr char kTerminator[] = {0, 0};
const std::string kEnd(kTerminator, 2);

class PacketTest : public UtcTest {};

TEST_F(PacketTest, GoldenPackets) {
    struct Case {
        const char* name;
        FidoAddress from;
        FidoAddress to;
    };
    const Case cases[] = {
        {"node", kSysop, kUplink},
        {"point", kSysopPoint, kUplink},
        {"to_point", kSysop, {2, 2448, 100, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectGolden(std::string(c.name) + "/" + pktOutboundName(c.to, kPktDefaultFlavour),
                     built(fileFixRequest(c.from, c.to)));
    }
}

// The header word by word at the offsets FTS-0001, FSC-0039 and FSC-0048
// give them, for a point's packet.
TEST_F(PacketTest, HeaderFieldsWhereTheReadersLook) {
    const std::string p = built(fileFixRequest(kSysopPoint, kUplink));
    struct Field {
        const char* name;
        std::size_t at;
        unsigned value;
    };
    const Field fields[] = {
        {"origNode", 0, 12},
        {"destNode", 2, 100},
        {"year", 4, 2026},
        {"month 0-11", 6, 2},
        {"day", 8, 5},
        {"hour", 10, 7},
        {"minute", 12, 8},
        {"second", 14, 9},
        {"baud", 16, 0},
        {"packet type", 18, 2},
        {"origNet", 20, 2448},
        {"destNet", 22, 2448},
        {"product code", 24, 0x00FE},  // low byte 0xFE, major revision 0
        {"QMail origZone", 34, 2},
        {"QMail destZone", 36, 2},
        {"auxNet", 38, 0},
        {"capability copy", 40, 0x0100},
        {"capability word", 44, 0x0001},
        {"origZone", 46, 2},
        {"destZone", 48, 2},
        {"origPoint", 50, 1},
        {"destPoint", 52, 0},
        {"product data", 54, 0},
        {"message type", 58, 2},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(wordAt(p, f.at), f.value);
    }
    EXPECT_EQ(p.substr(26, 8), std::string("PKTPW\0\0\0", 8));
    EXPECT_EQ(p.substr(p.size() - 3), std::string(3, '\0')) << "text end and terminator";
}

// Dates are the sysop's local time, as in every FidoNet message.
TEST_F(PacketTest, DatesInLocalTime) {
    setZone("CET-1");
    const std::string p = built(fileFixRequest());
    EXPECT_EQ(wordAt(p, 10), 8u);
    EXPECT_EQ(p.substr(58 + 14, 20), std::string("05 Mar 26  08:08:09\0", 20));
}

TEST_F(PacketTest, RefusesWhatTheFormatCannotCarry) {
    struct Case {
        const char* name;
        std::function<void(NetmailRequest&)> change;
        const char* why;  // nullptr: accepted
    };
    const Case cases[] = {
        {"names and subject at their limits",
         [](NetmailRequest& r) {
             r.fromName = std::string(35, 'F');
             r.toName = std::string(35, 'T');
             r.subject = std::string(71, 'S');
             r.packetPassword = "12345678";
         },
         nullptr},
        {"from name over 35", [](NetmailRequest& r) { r.fromName = std::string(36, 'F'); },
         "Der Absendername 'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' ist l\x84nger als 35 Zeichen."},
        {"robot name over 35", [](NetmailRequest& r) { r.toName = std::string(36, 'T'); },
         "Der Empf\x84ngername 'TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT' ist l\x84nger als 35 "
         "Zeichen."},
        {"no robot name", [](NetmailRequest& r) { r.toName.clear(); },
         "Der Empf\x84ngername fehlt."},
        {"control byte in a name", [](NetmailRequest& r) { r.fromName = "Test\001Sysop"; },
         "Der Absendername enth\x84lt ein Steuerzeichen."},
        {"subject over 71, not quoted", [](NetmailRequest& r) { r.subject = std::string(72, 'S'); },
         "Das FileFix-Passwort ist l\x84nger als 71 Zeichen."},
        {"line end in the subject", [](NetmailRequest& r) { r.subject = "FF\rSECRET"; },
         "Das FileFix-Passwort enth\x84lt ein Steuerzeichen."},
        {"packet password over 8", [](NetmailRequest& r) { r.packetPassword = "123456789"; },
         "Das Paketpasswort ist l\x84nger als 8 Zeichen."},
        {"line with its own line end", [](NetmailRequest& r) { r.lines[1] = "-QEL.NEWS\n"; },
         "Zeile 2 des Textes enth\x84lt ein Steuerzeichen."},
        {"zone beyond 16 bits", [](NetmailRequest& r) { r.to.zone = 65536; },
         "Die Adresse 65536:2448/100.0 passt nicht in ein FidoNet-Paket."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetmailRequest r = fileFixRequest();
        c.change(r);
        std::string packet = "old";
        std::string why;
        const PacketResult result = pktBuild(r, packet, why);
        if (!c.why) {
            EXPECT_EQ(result, PacketMade) << why;
            EXPECT_NE(packet.find(std::string(r.toName) + '\0' + r.fromName + '\0' + r.subject),
                      std::string::npos);
            continue;
        }
        EXPECT_EQ(result, PacketRefused);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(packet, "old");
        // Refused the same way when it would join a waiting packet.
        std::string waiting = built(fileFixRequest());
        const std::string before = waiting;
        EXPECT_EQ(pktAppend(r, waiting, why), PacketRefused);
        EXPECT_EQ(waiting, before);
    }
}

TEST_F(PacketTest, JoinsAWaitingPacketKeepingItByteForByte) {
    // A packet the sysop's tosser left: its own header and password, a
    // message in another writer's style, and an empty one of the same.
    const std::string ourHeader = built(fileFixRequest()).substr(0, kPktHeaderSize);
    std::string header = ourHeader;
    header.replace(26, 8, std::string("TOSSER\0\0", 8));
    header[24] = '\x0C';
    const NetmailRequest request = fileFixRequest();
    const std::string full = built(request);
    const std::string ours = full.substr(kPktHeaderSize, full.size() - kPktHeaderSize - 2);

    for (const std::string& waiting :
         {header + kEnd, header + foreignMessage("Test Sysop", "Hallo\r") + kEnd,
          header + foreignMessage("Areafix", "") + foreignMessage("Test Sysop", "x\r") + kEnd}) {
        SCOPED_TRACE(gentest::visible(waiting.substr(kPktHeaderSize)));
        std::string packet = waiting;
        std::string why;
        ASSERT_EQ(pktAppend(request, packet, why), PacketMade) << why;
        EXPECT_EQ(packet, waiting.substr(0, waiting.size() - 2) + ours + kEnd);
        // And once more: our own message parses as part of the chain.
        ASSERT_EQ(pktAppend(request, packet, why), PacketMade) << why;
        EXPECT_EQ(packet, waiting.substr(0, waiting.size() - 2) + ours + ours + kEnd);
    }
}

TEST_F(PacketTest, LeavesADamagedPacketAsItWas) {
    const std::string header = built(fileFixRequest()).substr(0, kPktHeaderSize);
    const std::string message = foreignMessage("Test Sysop", "Hallo\r");
    std::string typeOne = header;
    typeOne[18] = 1;
    struct Case {
        const char* name;
        std::string packet;
        std::string why;
    };
    const Case cases[] = {
        {"empty file", "",
         "Das Paket ist mit 0 Bytes zu kurz f\x81r einen Paketkopf und die Endmarke."},
        {"header and one zero byte", header + '\0',
         "Das Paket ist mit 59 Bytes zu kurz f\x81r einen Paketkopf und die Endmarke."},
        {"type 1 header", typeOne + message + kEnd, "Das Paket hat den Typ 1, nicht 2."},
        {"no terminator", header + message, "Das Paket endet ohne Endmarke."},
        {"half a terminator", header + message + '\0', "Das Paket endet ohne Endmarke."},
        {"bytes after the terminator", header + message + kEnd + "\x1A",
         "Hinter der Endmarke des Pakets (bei Byte 122) stehen noch Daten."},
        {"message cut in its header", header + message.substr(0, 10) + kEnd,
         "Nachricht 1 im Paket (bei Byte 58) ist besch\x84"
         "digt oder unvollst\x84ndig."},
        {"name over 35 characters", header + foreignMessage(std::string(40, 'N'), "x") + kEnd,
         "Nachricht 1 im Paket (bei Byte 58) ist besch\x84"
         "digt oder unvollst\x84ndig."},
        {"text without its end", header + message.substr(0, message.size() - 1),
         "Nachricht 1 im Paket (bei Byte 58) ist besch\x84"
         "digt oder unvollst\x84ndig."},
        {"unknown message type", header + message + word(3) + message.substr(2) + kEnd,
         "Nachricht 2 im Paket (bei Byte 122) hat den unbekannten Typ 3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string packet = c.packet;
        std::string why;
        EXPECT_EQ(pktAppend(fileFixRequest(), packet, why), PacketDamaged);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(packet, c.packet);
    }
}

TEST(PacketNames, NetmailPacketInTheOutbound) {
    struct Case {
        FidoAddress address;
        NetmailFlavour flavour;
        const char* name;
    };
    const Case cases[] = {
        {{2, 2448, 100, 0}, NetmailFlavour::Normal, "09900064.out"},
        {{2, 2448, 100, 0}, NetmailFlavour::Crash, "09900064.cut"},
        {{2, 2448, 100, 1}, NetmailFlavour::Normal, "09900064.pnt/00000001.out"},
        {{21, 10, 2748, 4096}, NetmailFlavour::Crash, "000a0abc.pnt/00001000.cut"},
        {{3, 65535, 65535, 65535}, NetmailFlavour::Normal, "ffffffff.pnt/0000ffff.out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pktOutboundName(c.address, c.flavour), c.name);
    }
    EXPECT_EQ(kPktDefaultFlavour, NetmailFlavour::Normal);
}

}  // namespace
}  // namespace packettest
