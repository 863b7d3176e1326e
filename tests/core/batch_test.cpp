// The batch mode: exit codes, messages, and the same bytes as the writers.

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <algorithm>
#include <functional>

#include "batch_run.h"
#include "child_process.h"
#include "core/batch/batch.h"
#include "core/generators/outputs.h"
#include "core/mailer/bso.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

#ifndef _WIN32
// The program's batch entry with `args` in a child process whose files are
// limited to `limit` bytes. Given a `tree`, the child runs as "nobody" when
// the test runs as root, who could read every file: the tree becomes
// nobody's, except the files in `keepOwner`.
BatchRun batchInChild(std::vector<std::string> args, rlim_t limit = RLIM_INFINITY,
                      const fs::path& tree = {}, const std::vector<fs::path>& keepOwner = {}) {
    args.insert(args.begin(), "qelinfo");
    const ChildOutput run = outputWithSizeLimit(limit, [&](std::FILE* out, std::FILE* err) {
        ::alarm(60);  // a run that hangs ends, and fails the test
        if (!tree.empty() && ::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) return 99;
            for (const auto& entry : fs::recursive_directory_iterator(tree)) {
                if (std::find(keepOwner.begin(), keepOwner.end(), entry.path()) == keepOwner.end())
                    (void)!::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
            }
            (void)!::chown(tree.c_str(), nobody->pw_uid, nobody->pw_gid);
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                ::setuid(nobody->pw_uid) != 0)
                return 98;
        }
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        return static_cast<int>(batchMain(static_cast<int>(args.size()), argv.data(), out, err));
    });
    return {run.code, run.out, run.err};
}
#endif

// The settings of useFullSettings(config) and the links of mixedLinks() as
// VuzEduv.CFG; extra lines come after the settings and override them.
std::string configFile(const std::string& extra = {}) {
    return "MaximusCtl    D:\\QelAreas.CTL\r\n"
           "AdeptPath     D:\\File_Areas\r\n"
           "JunkTickCfg   D:\\JunkTick.QEL\r\n"
           "UploadPath    D:\\Uploads\r\n"
           "AreasPath     D:\\Files\r\n"
           "UseAreaNames  Yes\r\n"
           "LevelVisible  Disgrace\r\n"
           "LevelDownload Normal\r\n"
           "LevelUpload   AsstSysOp\r\n"
           "DefaultLinks  2:2448/1000 2:2448/12\r\n"
           "AreaParams    -p -d30\r\n"
           "DummyPath     D:\\Dummy\\Import\r\n"
           "TicOrigin     2:2448/12\r\n"
           "TicPassword   GEHEIM\r\n"
           "AreaLink      NET.OS2.UTIL\r\n"
           "AreaLink      QEL.INTERN.ANNOUNCEMENTS\r\n"
           "AreaLink      news\r\n"
           "AreaLink      OS2.DRIVERS.VIDEO\r\n"
           "AreaLink      QEL.NETWORK.NEWS.ARCHIVE\r\n"
           "AreaLink      NOT.IN.CATALOGUE\r\n" +
           extra;
}

const std::string kUsageStart = "Aufruf: qelinfo [Befehl]\n";

class BatchTest : public TempWorld {
  public:
    void writeInputs(const std::string& config, const std::string& areas) {
        writeBytes(root_ / "VuzEduv.CFG", config);
        writeBytes(root_ / "QelAreas.DAT", areas);
    }
};

TEST_F(BatchTest, GenerateWritesTheWritersBytes) {
    struct Case {
        const char* output;
        std::string extra;
        const char* golden;
        const char* message;
        std::function<void(BatchTest&)> prepare;
    };
    const Case cases[] = {
        {"maximus", "", "maximus/names_upload",
         "D:\\QelAreas.CTL: 4 Areas geschrieben, 4 neue FILES.BBS\n", nullptr},
        {"maximus",
         "UseAreaNames  No\r\nAreaNoStart 10\r\nAreaNoDiff 5\r\nAreasPath D:\\Files\\\r\n"
         "UploadPath d:\\files\\\r\n",
         "maximus/numbers_existing_banner",
         "D:\\QelAreas.CTL: 4 Areas geschrieben, 3 neue FILES.BBS\n", putOwnBanner},
        {"adept", "AreaNoStart 200\r\nAreaNoDiff 10\r\n", "adept/upload",
         "D:\\File_Areas: 4 Areas geschrieben, 4 neue FILES.BBS\n", nullptr},
        {"junktick", "", "junktick/full",
         "D:\\JunkTick.QEL: 5 Areas geschrieben, 5 neue FILES.BBS\n", nullptr},
        {"nef", "", "nef/full", "D:\\JunkTick.QEL: 5 Areas geschrieben, 5 neue FILES.BBS\n",
         nullptr},
        {"ttick", "", "ttick/full", "D:\\JunkTick.QEL: 5 Areas geschrieben, 5 neue FILES.BBS\n",
         nullptr},
        {"dummytics", "", "dummytics/full", "D:\\Dummy\\Import: 5 Areas, 10 Files geschrieben\n",
         nullptr},
        {"dummytics", "TicComplete Yes\r\nTicTo 2:2448/99\r\n", "dummytics/complete_node",
         "D:\\Dummy\\Import: 5 Areas, 10 Files geschrieben\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        freshWorld();
        writeInputs(configFile(c.extra), mixedCatalogueFile());
        if (c.prepare) c.prepare(*this);
        const BatchRun run = runArgs({"generate", c.output});
        EXPECT_EQ(run.code, BatchOk);
        EXPECT_EQ(run.out, c.message);
        EXPECT_EQ(run.err, "");
        expectTreeMatchesGolden(drives_, c.golden);
        // The configuration is left as it is but for the line that records
        // the format for "update".
        EXPECT_EQ(readBytes(root_ / "VuzEduv.CFG"),
                  configFile(c.extra) + "UpdateOutput  " + c.output + "\r\n");
    }
}

// The outputs for today's systems, whatever MaximusVersion holds: the
// writers' bytes, and an area a format cannot hold named on stderr with
// exit code 1, the others written.
TEST_F(BatchTest, GenerateTodaysOutputs) {
    struct Case {
        const char* output;
        const char* file;
        GenOutputId id;
        const char* message;
        const char* error;
    };
    const Case cases[] = {
        {"maximus3", "QelAreas.CTL", GenOutputId::Maximus3,
         "D:\\QelAreas.CTL: 3 Areas geschrieben, 3 neue FILES.BBS\n",
         "qelinfo: Area ausgelassen, das Format kann sie nicht aufnehmen: OS2.DRIVERS.VIDEO: "
         "Beschreibung 'Video-Treiber f\xC3\xBCr OS/2;  2.x & Warp' enth\xC3\xA4lt '%' oder "
         "';'\n"},
        {"fidoconfig", "JunkTick.QEL", GenOutputId::Fidoconfig,
         "D:\\JunkTick.QEL: 5 Areas geschrieben, 5 neue FILES.BBS\n", ""},
        {"filebone", "FILEBONE.NA", GenOutputId::Filebone,
         "D:\\FILEBONE.NA: 4 Areas geschrieben, 0 neue FILES.BBS\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        freshWorld();
        const std::string config = configFile("FileboneList  D:\\FILEBONE.NA\r\n");
        writeInputs(config, mixedCatalogueFile());
        const BatchRun run = runArgs({"generate", c.output});
        EXPECT_EQ(run.code, *c.error ? BatchNotWritten : BatchOk);
        EXPECT_EQ(run.out, c.message);
        EXPECT_EQ(run.err, c.error);
        EXPECT_EQ(readBytes(root_ / "VuzEduv.CFG"), config + "UpdateOutput  " + c.output + "\r\n");

        // The writer itself, on the same files, gives the same bytes.
        const std::string written = readBytes(drive('D') / c.file);
        ASSERT_FALSE(written.empty());
        fs::remove(drive('D') / c.file);
        loadStartupData(session, scan);
        GenReport report;
        EXPECT_EQ(genOutput(c.id).write(input(true), report), 0);
        EXPECT_EQ(readBytes(drive('D') / c.file), written);
    }
}

// "update" writes again what was written once: the format is recorded in
// VuzEduv.CFG, once, every other byte of the file left as the sysop keeps it
// (its comments, its line ends), before the end-of-file comment.
TEST_F(BatchTest, GenerateRecordsItsFormatOnce) {
    const std::string end = ";********************** End of File **********************";
    struct Case {
        const char* name;
        std::string config;
        std::string after;
    };
    const Case cases[] = {
        {"with the end comment", configFile("; mein Kommentar\r\n\r\n" + end + "\r\n"),
         configFile("; mein Kommentar\r\n\r\nUpdateOutput  fidoconfig\r\n" + end + "\r\n")},
        {"LF line ends, no end comment",
         "JunkTickCfg D:\\JunkTick.QEL\nAreaLink NEWS\nTicOrigin 2:2448/12",
         "JunkTickCfg D:\\JunkTick.QEL\nAreaLink NEWS\nTicOrigin 2:2448/12\n"
         "UpdateOutput  fidoconfig\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        writeInputs(c.config, mixedCatalogueFile());
        for (int run = 0; run < 2; ++run)
            EXPECT_EQ(runArgs({"generate", "fidoconfig"}).code, BatchOk);
        EXPECT_EQ(readBytes(root_ / "VuzEduv.CFG"), c.after);
    }
}

TEST_F(BatchTest, ZeroStartAndSpacingCountAsHundredAndOne) {
    const std::string config = configFile("UseAreaNames No\r\nAreaNoStart 0\r\nAreaNoDiff 0\r\n");
    writeInputs(config, mixedCatalogueFile());
    const BatchRun run = runArgs({"generate", "maximus"});
    ASSERT_EQ(run.code, BatchOk) << run.err;
    const std::string file = readBytes(drive('D') / "QelAreas.CTL");
    for (const char* line :
         {"\r\nAREA 100\r\n", "\r\nAREA 101\r\n", "\r\nAREA 102\r\n", "\r\nAREA 103\r\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
    EXPECT_EQ(file.find("\r\nAREA 104\r\n"), std::string::npos);
    EXPECT_EQ(readBytes(root_ / "VuzEduv.CFG"), config + "UpdateOutput  maximus\r\n");
}

TEST_F(BatchTest, CommandLineErrorsGiveUsageAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"frobnicate"}, "qelinfo: Unbekannter Befehl: 'frobnicate'\n\n"},
        {{"--helpme"}, "qelinfo: Unbekannter Befehl: '--helpme'\n\n"},
        {{"generate"}, "qelinfo: Format fehlt.\n\n"},
        {{"generate", "word"}, "qelinfo: Unbekanntes Format: 'word'\n\n"},
        {{"generate", "maximus", "adept"}, "qelinfo: Unbekanntes Argument: 'adept'\n\n"},
        {{"check", "now"}, "qelinfo: Unbekanntes Argument: 'now'\n\n"},
        {{"--version", "x"}, "qelinfo: Unbekanntes Argument: 'x'\n\n"},
        {{"send-form"}, "qelinfo: FILE fehlt.\n\n"},
        {{"send-form", "a.QEL", "b.QEL"}, "qelinfo: Unbekanntes Argument: 'b.QEL'\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const BatchRun run = runArgs(c.args);
        EXPECT_EQ(run.code, BatchUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, std::string(c.message).size()), c.message);
        EXPECT_NE(run.err.find(kUsageStart), std::string::npos);
    }
    // Nothing was read or written.
    EXPECT_TRUE(readTree(root_).empty());
    EXPECT_TRUE(readDrives(drives_).empty());
}

TEST_F(BatchTest, HelpAndVersion) {
    const BatchRun help = runArgs({"--help"});
    EXPECT_EQ(help.code, BatchOk);
    EXPECT_EQ(help.out.substr(0, kUsageStart.size()), kUsageStart);
    EXPECT_NE(help.out.find("  generate FORMAT"), std::string::npos);
    for (const char* line : {"  maximus3   Maximus 3 File-Areas (MaximusCtl)\n",
                             "  fidoconfig FileArea-Zeilen f\xC3\xBCr husky (JunkTickCfg)\n",
                             "  filebone   FILEBONE.NA-Liste (FileboneList)\n"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    EXPECT_NE(help.out.find("  send-form FILE"), std::string::npos);
    // A command's usage never runs into its description: two blanks at
    // least before the column, or a line of its own above it.
    EXPECT_NE(help.out.find("\n  order-areas [--all]\n" + std::string(19, ' ') +
                            "bestellt die markierten Areas beim Uplink: eine Netmail\n"),
              std::string::npos);
    std::size_t at = help.out.find("\nBefehle");
    for (at = help.out.find("\n  ", at); at != std::string::npos;
         at = help.out.find("\n  ", at + 1)) {
        const std::string line = help.out.substr(at + 1, help.out.find('\n', at + 1) - at - 1);
        if (line[2] == ' ') continue;  // a description's further line, or a format
        const bool alone = line == "  order-areas [--all]" || line == "  update [--order] [FILE]";
        EXPECT_TRUE(alone || (line.size() > 19 && line.substr(17, 2) == "  " && line[19] != ' '))
            << line;
    }
    EXPECT_NE(help.out.find("R\xC3\xBC"
                            "ckgabewerte"),
              std::string::npos);
    EXPECT_EQ(help.err, "");

    const BatchRun version = runArgs({"--version"});
    EXPECT_EQ(version.code, BatchOk);
    EXPECT_EQ(version.out, "qelinfo (QEL Info) " QEL_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST_F(BatchTest, GenerateStopsWhenAnInputCannotServe) {
    struct Case {
        const char* trace;
        std::function<void(BatchTest&)> prepare;
        const char* message;
    };
    const Case cases[] = {
        {"no configuration",
         [](BatchTest& t) { writeBytes(t.root_ / "QelAreas.DAT", mixedCatalogueFile()); },
         "qelinfo: 'VuzEduv.CFG' kann nicht ge\xC3\xB6"
         "ffnet werden.\n"},
        {"no catalogue", [](BatchTest& t) { writeBytes(t.root_ / "VuzEduv.CFG", configFile()); },
         "qelinfo: 'QelAreas.DAT' kann nicht ge\xC3\xB6"
         "ffnet werden.\n"},
        {"empty catalogue", [](BatchTest& t) { t.writeInputs(configFile(), ""); },
         "qelinfo: 'QelAreas.DAT' ist leer.\n"},
        {"neither", [](BatchTest&) {},
         "qelinfo: 'VuzEduv.CFG' kann nicht ge\xC3\xB6"
         "ffnet werden.\n"
         "qelinfo: 'QelAreas.DAT' kann nicht ge\xC3\xB6"
         "ffnet werden.\n"},
        {"no area linked",
         [](BatchTest& t) { t.writeInputs("AreasPath D:\\Files\r\n", mixedCatalogueFile()); },
         "qelinfo: Keine Area markiert (VuzEduv.CFG hat keine AreaLink-Zeile).\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        freshWorld();
        c.prepare(*this);
        const BatchRun run = runArgs({"generate", "adept"});
        EXPECT_EQ(run.code, BatchInputMissing);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
        EXPECT_TRUE(readDrives(drives_).empty());
    }
}

// No dummy TICs that a ticker would refuse: the call is wrong, nothing is
// written, and the message names the keyword but no value of the file.
TEST_F(BatchTest, DummyTicsRefuseAnUnusableAddress) {
    const std::string kOriginMessage =
        "qelinfo: TicOrigin in 'VuzEduv.CFG' ist leer oder beginnt nicht mit einer "
        "FidoNet-Adresse (Zone:Netz/Node, z. B. 2:2448/12); keine TICs geschrieben.\n";
    const std::string kToMessage =
        "qelinfo: TicTo (TicComplete Yes) in 'VuzEduv.CFG' ist leer oder beginnt nicht mit "
        "einer FidoNet-Adresse (Zone:Netz/Node, z. B. 2:2448/12); keine TICs geschrieben.\n";
    struct Case {
        const char* trace;
        std::string extra;
        const std::string& message;
    };
    const Case cases[] = {
        {"empty origin", "TicOrigin\r\n", kOriginMessage},
        {"origin without address", "TicOrigin Zentrale GEHEIM\r\n", kOriginMessage},
        {"origin with a net only", "TicOrigin 2:2448\r\n", kOriginMessage},
        {"complete without To", "TicComplete Yes\r\n", kToMessage},
        {"complete with a bad To", "TicComplete Yes\r\nTicTo GEHEIM\r\n", kToMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        freshWorld();
        writeInputs(configFile(c.extra), mixedCatalogueFile());
        const BatchRun run = runArgs({"generate", "dummytics"});
        EXPECT_EQ(run.code, BatchUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
        EXPECT_TRUE(readDrives(drives_).empty());
        EXPECT_EQ(readBytes(root_ / "VuzEduv.CFG"), configFile(c.extra));
    }
}

TEST_F(BatchTest, GenerateReportsWhatItCouldNotWrite) {
    writeInputs(configFile("MaximusCtl D:\\Missing\\QelAreas.CTL\r\n"), mixedCatalogueFile());
    const BatchRun output = runArgs({"generate", "maximus"});
    EXPECT_EQ(output.code, BatchNotWritten);
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(output.err, "qelinfo: Konnte nicht angelegt werden: D:\\Missing\\QelAreas.CTL\n");

    freshWorld();
    writeInputs(configFile(), mixedCatalogueFile());
    writeBytes(drive('D') / "Files/OS2", "a file in the way");
    const BatchRun banner = runArgs({"generate", "nef"});
    EXPECT_EQ(banner.code, BatchNotWritten);
    EXPECT_EQ(banner.out, "D:\\JunkTick.QEL: 5 Areas geschrieben, 4 neue FILES.BBS\n");
    EXPECT_EQ(banner.err,
              "qelinfo: Konnte nicht angelegt werden: D:\\Files\\OS2\\DRIVERS\\VIDEO\n");
}

// A FILES.BBS that is there in any form keeps the area's list of files:
// one that cannot be read is left alone and named, and the run fails.
// Another account's file is the case that matters; as root, who reads every
// file, the writer runs as "nobody" beside a file of root's.
TEST_F(BatchTest, ExistingFilesBbsIsNeverReplaced) {
#ifdef _WIN32
    GTEST_SKIP()
        << "another account's file (a child as nobody), a FIFO, a link to nothing: POSIX only";
#else
    const fs::path own = drive('D') / "Files/NET/OS2/UTIL/files.bbs";
    const std::string ownBytes = "Own banner\r\n";
    const std::string leftAlone =
        "qelinfo: Bleibt unverändert: D:\\Files\\NET\\OS2\\UTIL\\FILES.BBS (kann nicht gelesen "
        "werden)\n";
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::string err;  // empty: the run succeeds
    };
    const Case cases[] = {
        {"another account's file, or no rights to read",
         [&] {
             writeBytes(own, ownBytes);
             fs::permissions(own, fs::perms(::geteuid() == 0 ? 0600 : 0));
         },
         leftAlone},
        {"a directory", [&] { fs::create_directories(own); }, leftAlone},
        {"a link to nothing",
         [&] {
             fs::create_directories(own.parent_path());
             fs::create_symlink(root_ / "gone.bbs", own);
         },
         leftAlone},
        // Readable as far as opening goes, and opening it does not wait.
        {"a FIFO",
         [&] {
             fs::create_directories(own.parent_path());
             ASSERT_EQ(::mkfifo(own.c_str(), 0666), 0);
         },
         ""},
    };
    auto expected = readTree(goldenDir("maximus/names_upload"));
    ASSERT_EQ(expected.erase("D/Files/NET/OS2/UTIL/FILES.BBS"), 1u);
    expected["D/Files/NET/OS2/UTIL/"] = "";  // compared once the planted entry is gone
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        writeInputs(configFile(), mixedCatalogueFile());
        c.plant();
        const fs::file_status planted = fs::symlink_status(own);
        const BatchRun run =
            batchInChild({"generate", "maximus"}, RLIM_INFINITY, root_.parent_path(), {own});
        EXPECT_EQ(run.code, c.err.empty() ? BatchOk : BatchNotWritten);
        EXPECT_EQ(run.out, "D:\\QelAreas.CTL: 4 Areas geschrieben, 3 neue FILES.BBS\n");
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(fs::symlink_status(own).type(), planted.type());
        if (fs::is_regular_file(planted)) {
            EXPECT_EQ(readBytes(own), ownBytes);
        }
        fs::remove_all(own);
        EXPECT_EQ(readTree(drives_), expected);
    }
#endif
}

// An output that is a symbolic link (the sysop keeps the real file
// elsewhere) gets its bytes through the link, which stays a link; a link
// whose target is missing is named and nothing is written.
TEST_F(BatchTest, OutputThatIsALinkIsWrittenThrough) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links, which the POSIX side follows in the sysop's places";
#else
    const fs::path link = drive('D') / "QelAreas.CTL";
    const fs::path real = root_ / "bbs" / "areas.ctl";
    const std::string golden = readBytes(goldenDir("maximus/names_upload") / "D/QelAreas.CTL");
    for (const bool targetThere : {true, false}) {
        SCOPED_TRACE(targetThere ? "target there" : "target missing");
        freshWorld();
        writeInputs(configFile(), mixedCatalogueFile());
        fs::create_directories(link.parent_path());
        if (targetThere) writeBytes(real, "old\r\n");
        fs::create_symlink(real, link);

        const BatchRun run = runArgs({"generate", "maximus"});
        EXPECT_EQ(fs::read_symlink(link), real);
        if (targetThere) {
            EXPECT_EQ(run.code, BatchOk);
            EXPECT_EQ(run.out, "D:\\QelAreas.CTL: 4 Areas geschrieben, 4 neue FILES.BBS\n");
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(readBytes(real) == golden) << visible(readBytes(real));
            EXPECT_EQ(
                std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator()),
                1);
        } else {
            EXPECT_EQ(run.code, BatchNotWritten);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err,
                      "qelinfo: Bleibt unverändert: D:\\QelAreas.CTL (symbolischer Link, dessen "
                      "Ziel fehlt)\n");
            EXPECT_FALSE(fs::exists(real.parent_path()));
        }
    }
#endif
}

// A file-size limit (ulimit -f) fails a write as a full disk does: the
// program does not die by SIGXFSZ, says what it could not write, exits 1,
// and leaves each file with its old bytes and nothing beside it.
TEST_F(BatchTest, FileSizeLimitFailsTheWriteInsteadOfTheProgram) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    writeInputs(configFile(), mixedCatalogueFile());
    ASSERT_EQ(runArgs({"generate", "maximus"}).code, BatchOk);  // directories and banners
    const std::string old = "the old area file\r\n";
    writeBytes(drive('D') / "QelAreas.CTL", old);
    const auto before = readTree(drives_);
    const BatchRun run = batchInChild({"generate", "maximus"}, 100);
    EXPECT_EQ(run.code, BatchNotWritten);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "qelinfo: Konnte nicht angelegt werden: D:\\QelAreas.CTL\n");
    EXPECT_EQ(readTree(drives_), before);
#endif
}

TEST_F(BatchTest, GenerateWarnsAboutProblemsAndGoesOn) {
    writeInputs(configFile(), std::string("NEWS QELNEWS News Nachrichten\r\n"
                                          "; comment\r\n"
                                          "BROKEN.LINE ONE TWO\r\n"));
    const BatchRun run = runArgs({"generate", "nef"});
    EXPECT_EQ(run.code, BatchOk);
    EXPECT_EQ(run.err,
              "qelinfo: Warnung: 1 Fehler in 'QelAreas.DAT', der erste in Zeile 3 (siehe "
              "QelAreas.LOG).\n");
    EXPECT_EQ(run.out, "D:\\JunkTick.QEL: 1 Area geschrieben, 1 neue FILES.BBS\n");
}

TEST_F(BatchTest, PathsReachTheTerminalAsUtf8) {
    writeInputs(configFile("MaximusCtl D:\\Gr\x81\xE1"
                           "e.CTL\r\n"),
                mixedCatalogueFile());
    const BatchRun run = runArgs({"generate", "maximus"});
    EXPECT_EQ(run.code, BatchOk) << run.err;
    EXPECT_EQ(run.out,
              "D:\\Gr\xC3\xBC\xC3\x9F"
              "e.CTL: 4 Areas geschrieben, 4 neue FILES.BBS\n");
}

// Catalogue and settings texts reach the terminal with their control bytes
// escaped: a description cannot set the title, clear the screen or change
// the colours. The files keep their bytes.
TEST_F(BatchTest, ControlBytesReachTheTerminalEscaped) {
    const std::string catalogue = std::string(mixedCatalogueFile()) +
                                  "EVIL EVIL Evil Title \x1B]0;owned\x07\x1B[2J\x1B[31m\x81"
                                  "ber\r\n";
    const auto expectNoControlBytes = [](const BatchRun& run) {
        for (const std::string* text : {&run.out, &run.err}) {
            for (const char c : *text)
                EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F))
                    << static_cast<int>(c);
        }
    };
#ifdef _WIN32
    // Windows takes no control character in a file name: the file cannot
    // be made, and the message names it escaped. The description is seen
    // with a name Windows takes.
    writeInputs(configFile("MaximusCtl D:\\Evil\x1B[2J.CTL\r\nAreaLink EVIL\r\n"), catalogue);
    const BatchRun refused = runArgs({"generate", "maximus3"});
    EXPECT_EQ(refused.code, BatchNotWritten);
    expectNoControlBytes(refused);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "qelinfo: Konnte nicht angelegt werden: D:\\Evil\\x1B[2J.CTL\n");
    EXPECT_TRUE(readDrives(drives_).empty());
    const std::string name = "Evil[2J.CTL";
    const std::string shown = name;
#else
    const std::string name = "Evil\x1B[2J.CTL";
    const std::string shown = "Evil\\x1B[2J.CTL";
#endif
    writeInputs(configFile("MaximusCtl D:\\" + name + "\r\nAreaLink EVIL\r\n"), catalogue);
    const BatchRun run = runArgs({"generate", "maximus3"});
    EXPECT_EQ(run.code, BatchNotWritten);
    expectNoControlBytes(run);
    EXPECT_TRUE(run.out.starts_with("D:\\" + shown + ": ")) << run.out;
    EXPECT_NE(run.err.find("EVIL: Beschreibung 'Title \\x1B]0;owned\\x07\\x1B[2J\\x1B[31m\xC3\xBC"
                           "ber'"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::exists(drive('D') / name));
}

// The notices give line numbers and counts past 32767 as the log does.
TEST_F(BatchTest, CheckNamesLinesAndCountsPast32767) {
    std::string config;
    for (int i = 0; i < 40000; ++i) config += "\r\n";
    config += "Bogus\r\n";
    std::string areas;
    for (int i = 0; i < 40000; ++i) areas += "; comment\r\n";
    for (int i = 0; i < 40000; ++i) areas += "X\r\n";
    writeInputs(config, areas);
    const BatchRun run = runArgs({"check"});
    EXPECT_EQ(run.code, BatchNotWritten);
    EXPECT_EQ(run.out,
              "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) 1 Fehler entdeckt, der "
              "erste in der Zeile 40001.\n"
              "Beim Parsen des Area-Definitionsfiles 'QelAreas.DAT' wurde(n) 40000 Fehler "
              "entdeckt, der erste in der Zeile 40001. Die Area-Verwaltung steht daher nicht zur "
              "Verf\xC3\xBCgung.\n");
    const BatchRun generate = runArgs({"generate", "nef"});
    EXPECT_NE(generate.err.find("Warnung: 1 Fehler in 'VuzEduv.CFG', der erste in Zeile 40001"),
              std::string::npos)
        << generate.err;
    EXPECT_NE(generate.err.find("Warnung: 40000 Fehler in 'QelAreas.DAT', der erste in Zeile "
                                "40001"),
              std::string::npos)
        << generate.err;
}

TEST_F(BatchTest, CheckPrintsTheStartupNotices) {
    struct Case {
        const char* trace;
        const char* config;  // nullptr: no file
        const char* areas;
        int code;
        const char* out;
    };
    const Case cases[] = {
        {"both clean", "AreasPath D:\\Files\r\n", "NEWS QELNEWS News Nachrichten\r\n", BatchOk, ""},
        {"both missing", nullptr, nullptr, BatchNotWritten,
         "Das Konfigurationsfile 'VuzEduv.CFG' konnte nicht gefunden werden. Wenn Sie das Tool "
         "zum ersten Mal benutzen, k\xC3\xB6nnen Sie die Meldung ignorieren.\n"
         "Das Area-Definitionsfile 'QelAreas.DAT' konnte nicht gefunden werden. Die "
         "Area-Verwaltung steht daher nicht zur Verf\xC3\xBCgung.\n"},
        {"problems in both", "AreasPath D:\\Files\r\nBogus 1\r\n\r\nWrong\r\n",
         "NEWS QELNEWS News Nachrichten\r\nONLY.TAG\r\n", BatchNotWritten,
         "Beim Parsen des Konfigurationfiles 'VuzEduv.CFG' wurde(n) 2 Fehler entdeckt, der erste "
         "in der Zeile 2.\n"
         "Beim Parsen des Area-Definitionsfiles 'QelAreas.DAT' wurde(n) 1 Fehler entdeckt, der "
         "erste in der Zeile 2. Die Area-Verwaltung steht daher nicht zur Verf\xC3\xBCgung.\n"},
        {"empty files", "", "", BatchNotWritten,
         "Das Konfigurationsfile 'VuzEduv.CFG' ist leer. Wenn Sie das Tool zum ersten Mal "
         "benutzen, k\xC3\xB6nnen Sie die Meldung ignorieren.\n"
         "Das Area-Definitionsfile 'QelAreas.DAT' ist leer. Die Area-Verwaltung steht daher "
         "nicht zur Verf\xC3\xBCgung.\n"},
        {"catalogue only clean", nullptr, "NEWS QELNEWS News Nachrichten\r\n", BatchNotWritten,
         "Das Konfigurationsfile 'VuzEduv.CFG' konnte nicht gefunden werden. Wenn Sie das Tool "
         "zum ersten Mal benutzen, k\xC3\xB6nnen Sie die Meldung ignorieren.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        freshWorld();
        if (c.config) writeBytes(root_ / "VuzEduv.CFG", c.config);
        if (c.areas) writeBytes(root_ / "QelAreas.DAT", c.areas);
        const BatchRun run = runArgs({"check"});
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
        if (c.config) {
            EXPECT_EQ(readBytes(root_ / "VuzEduv.CFG"), c.config);
        }
    }
}

class SendFormTest : public BatchTest {
  public:
    void SetUp() override {
        BatchTest::SetUp();
        fs::create_directories(root_ / "outb");
        writeBytes(root_ / "24480012.QEL", "Antrag\r\n");
    }
    // "qelinfo send-form", the pauses for the busy flag counted, not waited.
    BatchRun sendForm(const char* file) {
        const BatchOptions options{.mailerPause = [this](std::chrono::milliseconds) { ++pauses_; }};
        return runArgs({"send-form", file}, options);
    }
    std::string flowFile() const { return (root_ / "outb" / "09900064.clo").string(); }
    int pauses_ = 0;
};

TEST_F(SendFormTest, QueuesTheFormOnceAndSaysWhere) {
    const std::string config = "Outbound " + (root_ / "outb").string() + "\r\n";
    writeBytes(root_ / "VuzEduv.CFG", config);
    const std::string line = fs::canonical(root_ / "24480012.QEL").string() + "\n";

    BatchRun run = sendForm("24480012.QEL");
    EXPECT_EQ(run.code, BatchOk) << run.err;
    EXPECT_EQ(run.out, "24480012.QEL: per Crash an 'QEL-Verwalter', 2:2448/100, eingetragen: " +
                           flowFile() + "\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readBytes(flowFile()), line);

    // Again, named in other letter case as on OS/2: found, and not listed twice.
    run = sendForm("24480012.qel");
    EXPECT_EQ(run.code, BatchOk) << run.err;
    EXPECT_EQ(run.out,
              "24480012.qel: per Crash an 'QEL-Verwalter', 2:2448/100, war schon "
              "eingetragen: " +
                  flowFile() + "\n");
    EXPECT_EQ(readBytes(flowFile()), line);
    // The configuration is read, never written.
    EXPECT_EQ(readBytes(root_ / "VuzEduv.CFG"), config);
}

TEST_F(SendFormTest, ExitCodesOfWhatStopsIt) {
    struct Case {
        const char* trace;
        std::string config;  // empty: no VuzEduv.CFG
        const char* file;
        int code;
        std::string err;
    };
    const std::string outb = (root_ / "outb").string();
    const Case cases[] = {
        {"no configuration", "", "24480012.QEL", BatchInputMissing,
         "qelinfo: Outbound ist nicht eingestellt (Outbound in VuzEduv.CFG).\n"},
        {"no outbound set", "AreasPath D:\\Files\r\n", "24480012.QEL", BatchInputMissing,
         "qelinfo: Outbound ist nicht eingestellt (Outbound in VuzEduv.CFG).\n"},
        {"file missing", "Outbound " + outb + "\r\n", "24480099.QEL", BatchInputMissing,
         "qelinfo: Das File '24480099.QEL' gibt es nicht.\n"},
        {"outbound missing", "Outbound D:\\Binkley\\Outbound\r\n", "24480012.QEL", BatchNotWritten,
         "qelinfo: 24480012.QEL nicht eingetragen: Das Outbound-Verzeichnis "
         "'D:\\Binkley\\Outbound' gibt es nicht.\n"},
        {"mailer busy", "Outbound " + outb + "\r\n", "24480012.QEL", BatchNotWritten,
         "qelinfo: 24480012.QEL nicht eingetragen: Der Mailer ist gerade mit 2:2448/100 "
         "besch\xC3\xA4"
         "ftigt (Busy-Flag '" +
             (root_ / "outb" / "09900064.bsy").string() +
             "'). Bitte sp\xC3\xA4ter noch "
             "einmal versuchen; l\xC3\xA4uft kein Mailer, ist das Flag veraltet und kann "
             "gel\xC3\xB6scht werden.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        fs::remove(root_ / "VuzEduv.CFG");
        if (!c.config.empty()) writeBytes(root_ / "VuzEduv.CFG", c.config);
        fs::remove(root_ / "outb" / "09900064.bsy");
        if (c.code == BatchNotWritten && c.config.find(outb) != std::string::npos)
            writeBytes(root_ / "outb" / "09900064.bsy", "1\n");
        const BatchRun run = sendForm(c.file);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(fs::exists(flowFile()));
    }
    EXPECT_EQ(pauses_, kBsoBusyTries - 1);
}

TEST_F(SendFormTest, FileSizeLimitKeepsTheFlowFileAndGivesTheFlagBack) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    const std::string outb = (root_ / "outb").string();
    writeBytes(root_ / "VuzEduv.CFG", "Outbound " + outb + "\r\n");
    const std::string before = "/ftn/a.zip\n/ftn/b.zip\n";
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "existing flow file" : "new flow file");
        fs::remove(flowFile());
        if (exists) writeBytes(flowFile(), before);
        const BatchRun run = batchInChild({"send-form", "24480012.QEL"}, before.size() + 3);
        EXPECT_EQ(run.code, BatchNotWritten);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "qelinfo: 24480012.QEL nicht eingetragen: Das Flow-File '" + flowFile() +
                               "' kann nicht geschrieben werden (Gr\xC3\xB6\xC3\x9F"
                               "engrenze f\xC3\xBCr Files erreicht).\n");
        std::map<std::string, std::string> expected;
        if (exists) expected["09900064.clo"] = before;
        EXPECT_EQ(readTree(root_ / "outb"), expected);
    }
#endif
}

}  // namespace
}  // namespace gentest
