// "qelinfo update" as the husky ticker's hook calls it: a new catalogue
// arrives in the info area's directory, the ticker runs
//   qelinfo --dir SYSOPDIR update
// with the file's full path appended, and one run brings the links, every
// output written before, the order at the uplink and the acknowledgement in
// line. A catalogue that cannot serve changes nothing.

#ifndef _WIN32
#include <unistd.h>
#endif
#include "batch_run.h"
#include "crashmail_hub.h"
#include "gen_test_support.h"

namespace gentest {
namespace {

const char kOld[] =
    "; QelAreas.DAT - Area-Katalog des QEL Net\r\n"
    "; Stand: 04.12.1994\r\n"
    "QEL.INFO       QEL  Info      Informationen\r\n"
    "QEL.NEWS       QEL  News      Nachrichten\r\n"
    "QEL.UTIL       QEL  Util      Werkzeuge\r\n";

const char kNew[] =
    "; QelAreas.DAT - Area-Katalog des QEL Net\r\n"
    "; Stand: 11.12.1994\r\n"
    "QEL.INFO       QEL  Info      Informationen zum Netz\r\n"
    "QEL.UTIL       QEL  Util      Werkzeuge\r\n"
    "QEL.OS2.TOOLS  OS2  OS2Tools  Werkzeuge f\x81r OS/2\r\n"
    "QEL.DOS.GAMES  DOS  DosGames  Spiele\r\n";

// The sysop's settings: three outputs written before, an AutoLink pattern,
// the uplink and the record of the last order. `extra` follows.
std::string settings(const std::string& outbound, const std::string& extra = {}) {
    return "MaximusCtl    D:\\QelAreas.CTL\r\n"
           "JunkTickCfg   D:\\fileareas\r\n"
           "AreasPath     D:\\Files\r\n"
           "UploadPath    D:\\Files\r\n"
           "TicOrigin     2:2448/12\r\n"
           "AreaLink      QEL.INFO\r\n"
           "AreaLink      QEL.NEWS\r\n"
           "TicTo         2:2448/12 Test Sysop\r\n"
           "Outbound      " +
           outbound +
           "\r\n"
           "FileboneList  D:\\FILEBONE.NA\r\n"
           "Uplink        2:2448/100\r\n"
           "FilefixPassword FFSECRET\r\n"
           "PacketPassword PKTPW\r\n"
           "AreaOrdered   QEL.INFO\r\n"
           "AreaOrdered   QEL.NEWS\r\n"
           "AutoLink      QEL.OS2.*\r\n"
           "UpdateOutput  maximus\r\n"
           "UpdateOutput  fidoconfig\r\n"
           "UpdateOutput  filebone\r\n" +
           extra;
}

// An archive of tests/data/update/zip.
fs::path zipFixture(const std::string& name) {
    return fs::path(QEL_TEST_DATA) / "update" / "zip" / name;
}

class UpdateTest : public TempWorld {
  public:
    void SetUp() override {
        TempWorld::SetUp();
        sysop_ = root_ / "sysop";
        fs::create_directories(sysop_);
        fs::create_directories(root_ / "outb");
        writeBytes(sysop_ / "QelAreas.DAT", kOld);
        writeBytes(sysop_ / "QelAreas.ACK", kOld);
    }
    // The ticker's hook: "qelinfo --dir SYSOPDIR update [ARGS...]", run
    // from elsewhere, the busy flag's pauses not waited.
    BatchRun hook(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dir", sysop_.string(), "update"});
        const fs::path elsewhere = fs::current_path();
        BatchRun run = runArgs(args, {.mailerPause = [](std::chrono::milliseconds) {}});
        EXPECT_EQ(fs::current_path(), elsewhere);  // the caller's directory is back
        return run;
    }
    std::string outb() const { return (root_ / "outb").string(); }
    fs::path packet() const { return root_ / "outb" / "09900064.out"; }
    // Every file of the sysop's directory, the drives and the outbound.
    std::map<std::string, std::string> everything() const { return readTree(root_); }

    fs::path sysop_;
};

// The order as crashmail, the uplink's tosser, reads it back.
void expectTossedOrder(const std::string& packet, const std::string& lines) {
#ifdef _WIN32
    (void)packet;
    (void)lines;
    GTEST_LOG_(INFO) << "crashmail is a Linux program: the packet is not tossed on Windows";
#else
    const std::string crashmail = packettest::crashmailPath();
    if (crashmail.empty()) {
        GTEST_LOG_(INFO) << "crashmail is not installed: the packet is not tossed";
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "qelinfo-crashmail-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    packettest::CrashmailHub hub(pattern, crashmail);
    EXPECT_EQ(hub.toss(packet, packettest::kSysop, "PKTPW"), 0);
    const auto stored = hub.netmail();
    EXPECT_EQ(stored.size(), 1u) << hub.log();
    if (stored.size() == 1) {
        EXPECT_EQ(stored[0].to, "FileFix");
        EXPECT_EQ(stored[0].subject, "FFSECRET");
        EXPECT_TRUE(stored[0].text.ends_with(lines)) << visible(stored[0].text);
    }
    fs::remove_all(pattern);
#endif
}

TEST_F(UpdateTest, TheTickersHookBringsEverythingInLine) {
    writeBytes(sysop_ / "VuzEduv.CFG", settings(outb(), "UpdateOrder   Yes\r\n"));
    // As the ticker leaves it: in the info area's directory, in capitals.
    const fs::path arrived = root_ / "fileareas" / "qel.info" / "QELAREAS.DAT";
    writeBytes(arrived, kNew);

    BatchRun run = hook({arrived.string()});
    ASSERT_EQ(run.code, BatchOk) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Katalog Stand: 11.12.1994 (zuletzt best\xC3\xA4tigt: Stand: 04.12.1994)\n"
              "Neu: QEL.OS2.TOOLS (Gruppe OS2, Kurzname OS2Tools): Werkzeuge f\xC3\xBCr OS/2\n"
              "Neu: QEL.DOS.GAMES (Gruppe DOS, Kurzname DosGames): Spiele\n"
              "Entfallen: QEL.NEWS (markiert, beim Uplink bestellt): Nachrichten\n"
              "Ge\xC3\xA4ndert: QEL.INFO: Beschreibung 'Informationen' -> 'Informationen zum "
              "Netz'\n"
              "Markiert: QEL.OS2.TOOLS (AutoLink QEL.OS2.*)\n"
              "Nicht mehr markiert: QEL.NEWS\n"
              "D:\\QelAreas.CTL: 2 Areas geschrieben, 2 neue FILES.BBS\n"
              "D:\\fileareas: 2 Areas geschrieben, 0 neue FILES.BBS\n"
              "D:\\FILEBONE.NA: 2 Areas geschrieben, 0 neue FILES.BBS\n"
              "An FileFix, 2:2448/100, neues Paket: " +
                  packet().string() + "\n  +QEL.OS2.TOOLS\n  -QEL.NEWS\n");

    // The catalogue taken and acknowledged, byte for byte.
    EXPECT_EQ(readBytes(sysop_ / "QelAreas.DAT"), kNew);
    EXPECT_EQ(readBytes(sysop_ / "QelAreas.ACK"), kNew);
    // The marks and the record, after the settings written before.
    EXPECT_TRUE(endsWith(readBytes(sysop_ / "VuzEduv.CFG"),
                         crlf("AreaLink      QEL.INFO\n"
                              "AreaLink      QEL.OS2.TOOLS\n"
                              "\n"
                              "TicTo         2:2448/12 Test Sysop\n"
                              "Outbound      " +
                              outb() +
                              "\n"
                              "FileboneList  D:\\FILEBONE.NA\n"
                              "Uplink        2:2448/100\n"
                              "FilefixPassword FFSECRET\n"
                              "PacketPassword PKTPW\n"
                              "AreaOrdered   QEL.INFO\n"
                              "AreaOrdered   QEL.OS2.TOOLS\n"
                              "AutoLink      QEL.OS2.*\n"
                              "UpdateOutput  maximus\n"
                              "UpdateOutput  fidoconfig\n"
                              "UpdateOutput  filebone\n"
                              "UpdateOrder   Yes\n"
                              "\n"
                              ";********************** End of File **********************\n")));
    // Every output as "generate" writes it from the same files.
    expectTreeMatchesGolden(drives_, "update/ticker_hook");
    const auto written = readTree(drives_);
    clearDrives();
    for (const char* format : {"maximus", "fidoconfig", "filebone"})
        EXPECT_EQ(runArgs({"--dir", sysop_.string(), "generate", format}).code, BatchOk);
    EXPECT_EQ(readTree(drives_), written);
    expectTossedOrder(readBytes(packet()), "\r+QEL.OS2.TOOLS\r-QEL.NEWS\r");

    // The same file again: nothing to tell, nothing written.
    const auto before = everything();
    run = hook({arrived.string()});
    EXPECT_EQ(run.code, BatchOk);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(everything(), before);
}

// A packed catalogue, named relative to where qelinfo was called, and the
// order asked for on the command line.
TEST_F(UpdateTest, TakesTheCatalogueOutOfAZipArchive) {
    writeBytes(sysop_ / "VuzEduv.CFG", settings(outb()));
    // kNew as qel/qelareas.dat, deflated, beside a README (made by
    // tests/data/update/zip/make_archives.py).
    fs::create_directories(root_ / "in");
    fs::copy_file(zipFixture("catalogue.zip"), root_ / "in" / "QELAREAS.ZIP");

    const BatchRun run = hook({"--order", "in/QELAREAS.ZIP"});
    ASSERT_EQ(run.code, BatchOk) << run.err;
    EXPECT_EQ(readBytes(sysop_ / "QelAreas.DAT"), kNew);
    EXPECT_EQ(readBytes(sysop_ / "QelAreas.ACK"), kNew);
    expectTreeMatchesGolden(drives_, "update/ticker_hook");
    EXPECT_NE(readBytes(sysop_ / "VuzEduv.CFG").find("AreaOrdered   QEL.OS2.TOOLS\r\n"),
              std::string::npos);
    expectTossedOrder(readBytes(packet()), "\r+QEL.OS2.TOOLS\r-QEL.NEWS\r");
}

// FILE as the shell gives it, UTF-8: a name of code page 437's letters is
// taken; one with a letter the code page lacks cannot be named in the
// system's form and is refused as such, with the sysop's files as they were.
TEST_F(UpdateTest, AFileNamedWithLettersBeyondAscii) {
    // The test's own files by their UTF-8 names (on Windows a narrow path
    // would be taken in the ANSI code page).
    const auto utf8Path = [](const std::string& name) {
#if defined(__cpp_char8_t)
        return fs::path(std::u8string(name.begin(), name.end()));
#else
        return fs::u8path(name);  // C++17, where it is not yet deprecated
#endif
    };
    writeBytes(sysop_ / "VuzEduv.CFG", settings(outb()));
    const std::string dir = (root_ / "in").string() + "/Eing\xC3\xA4nge";  // "Eingänge"
    const std::string taken = dir + "/K\xC3\xA4talog.DAT";                 // "Kätalog.DAT"
    fs::create_directories(utf8Path(dir));
    writeBytes(utf8Path(taken), kNew);
    const BatchRun run = hook({taken});
    ASSERT_EQ(run.code, BatchOk) << run.err;
    EXPECT_EQ(readBytes(sysop_ / "QelAreas.DAT"), kNew);
    EXPECT_EQ(readBytes(sysop_ / "QelAreas.ACK"), kNew);

    const std::string beyond = dir + "/Katalog-\xC5\x82.DAT";  // "ł" is not in code page 437
    writeBytes(utf8Path(beyond), kOld);
    const std::string settingsBefore = readBytes(sysop_ / "VuzEduv.CFG");
    const BatchRun refused = hook({beyond});
    EXPECT_EQ(refused.code, BatchInputMissing);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "qelinfo: '" + beyond +
                               "' kann nicht ge\xC3\xB6"
                               "ffnet werden: der Name hat ein Zeichen au\xC3\x9F"
                               "erhalb der Codepage 437; nichts ge\xC3\xA4ndert.\n");
    EXPECT_EQ(readBytes(sysop_ / "QelAreas.DAT"), kNew);
    EXPECT_EQ(readBytes(sysop_ / "QelAreas.ACK"), kNew);
    EXPECT_EQ(readBytes(sysop_ / "VuzEduv.CFG"), settingsBefore);
}

// A file that cannot serve as the catalogue is refused with the reason, and
// every file stays as it was.
TEST_F(UpdateTest, ARefusedCatalogueChangesNothing) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string bytes;  // FILE's bytes; a name ending in .zip is packed first
        const char* file;
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "QELAREAS.DAT", "ist leer"},
        {"not a catalogue", "Hallo Sysop,\r\nhier die Liste.\r\n", "QELAREAS.DAT",
         "ist kein fehlerfreier Katalog: 2 Fehler, der erste in Zeile 1 (siehe QelAreas.LOG)"},
        {"no area", "; Stand: 11.12.1994\r\n", "QELAREAS.DAT", "enth\xC3\xA4lt keine Area"},
        {"stops early", "QEL.INFO QEL Info Info\r\n\0QEL.NEWS QEL News News\r\n"s, "QELAREAS.DAT",
         "endet vorzeitig: ein Nullbyte in Zeile 2, der Rest w\xC3\xA4re ungelesen"},
        {"archive without a catalogue", "other", "QELAREAS.ZIP",
         "das ZIP-Archiv enth\xC3\xA4lt keine QelAreas.DAT"},
        {"archive with two", "two", "QELAREAS.ZIP",
         "das ZIP-Archiv enth\xC3\xA4lt mehr als eine QelAreas.DAT"},
        {"archive cut short", "cut", "QELAREAS.ZIP", "ist kein lesbares ZIP-Archiv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        fs::create_directories(root_ / "outb");
        writeBytes(sysop_ / "QelAreas.DAT", kOld);
        writeBytes(sysop_ / "QelAreas.ACK", kOld);
        writeBytes(sysop_ / "VuzEduv.CFG", settings(outb(), "UpdateOrder   Yes\r\n"));
        const fs::path file = root_ / "in" / c.file;
        if (std::string_view(c.file).ends_with(".ZIP")) {
            // c.bytes names the archive: without the catalogue, with two, cut short.
            fs::create_directories(file.parent_path());
            fs::copy_file(zipFixture(c.bytes + ".zip"), file);
        } else {
            writeBytes(file, c.bytes);
        }
        const auto before = everything();
        const BatchRun run = hook({file.string()});
        EXPECT_EQ(run.code, BatchInputMissing);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "qelinfo: '" + file.string() + "' abgelehnt: " + c.why +
                               "; nichts ge\xC3\xA4ndert.\n");
        // The log may have learnt why; nothing else changed.
        auto after = everything();
        after.erase("QelAreas.LOG");
        after.erase("sysop/QelAreas.LOG");
        EXPECT_EQ(after, before);
    }
}

// An output that cannot be written is said, the others are written, and
// nothing is acknowledged or ordered: the next run does it all again. Also
// where nothing was acknowledged yet (settings from before QelAreas.ACK):
// the catalogue replaced was the one compared with, and stays so.
TEST_F(UpdateTest, AFailedOutputKeepsTheAcknowledgement) {
    struct Case {
        const char* name;
        bool acknowledged;  // QelAreas.ACK kept before the run
    };
    const Case cases[] = {{"acknowledged before", true}, {"nothing acknowledged yet", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        fs::create_directories(root_ / "outb");
        writeBytes(sysop_ / "QelAreas.DAT", kOld);
        if (c.acknowledged) writeBytes(sysop_ / "QelAreas.ACK", kOld);
        const std::string config =
            settings(outb(), "UpdateOrder   Yes\r\nMaximusCtl    D:\\Blocked\\QelAreas.CTL\r\n");
        writeBytes(sysop_ / "VuzEduv.CFG", config);
        writeBytes(drive('D') / "Blocked", "a file where a directory must be");
        writeBytes(root_ / "QELAREAS.DAT", kNew);

        BatchRun run = hook({(root_ / "QELAREAS.DAT").string()});
        EXPECT_EQ(run.code, BatchNotWritten) << run.out;
        EXPECT_NE(
            run.err.find("qelinfo: Konnte nicht angelegt werden: D:\\Blocked\\QelAreas.CTL\n"),
            std::string::npos)
            << run.err;
        EXPECT_TRUE(run.err.ends_with(
            "qelinfo: Nicht best\xC3\xA4tigt: die \xC3\x84nderungen zeigt der n\xC3\xA4"
            "chste Lauf "
            "noch einmal; VuzEduv.CFG bleibt unver\xC3\xA4ndert.\n"));
        EXPECT_TRUE(fs::exists(drive('D') / "fileareas"));
        EXPECT_TRUE(fs::exists(drive('D') / "FILEBONE.NA"));
        EXPECT_EQ(readBytes(sysop_ / "QelAreas.DAT"), kNew);  // taken: the next run starts here
        EXPECT_EQ(readBytes(sysop_ / "QelAreas.ACK"), kOld);
        EXPECT_EQ(readBytes(sysop_ / "VuzEduv.CFG"), config);
        EXPECT_FALSE(fs::exists(packet()));

        // Fixed: the run without FILE shows the same changes and ends them.
        fs::remove(drive('D') / "Blocked");
        fs::create_directories(drive('D') / "Blocked");
        run = hook({});
        EXPECT_EQ(run.code, BatchOk) << run.err;
        EXPECT_TRUE(
            run.out.starts_with("Katalog Stand: 11.12.1994 (zuletzt best\xC3\xA4tigt: "
                                "Stand: 04.12.1994)\n"))
            << run.out;
        EXPECT_NE(run.out.find("Nicht mehr markiert: QEL.NEWS\n"), std::string::npos) << run.out;
        EXPECT_EQ(readBytes(sysop_ / "QelAreas.ACK"), kNew);
        EXPECT_EQ(readBytes(sysop_ / "VuzEduv.CFG").find("AreaLink      QEL.NEWS"),
                  std::string::npos);
        EXPECT_TRUE(fs::exists(packet()));
    }
}

TEST_F(UpdateTest, ADirectoryThatCannotBeEnteredIsSaid) {
    const BatchRun run = runArgs({"--dir", (root_ / "nowhere").string(), "update"});
    EXPECT_EQ(run.code, BatchInputMissing);
    EXPECT_EQ(run.err, "qelinfo: In das Verzeichnis '" + (root_ / "nowhere").string() +
                           "' kann nicht gewechselt werden (Verzeichnis fehlt).\n");
}

}  // namespace
}  // namespace gentest
