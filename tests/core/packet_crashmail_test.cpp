// A real tosser reads our packets (crashmail_hub.h). Skipped where
// crashmail is not installed.
#include <cstdlib>

#include "core/mailer/netmail_queue.h"
#include "crashmail_hub.h"

namespace packettest {
namespace {

// The hub of crashmail_hub.h in a temporary directory of its own.
class CrashmailTest : public UtcTest {
  protected:
    void SetUp() override {
        UtcTest::SetUp();
        crashmail_ = crashmailPath();
        if (crashmail_.empty()) GTEST_SKIP() << "crashmail is not installed";
        std::string pattern = (fs::temp_directory_path() / "qelinfo-crashmail-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
        UtcTest::TearDown();
    }

    int toss(const std::string& packet, const FidoAddress& link, const std::string& linkPassword) {
        return CrashmailHub(dir_, crashmail_).toss(packet, link, linkPassword);
    }
    std::vector<StoredMessage> netmail() const { return CrashmailHub(dir_, crashmail_).netmail(); }
    std::vector<std::string> refused() const { return CrashmailHub(dir_, crashmail_).refused(); }
    std::string log() const { return CrashmailHub(dir_, crashmail_).log(); }

    std::string crashmail_;
    fs::path dir_;
};

std::string kludges(const std::string& intl, const std::string& points, const std::string& msgid) {
    return "\001INTL " + intl + "\r" + points + "\001MSGID: " + msgid +
           " 69a92b59\r\001PID: QEL Info " QEL_VERSION "\r";
}

TEST_F(CrashmailTest, TossesTheRequestIntoTheNetmailArea) {
    struct Case {
        const char* name;
        FidoAddress from;
        FidoAddress to;
        std::string text;  // the stored text
    };
    const Case cases[] = {
        {"node to node", kSysop, kUplink,
         kludges("2:2448/100 2:2448/12", "", "2:2448/12") + "+QEL.INFO\r-QEL.NEWS\r"},
        {"point to node", kSysopPoint, kUplink,
         kludges("2:2448/100 2:2448/12", "\001FMPT 1\r", "2:2448/12.1") + "+QEL.INFO\r-QEL.NEWS\r"},
        {"node to point",
         kSysop,
         {2, 2448, 100, 5},
         kludges("2:2448/100 2:2448/12", "\001TOPT 5\r", "2:2448/12") + "+QEL.INFO\r-QEL.NEWS\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string packet;
        std::string why;
        ASSERT_EQ(pktBuild(fileFixRequest(c.from, c.to), packet, why), PacketMade);
        ASSERT_EQ(toss(packet, c.from, "PKTPW"), 0);
        EXPECT_TRUE(refused().empty()) << log();
        const auto stored = netmail();
        ASSERT_EQ(stored.size(), 1u) << log();
        const StoredMessage& m = stored[0];
        EXPECT_EQ(m.from, "Test Sysop");
        EXPECT_EQ(m.to, "FileFix");
        EXPECT_EQ(m.subject, "FFSECRET");
        EXPECT_EQ(m.date, "05 Mar 26  07:08:09");
        EXPECT_EQ(m.origNet, 2448u);
        EXPECT_EQ(m.origNode, 12u);
        EXPECT_EQ(m.destNet, 2448u);
        EXPECT_EQ(m.destNode, 100u);
        EXPECT_EQ(m.text, c.text) << gentest::visible(m.text);
    }
}

TEST_F(CrashmailTest, NamesAndSubjectAtTheirLimitsArriveWhole) {
    NetmailRequest r = fileFixRequest();
    r.fromName = std::string(34, 'F') + "!";
    r.toName = std::string(34, 'T') + "!";
    r.subject = std::string(70, 'S') + "!";
    std::string packet;
    std::string why;
    ASSERT_EQ(pktBuild(r, packet, why), PacketMade);
    ASSERT_EQ(toss(packet, kSysop, "PKTPW"), 0);
    const auto stored = netmail();
    ASSERT_EQ(stored.size(), 1u) << log();
    EXPECT_EQ(stored[0].from, r.fromName);
    EXPECT_EQ(stored[0].to, r.toName);
    EXPECT_EQ(stored[0].subject, r.subject);
}

TEST_F(CrashmailTest, TossesEveryMessageOfAJoinedPacket) {
    NetmailRequest first = fileFixRequest();
    first.toName = "Hub Sysop";
    first.lines = {"Hallo"};
    std::string packet;
    std::string why;
    ASSERT_EQ(pktBuild(first, packet, why), PacketMade);
    NetmailRequest second = fileFixRequest();
    second.msgidSerial += 1;
    ASSERT_EQ(pktAppend(second, packet, why), PacketMade);
    ASSERT_EQ(toss(packet, kSysop, "PKTPW"), 0);
    const auto stored = netmail();
    ASSERT_EQ(stored.size(), 2u) << log();
    EXPECT_EQ(stored[0].to, "Hub Sysop");
    EXPECT_TRUE(stored[0].text.ends_with("\rHallo\r")) << gentest::visible(stored[0].text);
    EXPECT_EQ(stored[1].to, "FileFix");
    EXPECT_NE(stored[1].text.find("\001MSGID: 2:2448/12 69a92b5a\r"), std::string::npos);
    EXPECT_TRUE(stored[1].text.ends_with("\r+QEL.INFO\r-QEL.NEWS\r"));
}

// What the queue writes into the outbound, joined to a packet the sysop's
// tosser left there, tosses whole.
TEST_F(CrashmailTest, TossesThePacketTheQueueWrote) {
    const fs::path outbound = dir_ / "queue";
    fs::create_directories(outbound);
    NetmailRequest first = fileFixRequest();
    first.toName = "Hub Sysop";
    first.lines = {"Hallo"};
    std::string waiting;
    std::string why;
    ASSERT_EQ(pktBuild(first, waiting, why), PacketMade);
    gentest::writeBytes(outbound / "09900064.out", waiting);

    const NetmailRequest request = fileFixRequest();
    NetmailQueueReport report;
    ASSERT_EQ(netmailQueue({.outbound = outbound.string(), .message = request}, report),
              NetmailQueued)
        << report.message;
    EXPECT_TRUE(report.joined);
    EXPECT_FALSE(fs::exists(outbound / "09900064.bsy"));
    ASSERT_EQ(toss(gentest::readBytes(outbound / "09900064.out"), kSysop, "PKTPW"), 0);
    EXPECT_TRUE(refused().empty()) << log();
    const auto stored = netmail();
    ASSERT_EQ(stored.size(), 2u) << log();
    EXPECT_EQ(stored[0].to, "Hub Sysop");
    EXPECT_EQ(stored[1].to, "FileFix");
    EXPECT_EQ(stored[1].subject, "FFSECRET");
    EXPECT_TRUE(stored[1].text.ends_with("\r+QEL.INFO\r-QEL.NEWS\r"));
}

// crashmail compares the packet password with the node line of the packet's
// origin: it reads the password field, and for the point the point number
// behind the capability word.
TEST_F(CrashmailTest, RefusesAPacketWithAnotherPassword) {
    for (const FidoAddress& from : {kSysop, kSysopPoint}) {
        SCOPED_TRACE(from.point);
        std::string packet;
        std::string why;
        ASSERT_EQ(pktBuild(fileFixRequest(from), packet, why), PacketMade);
        ASSERT_EQ(toss(packet, from, "OTHERPW"), 0);
        EXPECT_EQ(refused(), std::vector<std::string>{"0000abcd.pkt.bad"});
        EXPECT_TRUE(netmail().empty());
        EXPECT_NE(log().find("Wrong password"), std::string::npos) << log();
    }
}

}  // namespace
}  // namespace packettest
