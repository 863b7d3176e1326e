// A real tosser reads our packets: Debian's crashmail tosses them into a
// *.msg netmail area, where the test reads back what it stored. Skipped
// where crashmail is not installed.
//
// crashmail exits 0 whatever it refused; a refused packet is renamed to
// *.bad in the inbound, and its log says why.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "child_process.h"
#include "core/mailer/netmail_queue.h"
#include "core/text/str.h"
#include "packet_support.h"

namespace packettest {
namespace {

namespace fs = std::filesystem;

// One message as crashmail stored it: the FTS-0001 stored message.
struct StoredMessage {
    std::string from, to, subject, date, text;
    unsigned origNet = 0, origNode = 0, destNet = 0, destNode = 0;
};

std::string cString(const std::string& bytes, std::size_t at, std::size_t room) {
    const std::string field = bytes.substr(at, room);
    return field.substr(0, field.find('\0'));
}

StoredMessage readStored(const fs::path& file) {
    const std::string b = gentest::readBytes(file);
    StoredMessage m;
    if (b.size() < 190) return m;
    m.from = cString(b, 0, 36);
    m.to = cString(b, 36, 36);
    m.subject = cString(b, 72, 72);
    m.date = cString(b, 144, 20);
    m.destNode = wordAt(b, 166);
    m.origNode = wordAt(b, 168);
    m.origNet = wordAt(b, 172);
    m.destNet = wordAt(b, 174);
    m.text = b.substr(190, b.find('\0', 190) - 190);
    return m;
}

std::string crashmailPath() {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const fs::path candidate = fs::path(dirs.substr(0, colon)) / "crashmail";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return {};
}

// A hub at 2:2448/100 (and its point .5) with one netmail area, and the
// sysop's system as its one link. Without routes, crashmail puts a netmail
// into the netmail area only when its INTL and TOPT lines address one of the
// hub's AKAs; anything else goes to BAD as lost.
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

    // Tosses `packet` into empty areas, with a node line for `link` that
    // asks for `linkPassword`; answers crashmail's exit code.
    int toss(const std::string& packet, const FidoAddress& link, const std::string& linkPassword) {
        fs::remove(dir_ / "crashmail.log");
        for (const char* sub : {"in", "out", "tmp", "netmail", "bad"}) {
            fs::remove_all(dir_ / sub);
            fs::create_directories(dir_ / sub);
        }
        std::string prefs = R"(SYSOP "Hub Sysop"
LOGFILE "@/crashmail.log"
LOGLEVEL 6
DUPEFILE "@/dupes" 200
DUPEMODE IGNORE
DEFAULTZONE 2
INBOUND "@/in"
OUTBOUND "@/out"
TEMPDIR "@/tmp"
CREATEPKTDIR "@/tmp"
PACKETDIR "@/out"
STATSFILE "@/stats"
AKA 2:2448/100
AKA 2:2448/100.5
NETMAIL "NETMAIL" 2:2448/100 MSG "@/netmail"
AREA "BAD" 2:2448/100 MSG "@/bad"
)";
        const std::string dir = dir_.string();
        for (std::size_t at = prefs.find('@'); at != std::string::npos;
             at = prefs.find('@', at + dir.size()))
            prefs.replace(at, 1, dir);
        prefs += strPrintf("NODE %d:%d/%d.%d \"\" \"%s\"\n", link.zone, link.net, link.node,
                           link.point, linkPassword.c_str());
        gentest::writeBytes(dir_ / "crashmail.prefs", prefs);
        gentest::writeBytes(dir_ / "in" / "0000abcd.pkt", packet);
        const std::string prefsPath = (dir_ / "crashmail.prefs").string();
        const std::string output = (dir_ / "crashmail.out").string();
        return exitCodeInChild([&] {
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0) return 126;
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::execl(crashmail_.c_str(), "crashmail", "SETTINGS", prefsPath.c_str(), "TOSS",
                    static_cast<char*>(nullptr));
            return 127;
        });
    }

    // The stored netmails in message number order.
    std::vector<StoredMessage> netmail() const {
        std::vector<std::pair<int, fs::path>> files;
        for (const auto& entry : fs::directory_iterator(dir_ / "netmail")) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".msg")
                files.emplace_back(std::atoi(name.c_str()), entry.path());
        }
        std::sort(files.begin(), files.end());
        std::vector<StoredMessage> messages;
        for (const auto& file : files) messages.push_back(readStored(file.second));
        return messages;
    }

    // Packets crashmail refused, and what it logged.
    std::vector<std::string> refused() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ / "in"))
            if (entry.path().extension() == ".bad") names.push_back(entry.path().filename());
        return names;
    }
    std::string log() const { return gentest::readBytes(dir_ / "crashmail.log"); }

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
        ASSERT_EQ(pktBuild(fileFixRequest(c.from, c.to), packet), PacketMade);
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
    ASSERT_EQ(pktBuild(r, packet), PacketMade);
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
    ASSERT_EQ(pktBuild(first, packet), PacketMade);
    NetmailRequest second = fileFixRequest();
    second.msgidSerial += 1;
    ASSERT_EQ(pktAppend(second, packet), PacketMade);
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
    ASSERT_EQ(pktBuild(first, waiting), PacketMade);
    gentest::writeBytes(outbound / "09900064.out", waiting);

    const NetmailRequest request = fileFixRequest();
    NetmailQueueReport report;
    ASSERT_EQ(netmailQueue({.outbound = outbound.string(), .message = request}, &report), BsoQueued)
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
        ASSERT_EQ(pktBuild(fileFixRequest(from), packet), PacketMade);
        ASSERT_EQ(toss(packet, from, "OTHERPW"), 0);
        EXPECT_EQ(refused(), std::vector<std::string>{"0000abcd.pkt.bad"});
        EXPECT_TRUE(netmail().empty());
        EXPECT_NE(log().find("Wrong password"), std::string::npos) << log();
    }
}

}  // namespace
}  // namespace packettest
