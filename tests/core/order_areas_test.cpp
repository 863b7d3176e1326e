// "qelinfo order-areas": the FileFix request in the uplink's netmail packet,
// the AreaOrdered record that follows it, and the failures that leave both
// as they were.

#ifndef _WIN32
#include <unistd.h>
#endif
#include <map>

#include "batch_run.h"
#include "child_process.h"
#include "core/areas/catalogue.h"
#include "core/batch/batch.h"
#include "core/mailer/netmail_queue.h"
#include "core/mailer/packet.h"
#include "core/text/str.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

const char kCatalogue[] =
    "QEL.INFO     QEL  INFO   Informationen\r\n"
    "QEL.NEWS     QEL  NEWS   Nachrichten\r\n"
    "QEL.UTIL     QEL  UTIL   Werkzeuge\r\n";

// The settings an order needs; the own address comes from TicTo, as in a
// file written before OwnAddress existed.
std::string settings(const std::string& outbound, const std::string& links) {
    return "TicOrigin     2:2448/12\r\n" + links +
           "TicTo         2:2448/12 Test Sysop\r\n"
           "Outbound      " +
           outbound +
           "\r\n"
           "Uplink        2:2448/100\r\n"
           "FilefixPassword FFSECRET\r\n"
           "PacketPassword PKTPW\r\n";
}

class OrderAreasTest : public TempWorld {
  public:
    void SetUp() override {
        TempWorld::SetUp();
        fs::create_directories(root_ / "outb");
        writeBytes(root_ / "QelAreas.DAT", kCatalogue);
    }
    // "qelinfo order-areas ARGS...", the pauses for the busy flag not waited.
    BatchRun order(std::vector<std::string> args = {}) {
        args.insert(args.begin(), "order-areas");
        return runArgs(args, {.mailerPause = [](std::chrono::milliseconds) {}});
    }
    std::string outb() const { return (root_ / "outb").string(); }
    fs::path packet() const { return root_ / "outb" / "09900064.out"; }
    std::string config() const { return readBytes(root_ / "VuzEduv.CFG"); }

    // Compares with tests/data/packet/<name>; QEL_UPDATE_GOLDEN=1 rewrites it.
    void expectGolden(const std::string& name, const std::string& actual) {
        const fs::path file = fs::path(QEL_TEST_DATA) / "packet" / name;
        const char* update = std::getenv("QEL_UPDATE_GOLDEN");
        if (update && std::string_view(update) == "1") writeBytes(file, actual);
        ASSERT_TRUE(fs::exists(file)) << file;
        expectSameBytes(name, readBytes(file), actual);
    }
};

// The message text of a packet holding one message: from the first kludge
// to the message's zero byte.
std::string textOf(const std::string& packet) {
    const std::size_t start = packet.find("\001INTL");
    return packet.substr(start, packet.find('\0', start) - start);
}

// A netmail the sysop's tosser queued for the uplink, as a packet.
std::string tosserPacket() {
    NetmailRequest tosser;
    tosser.from = {2, 2448, 12, 0};
    tosser.to = {2, 2448, 100, 0};
    tosser.fromName = "Test Sysop";
    tosser.toName = "Hub Sysop";
    tosser.subject = "Hallo";
    tosser.lines = {"Gruss"};
    tosser.time = kFixedTime - 60;
    std::string packet;
    std::string why;
    EXPECT_EQ(pktBuild(tosser, packet, why), PacketMade);
    return packet;
}

TEST_F(OrderAreasTest, FirstOrderTellsAllLaterOnesTheChanges) {
    writeBytes(root_ / "VuzEduv.CFG", settings(outb(), "AreaLink      QEL.INFO\r\n"));

    // The first: the whole state, the record follows it.
    BatchRun run = order();
    ASSERT_EQ(run.code, BatchOk) << run.err;
    EXPECT_EQ(run.out, "An FileFix, 2:2448/100, neues Paket: " + packet().string() +
                           "\n  +QEL.INFO\n  -QEL.NEWS\n  -QEL.UTIL\n");
    EXPECT_EQ(run.err, "");
    expectGolden("order_first/09900064.out", readBytes(packet()));
    EXPECT_TRUE(endsWith(config(), crlf("AreaOrdered   QEL.INFO\n\n"
                                        ";********************** End of File "
                                        "**********************\n")));
    // The robot's password: for the sysop's account alone.
    if (fileAccessShown()) {
        EXPECT_EQ(fileAccessOf(packet()), "owner only");
    }

    // The mailer has sent it; the sysop marks NEWS and drops INFO.
    fs::remove(packet());
    std::string cfg = config();
    cfg.replace(cfg.find("AreaLink      QEL.INFO"), 22, "AreaLink      QEL.NEWS");
    writeBytes(root_ / "VuzEduv.CFG", cfg);
    run = order();
    ASSERT_EQ(run.code, BatchOk) << run.err;
    expectGolden("order_later/09900064.out", readBytes(packet()));
    EXPECT_TRUE(textOf(readBytes(packet())).ends_with("\r-QEL.INFO\r+QEL.NEWS\r"));
    EXPECT_NE(config().find("AreaOrdered   QEL.NEWS\r\n"), std::string::npos);
    EXPECT_EQ(config().find("AreaOrdered   QEL.INFO"), std::string::npos);

    // Nothing changed since: nothing written, and said so.
    fs::remove(packet());
    cfg = config();
    run = order();
    EXPECT_EQ(run.code, BatchOk);
    EXPECT_EQ(run.out, "Nichts zu bestellen: der Uplink 2:2448/100 kennt den Stand schon.\n");
    EXPECT_FALSE(fs::exists(packet()));
    EXPECT_EQ(config(), cfg);

    // --all tells the whole state again.
    run = order({"--all"});
    ASSERT_EQ(run.code, BatchOk) << run.err;
    EXPECT_TRUE(textOf(readBytes(packet())).ends_with("-QEL.INFO\r+QEL.NEWS\r-QEL.UTIL\r"));
    // The passwords never reach the terminal.
    EXPECT_EQ(run.out.find("FFSECRET"), std::string::npos);
    EXPECT_EQ(run.out.find("PKTPW"), std::string::npos);
}

// Netmail the sysop's tosser queued stays byte for byte; the request takes
// the terminator's place.
TEST_F(OrderAreasTest, JoinsTheWaitingPacket) {
    writeBytes(root_ / "VuzEduv.CFG", settings(outb(), "AreaLink      QEL.UTIL\r\n"));
    const std::string waiting = tosserPacket();
    writeBytes(packet(), waiting);
#ifndef _WIN32
    // As a tosser sharing the outbound with the mailer's group leaves it
    // (on Windows the packet keeps its own entries, which Wine does not
    // keep: not compared there).
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::group_write |
                             fs::perms::others_read;
    fs::permissions(packet(), shared);
#endif

    const BatchRun run = order();
    ASSERT_EQ(run.code, BatchOk) << run.err;
    EXPECT_TRUE(
        run.out.starts_with("An FileFix, 2:2448/100, an wartendes Paket angeh\xC3\xA4ngt: "))
        << run.out;
    // The mailer's group that could read the waiting packet can read it
    // still; others no longer read the robot's password.
#ifndef _WIN32
    EXPECT_EQ(fs::status(packet()).permissions() & fs::perms::all, shared & ~fs::perms::others_all);
#endif
    const std::string joined = readBytes(packet());
    EXPECT_EQ(joined.substr(0, waiting.size() - 2), waiting.substr(0, waiting.size() - 2));
    EXPECT_TRUE(joined.ends_with("-QEL.INFO\r-QEL.NEWS\r+QEL.UTIL\r" + std::string(3, '\0')));
    EXPECT_NE(joined.find(std::string("FileFix\0Test Sysop\0FFSECRET\0", 28)), std::string::npos);
}

// Whatever stops the order leaves the waiting packet and the record exactly
// as they were, and says why.
TEST_F(OrderAreasTest, FailuresLeavePacketAndRecordWhole) {
    struct Case {
        const char* trace;
        std::string extra;    // lines added to the settings
        std::string waiting;  // the waiting packet; empty: none; "/": a directory
        bool busy;
        int code;
        std::string err;  // the start of stderr
    };
    std::string damaged = tosserPacket();
    damaged.pop_back();  // the terminator cut short
    const std::string ordered = "AreaOrdered   QEL.NEWS\r\n";
    const Case cases[] = {
        {"busy flag held", ordered, "", true, BatchNotWritten,
         "qelinfo: Nichts bestellt: Der Mailer ist gerade mit 2:2448/100 besch"},
        {"damaged waiting packet", ordered, damaged, false, BatchNotWritten,
         "qelinfo: Nichts bestellt: Das wartende Paket '" + packet().string() +
             "' bleibt, wie es ist: Das Paket endet ohne Endmarke.\n"},
        {"no outbound", ordered + "Outbound D:\\Binkley\\Outbound\r\n", "", false, BatchNotWritten,
         "qelinfo: Nichts bestellt: Das Outbound-Verzeichnis 'D:\\Binkley\\Outbound' gibt es "
         "nicht.\n"},
        {"a directory where the packet goes", ordered, "/", false, BatchNotWritten,
         "qelinfo: Nichts bestellt: Das wartende Paket '" + packet().string() +
             "' kann nicht gelesen oder ergänzt werden ("},
        {"settings missing", ordered + "Uplink 2:2448\r\nFilefixPassword\r\n", "", false,
         BatchInputMissing,
         "qelinfo: In VuzEduv.CFG fehlt oder ist keine FidoNet-Adresse: Uplink, "
         "FilefixPassword; nichts bestellt.\n"},
        {"own address missing", ordered + "TicTo Test Sysop\r\n", "", false, BatchInputMissing,
         "qelinfo: In VuzEduv.CFG fehlt oder ist keine FidoNet-Adresse: OwnAddress (oder "
         "TicTo); nichts bestellt.\n"},
        {"settings with problems", ordered + "Bogus 1\r\n", "", false, BatchNotWritten,
         "qelinfo: Warnung: 1 Fehler in 'VuzEduv.CFG'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        fs::remove_all(root_ / "outb");
        fs::create_directories(root_ / "outb");
        const std::string cfg = settings(outb(), "AreaLink      QEL.INFO\r\n") + c.extra;
        writeBytes(root_ / "VuzEduv.CFG", cfg);
        if (c.waiting == "/")
            fs::create_directory(packet());
        else if (!c.waiting.empty())
            writeBytes(packet(), c.waiting);
        if (c.busy) writeBytes(root_ / "outb" / "09900064.bsy", "1\n");
        const BatchRun run = order();
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(run.err.find("FFSECRET"), std::string::npos);
        EXPECT_EQ(config(), cfg);
        std::map<std::string, std::string> expected;
        if (!c.waiting.empty())
            expected["09900064.out" + std::string(c.waiting == "/" ? "/" : "")] =
                c.waiting == "/" ? "" : c.waiting;
        if (c.busy) expected["09900064.bsy"] = "1\n";
        EXPECT_EQ(readTree(root_ / "outb"), expected);
    }
}

// A catalogue that was not read whole looks as if the areas it lost had
// left the network: the order would cancel them while the sysop still links
// them. It is refused, and the outbound and VuzEduv.CFG stay byte for byte.
TEST_F(OrderAreasTest, RefusesACatalogueNotReadWhole) {
    struct Case {
        const char* trace;
        std::string catalogue;  // QEL.UTIL, linked and ordered, is lost in each
        int code;
        std::string err;
    };
    std::string full;
    for (int i = 0; i < kAreaSlots; ++i) full += strPrintf("QEL.A%03d QEL A Area\r\n", i);
    const std::string warning = "qelinfo: Warnung: 1 Fehler in 'QelAreas.DAT', der erste in Zeile ";
    const std::string refused =
        "qelinfo: Nichts bestellt: QelAreas.DAT ist nicht fehlerfrei gelesen (1 Fehler, der erste "
        "in Zeile ";
    const std::string rest =
        "; siehe QelAreas.LOG), und Areas, die dabei fehlen, w\xC3\xBCrden abbestellt.\n";
    const std::string firstTwo =
        "QEL.INFO     QEL  INFO   Informationen\r\n"
        "QEL.NEWS     QEL  NEWS   Nachrichten\r\n";
    const Case cases[] = {
        {"a damaged line", firstTwo + "QEL.UTIL\r\n", BatchNotWritten,
         warning + "3 (siehe QelAreas.LOG).\n" + refused + "3" + rest},
        {"past the area limit", full + "QEL.UTIL     QEL  UTIL   Werkzeuge\r\n", BatchNotWritten,
         warning + "513 (siehe QelAreas.LOG).\n" + refused + "513" + rest},
        {"a NUL byte ends the reading", firstTwo + std::string(1, '\0') + kCatalogue,
         BatchNotWritten, warning + "3 (siehe QelAreas.LOG).\n" + refused + "3" + rest},
        {"empty", "", BatchInputMissing, "qelinfo: 'QelAreas.DAT' ist leer.\n"},
    };
    const std::string cfg = settings(outb(), "AreaLink      QEL.UTIL\r\n") +
                            "AreaOrdered   QEL.INFO\r\n"
                            "AreaOrdered   QEL.UTIL\r\n";
    const std::string waiting = tosserPacket();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        writeBytes(root_ / "QelAreas.DAT", c.catalogue);
        writeBytes(root_ / "VuzEduv.CFG", cfg);
        writeBytes(packet(), waiting);
        const auto before = readTree(root_ / "outb");
        const BatchRun run = order();
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(readTree(root_ / "outb"), before);
        EXPECT_EQ(config(), cfg);
    }
}

// A packet that cannot be written whole (a full disk; here a file-size
// limit, which holds for root too) leaves the outbound and the record as
// they were: no half packet, no temporary, the busy flag given back.
TEST_F(OrderAreasTest, FullDiskLeavesPacketAndRecordWhole) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    const std::string cfg = settings(outb(), "AreaLink      QEL.INFO\r\n");
    writeBytes(root_ / "VuzEduv.CFG", cfg);
    const std::string waiting = tosserPacket();
    for (const bool joining : {false, true}) {
        SCOPED_TRACE(joining ? "joining a waiting packet" : "a new packet");
        fs::remove_all(root_ / "outb");
        fs::create_directories(root_ / "outb");
        if (joining) writeBytes(packet(), waiting);
        const auto before = readTree(root_ / "outb");
        // Room for the waiting packet, not for the request besides.
        const rlim_t limit = joining ? waiting.size() + 20 : 100;
        const ChildOutput run = outputWithSizeLimit(limit, [](std::FILE* out, std::FILE* err) {
            ::alarm(60);  // a run that hangs ends, and fails the test
            std::string args[] = {"qelinfo", "order-areas"};
            char* argv[] = {args[0].data(), args[1].data(), nullptr};
            return batchMain(2, argv, out, err);
        });
        EXPECT_EQ(run.code, BatchNotWritten);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("qelinfo: Nichts bestellt: Das Paket '" +
                                        packet().string() + "' kann nicht geschrieben werden ("))
            << run.err;
        EXPECT_EQ(run.err.find("FFSECRET"), std::string::npos);
        EXPECT_EQ(readTree(root_ / "outb"), before);
        EXPECT_EQ(config(), cfg);
    }
#endif
}

TEST_F(OrderAreasTest, UsageAndAPointUplink) {
    EXPECT_EQ(order({"--bogus"}).code, BatchUsage);
    EXPECT_EQ(order({"--all", "--all"}).code, BatchUsage);

    // A point's packet lies in its boss's point directory; OwnAddress wins
    // over TicTo.
    writeBytes(root_ / "VuzEduv.CFG", settings(outb(), "AreaLink      QEL.INFO\r\n") +
                                          "Uplink 2:2448/100.5\r\nOwnAddress 2:2448/12.1\r\n");
    const BatchRun run = order();
    ASSERT_EQ(run.code, BatchOk) << run.err;
    const std::string bytes = readBytes(root_ / "outb" / "09900064.pnt" / "00000005.out");
    EXPECT_NE(bytes.find("\001FMPT 1\r\001TOPT 5\r\001MSGID: 2:2448/12.1 "), std::string::npos);
    EXPECT_FALSE(fs::exists(root_ / "outb" / "09900064.pnt" / "00000005.bsy"));
}

// A catalogue tag the robot would read as a pattern or a command is named
// on stderr; a recorded tag with a control byte (the catalogue never gives
// one) is not cancelled; the rest goes.
TEST_F(OrderAreasTest, LeavesOutWhatMustNotReachTheRobot) {
    writeBytes(root_ / "QelAreas.DAT", std::string(kCatalogue) +
                                           "QEL.*        QEL  ALL    Alle\r\n"
                                           "--QEL.OLD    QEL  OLD    Alt\r\n"
                                           "%LIST        QEL  LIST   Liste\r\n");
    writeBytes(root_ / "VuzEduv.CFG", settings(outb(), "AreaLink      QEL.INFO\r\n") +
                                          "AreaOrdered   QEL.INFO\r\n"
                                          "AreaOrdered   OLD.\x1A\r\n"
                                          "AreaOrdered   OLD.AREA\r\n");
    const BatchRun run = order();
    ASSERT_EQ(run.code, BatchOk) << run.err;
    EXPECT_EQ(run.err,
              "qelinfo: Area ausgelassen, der Robot läse ihren Namen als Muster: QEL.*\n"
              "qelinfo: Area ausgelassen, ihr Name ergäbe eine Trennlinie (---), nach der der "
              "Robot nicht weiterliest: --QEL.OLD\n"
              "qelinfo: Area ausgelassen, der Robot läse ihren Namen als Befehl: %LIST\n");
    const std::string text = textOf(readBytes(packet()));
    EXPECT_TRUE(text.ends_with(QEL_VERSION "\r-OLD.AREA\r")) << text;
    EXPECT_EQ(text.find("QEL.OLD"), std::string::npos) << text;
    EXPECT_EQ(text.find("%LIST"), std::string::npos) << text;
    EXPECT_EQ(text.find("OLD.\x1A"), std::string::npos);
}

}  // namespace
}  // namespace gentest
