// Queueing a file in the mailer's outbound: flow-file names, appending, the
// busy flag, and every failure reported.
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#include "core/mailer/bso.h"

#include <chrono>
#include <new>
#include <stdexcept>

#include "child_process.h"
#include "core/batch/batch.h"
#include "core/host/host_files.h"
#include "core/host/host_signals.h"
#include "core/mailer/busy_flag.h"
#include "gen_test_support.h"

namespace gentest {
namespace {

constexpr char kAdmin[] = "2:2448/100";

class BsoTest : public TempWorld {
  public:
    void SetUp() override {
        TempWorld::SetUp();
        outbound_ = root_ / "outb";
        fs::create_directories(outbound_);
        writeBytes(root_ / "24480012.QEL", "Antrag\r\n");
        form_ = fs::canonical(root_ / "24480012.QEL").string();
        pauses_ = 0;
    }

    // The pause between tries for the busy flag: counted, not waited.
    BsoRequest request(std::string_view outbound, std::string_view address, std::string_view file) {
        return {outbound, address, file, [this](std::chrono::milliseconds pause) {
                    EXPECT_EQ(pause, kBsoBusyPause);
                    ++pauses_;
                    if (onPause_) onPause_(pauses_);
                }};
    }
    BsoResult queue(BsoReport& report, const char* address = kAdmin) {
        const std::string out = outbound_.string();
        return bsoQueueFile(request(out, address, "24480012.QEL"), report);
    }
    // The outbound's files and their bytes.
    std::map<std::string, std::string> outbound() const { return readTree(outbound_); }

    fs::path outbound_;
    std::string form_;  // absolute path of the form file
    int pauses_ = 0;
    std::function<void(int)> onPause_;
};

TEST(BsoNames, FlowFileAndBusyFlagForNodesAndPoints) {
    struct Case {
        const char* address;
        const char* flow;
        const char* busy;
    };
    const Case cases[] = {
        {"2:2448/100", "09900064.clo", "09900064.bsy"},
        {"1:1/0", "00010000.clo", "00010000.bsy"},
        {"2:2448/100.1", "09900064.pnt/00000001.clo", "09900064.pnt/00000001.bsy"},
        {"2:2448/100.0", "09900064.clo", "09900064.bsy"},
        {"3:65535/65535.65535", "ffffffff.pnt/0000ffff.clo", "ffffffff.pnt/0000ffff.bsy"},
        {"21:10/2748.4096", "000a0abc.pnt/00001000.clo", "000a0abc.pnt/00001000.bsy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        FidoAddress a;
        ASSERT_TRUE(bsoParseAddress(c.address, a));
        EXPECT_EQ(bsoFlowFileName(a), c.flow);
        EXPECT_EQ(bsoBusyFlagName(a), c.busy);
    }
    for (const char* bad :
         {"", "2:2448", "2:2448/", "0:1/1", ":1/1", "2:65536/1", "2:1/65536", "2:1/1.65536",
          "2:2448/100.", "2:2448/100x", "2:2448/100@fidonet", " 2:2448/100", "2:-1/1"}) {
        SCOPED_TRACE(bad);
        FidoAddress a;
        EXPECT_FALSE(bsoParseAddress(bad, a));
    }
}

TEST_F(BsoTest, NewFlowFileHoldsTheAbsolutePathAndNoFlagStays) {
    BsoReport report;
    ASSERT_EQ(queue(report), BsoQueued) << report.message;
    EXPECT_FALSE(report.alreadyListed);
    EXPECT_EQ(report.line, form_);
    EXPECT_EQ(report.message, "");
    EXPECT_EQ(fs::path(report.flowFile), outbound_ / "09900064.clo");
    const std::map<std::string, std::string> expected = {{"09900064.clo", form_ + "\n"}};
    EXPECT_EQ(outbound(), expected);
    EXPECT_EQ(pauses_, 0);
}

TEST_F(BsoTest, AppendsWithoutDisturbingTheLinesThere) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const std::string line = form_;
    const Case cases[] = {
        {"LF lines", "^/ftn/out/0990ffff.su0\n#/ftn/out/a.tic\n",
         "^/ftn/out/0990ffff.su0\n#/ftn/out/a.tic\n" + line + "\n"},
        {"CR LF lines keep CR LF", "/ftn/a.zip\r\n", "/ftn/a.zip\r\n" + line + "\r\n"},
        {"last line without its end", "/ftn/a.zip", "/ftn/a.zip\n" + line + "\n"},
        {"CR LF, last line without its end", "/a\r\n/b", "/a\r\n/b\r\n" + line + "\r\n"},
        {"empty flow file", "", line + "\n"},
        // A line the mailer marked as sent does not send the file again.
        {"sent line", "~" + line + "\n", "~" + line + "\n" + line + "\n"},
        {"comment line", "!" + line + "\n", "!" + line + "\n" + line + "\n"},
        {"another file with the same beginning", line + ".bak\n", line + ".bak\n" + line + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(outbound_ / "09900064.clo", c.before);
        BsoReport report;
        ASSERT_EQ(queue(report), BsoQueued) << report.message;
        EXPECT_FALSE(report.alreadyListed);
        const std::map<std::string, std::string> expected = {{"09900064.clo", c.after}};
        EXPECT_EQ(outbound(), expected);
    }
}

TEST_F(BsoTest, AFileListedAlreadyIsNotListedTwice) {
    const std::string line = form_;
    const std::string flows[] = {
        line + "\n",           "/ftn/a.zip\r\n" + line + "\r\n/ftn/b.zip\r\n",
        "/ftn/a.zip\n" + line,  // the last line, without its end
        "^" + line + "\n",      // sent, then deleted: still sent
        "#" + line + "  \n",    // truncated after sending; trailing blanks
        "@" + line + "\n",
    };
    for (const std::string& flow : flows) {
        SCOPED_TRACE(visible(flow));
        writeBytes(outbound_ / "09900064.clo", flow);
        BsoReport report;
        ASSERT_EQ(queue(report), BsoQueued) << report.message;
        EXPECT_TRUE(report.alreadyListed);
        const std::map<std::string, std::string> expected = {{"09900064.clo", flow}};
        EXPECT_EQ(outbound(), expected);
    }

    // Twice in a row from an empty outbound: one line.
    fs::remove(outbound_ / "09900064.clo");
    BsoReport first, second;
    ASSERT_EQ(queue(first), BsoQueued);
    ASSERT_EQ(queue(second), BsoQueued);
    EXPECT_FALSE(first.alreadyListed);
    EXPECT_TRUE(second.alreadyListed);
    EXPECT_EQ(readBytes(outbound_ / "09900064.clo"), line + "\n");
}

TEST_F(BsoTest, PointsGetTheirBossDirectory) {
    BsoReport report;
    ASSERT_EQ(queue(report, "2:2448/100.7"), BsoQueued) << report.message;
    const std::map<std::string, std::string> expected = {
        {"09900064.pnt/00000007.clo", form_ + "\n"}};
    EXPECT_EQ(outbound(), expected);
    // An existing boss directory is used as it is.
    ASSERT_EQ(queue(report, "2:2448/100.8"), BsoQueued) << report.message;
    EXPECT_EQ(outbound().size(), 2u);
}

// An OS/2 outbound on a drive: mapped like every other path, and an
// existing flow file in other letter case is the one appended to.
TEST_F(BsoTest, OutboundAsAnOs2PathFindsTheFlowFileInAnyCase) {
    const fs::path out = drive('D') / "FTN" / "OUTB";
    writeBytes(out / "09900064.CLO", "D:\\FILES\\A.ZIP\r\n");
    BsoReport report;
    ASSERT_EQ(bsoQueueFile(request("d:\\ftn\\outb", kAdmin, "24480012.QEL"), report), BsoQueued)
        << report.message;
    const std::map<std::string, std::string> expected = {
        {"09900064.CLO", "D:\\FILES\\A.ZIP\r\n" + form_ + "\r\n"}};
    EXPECT_EQ(readTree(out), expected);
}

TEST_F(BsoTest, BusyFlagOfSomeoneElseIsTriedAgainThenReported) {
    writeBytes(outbound_ / "09900064.bsy", "4711\n");
    BsoReport report;
    EXPECT_EQ(queue(report), BsoBusy);
    EXPECT_EQ(pauses_, kBsoBusyTries - 1);
    EXPECT_EQ(report.message,
              "Der Mailer ist gerade mit 2:2448/100 besch\x84"
              "ftigt (Busy-Flag '" +
                  (outbound_ / "09900064.bsy").string() +
                  "'). Bitte sp\x84ter noch einmal versuchen; l\x84uft kein Mailer, "
                  "ist das Flag veraltet und kann gel\x94scht werden.");
    // The other one's flag stays, and no flow file was touched.
    const std::map<std::string, std::string> expected = {{"09900064.bsy", "4711\n"}};
    EXPECT_EQ(outbound(), expected);

    // A flag in other letter case is the same flag.
    fs::rename(outbound_ / "09900064.bsy", outbound_ / "09900064.BSY");
    pauses_ = 0;
    EXPECT_EQ(queue(report), BsoBusy);
    EXPECT_EQ(pauses_, kBsoBusyTries - 1);
}

// The message names the flag as it lies on disk, so that a sysop who removes
// a stale one finds it; the outbound keeps the spelling of the settings.
TEST_F(BsoTest, BusyFlagIsNamedAsOnDisk) {
    struct Case {
        const char* trace;
        const char* outbound;  // as the settings give it
        fs::path flag;         // on disk, below D:\FTN\OUTB
        const char* address;
        const char* named;
    };
    const Case cases[] = {
        {"upper case", "d:\\ftn\\outb", "09900064.BSY", kAdmin, "d:\\ftn\\outb\\09900064.BSY"},
        {"mixed case", "D:\\FTN\\OUTB\\", "09900064.Bsy", kAdmin, "D:\\FTN\\OUTB\\09900064.Bsy"},
        {"a point's flag and directory", "d:\\ftn\\outb", "09900064.PNT/00000005.BSY",
         "2:2448/100.5", "d:\\ftn\\outb\\09900064.PNT\\00000005.BSY"},
        {"as this program spells it", "d:\\ftn\\outb", "09900064.bsy", kAdmin,
         "d:\\ftn\\outb\\09900064.bsy"},
    };
    const fs::path out = drive('D') / "FTN" / "OUTB";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        fs::remove_all(out);
        writeBytes(out / c.flag, "4711\n");
        BsoReport report;
        EXPECT_EQ(bsoQueueFile(request(c.outbound, c.address, "24480012.QEL"), report), BsoBusy);
        const std::string expected = std::string("(Busy-Flag '") + c.named + "')";
        EXPECT_NE(report.message.find(expected), std::string::npos) << report.message;
        EXPECT_EQ(readTree(out), (std::map<std::string, std::string>{{c.flag.string(), "4711\n"}}));
    }
}

TEST_F(BsoTest, BusyFlagGivenBackInTimeIsTaken) {
    writeBytes(outbound_ / "09900064.bsy", "4711\n");
    onPause_ = [this](int pause) {
        if (pause == 3) fs::remove(outbound_ / "09900064.bsy");
    };
    BsoReport report;
    ASSERT_EQ(queue(report), BsoQueued) << report.message;
    EXPECT_EQ(pauses_, 3);
    const std::map<std::string, std::string> expected = {{"09900064.clo", form_ + "\n"}};
    EXPECT_EQ(outbound(), expected);
}

// A flow file that cannot be opened fails after the flag was taken; the
// flag is given back all the same.
TEST_F(BsoTest, FlagIsGivenBackWhenTheFlowFileFails) {
    fs::create_directories(outbound_ / "09900064.clo");
    BsoReport report;
    EXPECT_EQ(queue(report), BsoWriteFailed);
    EXPECT_EQ(report.message, "Das Flow-File '" + (outbound_ / "09900064.clo").string() +
                                  "' kann nicht geschrieben werden (ein Verzeichnis "
                                  "dieses Namens ist im Weg).");
    EXPECT_FALSE(fs::exists(outbound_ / "09900064.bsy"));
}

TEST_F(BsoTest, EveryFailureIsReported) {
    struct Case {
        const char* name;
        std::string outbound;
        const char* address;
        const char* file;
        int result;
        std::string message;
    };
    const Case cases[] = {
        {"no outbound set", "", kAdmin, "24480012.QEL", BsoNoOutbound,
         "Das Outbound-Verzeichnis '' gibt es nicht."},
        {"outbound missing", "/no/such/outb", kAdmin, "24480012.QEL", BsoNoOutbound,
         "Das Outbound-Verzeichnis '/no/such/outb' gibt es nicht."},
        {"outbound is a file", "24480012.QEL", kAdmin, "24480012.QEL", BsoNoOutbound,
         "Das Outbound-Verzeichnis '24480012.QEL' gibt es nicht."},
        {"file missing", outbound_.string(), kAdmin, "00000000.QEL", BsoNoFile,
         "Das File '00000000.QEL' gibt es nicht."},
        {"file is a directory", outbound_.string(), kAdmin, "outb", BsoNoFile,
         "Das File 'outb' gibt es nicht."},
        {"bad address", outbound_.string(), "2:2448", "24480012.QEL", BsoBadAddress,
         "'2:2448' ist keine FidoNet-Adresse."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BsoReport report;
        EXPECT_EQ(bsoQueueFile(request(c.outbound, c.address, c.file), report), c.result);
        EXPECT_EQ(report.message, c.message);
        EXPECT_TRUE(outbound().empty());
    }
}

TEST_F(BsoTest, UnwritableOutboundIsReported) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's write permission bits: Windows does not hold a folder's read-only "
                    "attribute against writes";
#else
    fs::permissions(outbound_, fs::perms(0555));
    if (::access(outbound_.c_str(), W_OK) == 0) {
        fs::permissions(outbound_, fs::perms(0755));
        GTEST_SKIP() << "running with rights that ignore permissions";
    }
    BsoReport report;
    EXPECT_EQ(queue(report), BsoWriteFailed);
    fs::permissions(outbound_, fs::perms(0755));
    EXPECT_EQ(report.message, "Das Busy-Flag '" + (outbound_ / "09900064.bsy").string() +
                                  "' kann nicht angelegt werden (keine "
                                  "Schreibrechte).");
    EXPECT_TRUE(outbound().empty());
    EXPECT_EQ(pauses_, 0);
#endif
}

// A signal that ends batch mode while a busy flag is held takes the flag
// along, so that the mailer is not kept from the node.
TEST_F(BsoTest, SignalWhileTheFlagIsHeldRemovesIt) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    const fs::path flag = outbound_ / "09900064.bsy";
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(held[0]);
        for (const int s : {SIGTERM, SIGHUP, SIGINT}) ::signal(s, SIG_DFL);
        batchCatchSignals();
        BusyFlag busy;
        if (busy.take(flag.string()) != 0 || ::write(held[1], "h", 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(held[1]);
    char byte = 0;
    ASSERT_EQ(::read(held[0], &byte, 1), 1);
    ::close(held[0]);
    EXPECT_EQ(readBytes(flag), std::to_string(child) + "\n");
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_FALSE(fs::exists(flag));
#endif
}

// A flow file that cannot grow (a full disk, here a file size limit, which
// holds for root too) keeps its old lines, and the flag is given back. The
// child sets itself up as batch mode does, which lets the write fail instead
// of being killed by SIGXFSZ.
TEST_F(BsoTest, FailedAppendKeepsTheOldLines) {
#ifdef _WIN32
    GTEST_SKIP() << kNeedsPosixChild;
#else
    const std::string before = "/ftn/a.zip\n/ftn/b.zip\n";
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "existing flow file" : "new flow file");
        if (exists) writeBytes(outbound_ / "09900064.clo", before);
        const int code = exitCodeWithSizeLimit(before.size() + 3, [this] {
            batchCatchSignals();
            BsoReport report;
            const int result = queue(report);
            const bool named = report.message == "Das Flow-File '" +
                                                     (outbound_ / "09900064.clo").string() +
                                                     "' kann nicht geschrieben "
                                                     "werden (Gr\x94\xE1"
                                                     "engrenze f\x81r Files erreicht).";
            return result == BsoWriteFailed && named ? 0 : 1;
        });
        EXPECT_EQ(code, 0);
        std::map<std::string, std::string> expected;
        if (exists) expected["09900064.clo"] = before;
        EXPECT_EQ(outbound(), expected);
        fs::remove(outbound_ / "09900064.clo");
    }
#endif
}

// Whoever can write to a shared outbound can put anything where a flow file
// belongs. Only a regular file that is no link is read and added to, and not
// beyond its bound; anything else is refused with the reason, stays as it
// is, and the flag is given back. Opening never waits: a FIFO that nobody
// writes is refused at once.
TEST_F(BsoTest, FlowFileThatIsNoRegularFileIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs and symbolic links planted as the flow file: POSIX only";
#else
    const fs::path flow = outbound_ / "09900064.clo";
    const fs::path elsewhere = root_ / "elsewhere.clo";
    const std::string elsewhereBytes = "/ftn/x.zip\n";
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* reason;
    };
    const Case cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(flow.c_str(), 0600), 0); },
         "es ist kein gew\x94hnliches File"},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", flow); },
         "es ist ein symbolischer Link"},
        {"link to a file outside the outbound",
         [&] {
             writeBytes(elsewhere, elsewhereBytes);
             fs::create_symlink(elsewhere, flow);
         },
         "es ist ein symbolischer Link"},
        {"link to nothing", [&] { fs::create_symlink(root_ / "nothing.clo", flow); },
         "es ist ein symbolischer Link"},
        {"link to a directory", [&] { fs::create_symlink(root_, flow); },
         "es ist ein symbolischer Link"},
        {"larger than the bound",
         [&] {
             writeBytes(flow, "");
             fs::resize_file(flow, kBsoFlowFileLimit + 1);
         },
         "es ist gr\x94\xE1"
         "er als 16 MByte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(flow);
        fs::remove(elsewhere);
        c.plant();
        const fs::file_status planted = fs::symlink_status(flow);
        const auto size = fs::is_regular_file(planted) ? fs::file_size(flow) : 0;

        // Bounded: a run that hangs ends this program instead of the test run.
        ::alarm(60);
        BsoReport report;
        const int result = queue(report);
        ::alarm(0);
        EXPECT_EQ(result, BsoWriteFailed);
        EXPECT_EQ(report.message, "Das Flow-File '" + flow.string() +
                                      "' kann nicht geschrieben werden (" + c.reason + ").");
        EXPECT_FALSE(fs::exists(fs::symlink_status(outbound_ / "09900064.bsy")));
        EXPECT_EQ(fs::symlink_status(flow).type(), planted.type());
        if (fs::is_regular_file(planted)) {
            EXPECT_EQ(fs::file_size(flow), size);
        }
        if (fs::is_symlink(planted) && fs::exists(elsewhere)) {
            EXPECT_EQ(readBytes(elsewhere), elsewhereBytes);
        }
        EXPECT_EQ(pauses_, 0);
    }
    fs::remove(flow);
#endif
}

// An exception that reaches an entry of the program (no memory left) ends
// it without a busy flag or a temporary left behind; the entry is told why
// and answers its failure code.
TEST_F(BsoTest, AnExceptionLeavesNoFlagOrTemporary) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string why;
    };
    const Case cases[] = {
        {"no memory", [] { throw std::bad_alloc(); }, "zu wenig Arbeitsspeicher"},
        {"anything else", [] { throw std::runtime_error("kaputt"); }, "interner Fehler: kaputt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string told;
        const int code = hostRunCatching(
            [&] {
                BusyFlag flag;
                EXPECT_EQ(flag.take((outbound_ / "09900064.bsy").string()), 0);
                TextFile file;
                EXPECT_TRUE(
                    file.open((outbound_ / "09900064.clo").string(), TextFile::Mode::Replace));
                file.line("half");
                file.flush();
                EXPECT_EQ(outbound().size(), 2u);  // the flag and the temporary
                c.raise();
                return 0;
            },
            [&](const std::string& why) { told = why; }, 7);
        EXPECT_EQ(code, 7);
        EXPECT_EQ(told, c.why);
        EXPECT_TRUE(outbound().empty());
    }
}

}  // namespace
}  // namespace gentest
