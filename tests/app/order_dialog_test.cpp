// Ordering the marked areas at the uplink from the program: what the dialog
// shows, the packet OK puts into the outbound (the same bytes batch mode
// writes), the record that follows it, and the failures that leave both.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "app/areas/order_dialog.h"
#include "app/resources/resources.h"
#include "core/config/config.h"
#include "core/host/cp437.h"
#include "core/host/host_files.h"
#include "gen_test_support.h"
#include "pm_test_support.h"
#include "work_dir_test.h"

namespace fs = std::filesystem;

namespace {

const char kCatalogue[] =
    "QEL.INFO     QEL  INFO   Informationen\r\n"
    "QEL.NEWS     QEL  NEWS   Nachrichten\r\n"
    "QEL.UTIL     QEL  UTIL   Werkzeuge\r\n";

class OrderDialogTest : public WorkDirTest {
  protected:
    void SetUp() override {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        WorkDirTest::SetUp();
        writeFile("QelAreas.DAT", kCatalogue);
        ASSERT_EQ(areasRead(catalogue, scan), 0);
        fs::create_directories(root_ / "outb");
        // An older file: the own address is the one TicTo begins with.
        cfgSet(config, &Config::TicTo, "2:2448/12 Test Sysop");
        cfgSet(config, &Config::Outbound, outb());
        cfgSet(config, &Config::Uplink, "2:2448/100");
        cfgSet(config, &Config::FilefixPassword, "FFSECRET");
        cfgSet(config, &Config::PacketPassword, "PKTPW");
        config.links.add("QEL.INFO");
    }
    void resetState() override {
        WorkDirTest::resetState();
        hostSetClock([] { return gentest::kFixedTime; });
    }

    std::string outb() const { return (root_ / "outb").string(); }
    std::string golden(const std::string& name) const {
        return readFile(fs::path(QEL_TEST_DATA) / "packet" / name);
    }
    ULONG run(std::function<void(HWND)> steps) {
        whenModal(std::move(steps));
        return WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, OrderDlgProc, 0, kOrderDialogId, &session);
    }
    std::vector<std::string> ordered() const {
        return std::vector<std::string>(config.ordered.begin(), config.ordered.end());
    }
};

std::string text(HWND dialog, ULONG id) {
    char buffer[300] = {};
    WinQueryDlgItemText(dialog, id, sizeof buffer, buffer);
    return buffer;
}

std::vector<std::string> listed(HWND dialog) {
    std::vector<std::string> lines;
    const SHORT count =
        SHORT1FROMMR(WinSendDlgItemMsg(dialog, kOrderLines, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < count; ++i) {
        char line[300] = {};
        WinSendDlgItemMsg(dialog, kOrderLines, LM_QUERYITEMTEXT,
                          MPFROM2SHORT(static_cast<USHORT>(i), sizeof line), MPFROMP(line));
        lines.emplace_back(line);
    }
    return lines;
}

bool checked(HWND dialog, ULONG id) {
    return SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, 0, 0)) != 0;
}

TEST_F(OrderDialogTest, ShowsTheLinesAndQueuesTheFirstOrder) {
    struct Shown {
        std::string own, uplink, robot, status;
        std::vector<std::string> lines;
        bool masked = false, normal = false;
    } shown;
    run([&](HWND d) {
        shown = {text(d, kOrderOwn), text(d, kOrderUplink), text(d, kOrderRobot),
                 text(d, kOrderStatus), listed(d)};
        shown.masked = true;
        for (ULONG id : {kOrderPassword, kOrderPacketPassword})
            shown.masked &=
                static_cast<QLineEdit*>(widgetOf(d, id))->echoMode() == QLineEdit::Password;
        shown.normal = checked(d, kOrderNormal) && !checked(d, kOrderCrash);
        clickControl(d, kOrderOk);
    });
    EXPECT_EQ(shown.own, "2:2448/12");
    EXPECT_EQ(shown.uplink, "2:2448/100");
    EXPECT_EQ(shown.robot, "FileFix");
    EXPECT_TRUE(shown.masked);
    EXPECT_TRUE(shown.normal);
    EXPECT_EQ(shown.lines, (std::vector<std::string>{"+QEL.INFO", "-QEL.NEWS", "-QEL.UTIL"}));
    EXPECT_EQ(shown.status, "Der ganze Stand: 1 bestellen (+), 2 abbestellen (-).");

    // The packet batch mode writes for the same settings, and a message that
    // names it without a password.
    const fs::path packet = root_ / "outb" / "09900064.out";
    EXPECT_EQ(readFile(packet), golden("order_first/09900064.out"));
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_EQ(messageBoxes_[0], "Die Bestellung an FileFix (2:2448/100) steht im Outbound: '" +
                                    packet.string() + "'.");
    // The record, on disk at once; the own address stays TicTo's.
    EXPECT_EQ(ordered(), (std::vector<std::string>{"QEL.INFO"}));
    const std::string cfg = readFile("VuzEduv.CFG");
    EXPECT_NE(cfg.find("\r\nAreaOrdered   QEL.INFO\r\n"), std::string::npos);
    EXPECT_EQ(cfg.find("OwnAddress"), std::string::npos);
    EXPECT_EQ(cfg.find("FilefixCrash"), std::string::npos);

    // Nothing changed since: nothing to say, until the whole state is asked for.
    fs::remove(packet);
    std::vector<std::string> before, whole;
    std::string statusBefore, statusWhole;
    run([&](HWND d) {
        before = listed(d);
        statusBefore = text(d, kOrderStatus);
        clickControl(d, kOrderWhole);
        whole = listed(d);
        statusWhole = text(d, kOrderStatus);
        clickControl(d, kOrderCancel);
    });
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(statusBefore, "Nichts zu bestellen: der Uplink kennt den Stand schon.");
    EXPECT_EQ(whole, (std::vector<std::string>{"+QEL.INFO", "-QEL.NEWS", "-QEL.UTIL"}));
    EXPECT_EQ(statusWhole, "Der ganze Stand: 1 bestellen (+), 2 abbestellen (-).");
    EXPECT_FALSE(fs::exists(packet));

    // OK with nothing to say writes nothing and says so.
    run([&](HWND d) { clickControl(d, kOrderOk); });
    EXPECT_FALSE(fs::exists(packet));
    ASSERT_EQ(messageBoxes_.size(), 2u);
    EXPECT_EQ(messageBoxes_[1],
              "Nichts zu bestellen: der Uplink 2:2448/100 kennt den Stand schon.");
}

// A later order says only what changed; crash goes to the ".cut" packet.
TEST_F(OrderDialogTest, LaterOrderSendsTheChangesCrash) {
    config.ordered.add("QEL.INFO");
    config.links.clear();
    config.links.add("QEL.NEWS");
    std::vector<std::string> lines;
    std::string status;
    run([&](HWND d) {
        lines = listed(d);
        status = text(d, kOrderStatus);
        clickControl(d, kOrderCrash);
        clickControl(d, kOrderOk);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"-QEL.INFO", "+QEL.NEWS"}));
    EXPECT_EQ(status, utf8ToCp437("Die Änderungen seit der letzten Bestellung: 1 bestellen (+), 1 "
                                  "abbestellen (-)."));
    EXPECT_FALSE(fs::exists(root_ / "outb" / "09900064.out"));
    EXPECT_EQ(readFile(root_ / "outb" / "09900064.cut"), golden("order_later/09900064.out"));
    EXPECT_EQ(ordered(), (std::vector<std::string>{"QEL.NEWS"}));
    EXPECT_EQ(config.FilefixCrash, 1);
    EXPECT_NE(readFile("VuzEduv.CFG").find("\r\nFilefixCrash  Yes\r\n"), std::string::npos);
}

// What cannot go keeps the dialog open, names the reason and changes neither
// the outbound nor the record; the typed settings are kept.
TEST_F(OrderDialogTest, FailuresKeepTheDialogOpenAndTheRecordWhole) {
    config.ordered.add("QEL.UTIL");
    ULONG answer = 0;
    answer = run([&](HWND d) {
        WinSetDlgItemText(d, kOrderUplink, "hub");
        clickControl(d, kOrderOk);  // no address: stays open
        WinSetDlgItemText(d, kOrderUplink, "2:2448/100");
        WinSetDlgItemText(d, kOrderOwn, "2:2448/12.7");
        fs::remove(root_ / "outb");
        clickControl(d, kOrderOk);  // no outbound: stays open
        clickControl(d, kOrderCancel);
    });
    EXPECT_EQ(answer, static_cast<ULONG>(kOrderCancel));
    ASSERT_EQ(messageBoxes_.size(), 2u);
    EXPECT_EQ(messageBoxes_[0],
              "Nichts bestellt. In den Einstellungen fehlt oder ist keine FidoNet-Adresse: "
              "Uplink.");
    EXPECT_EQ(messageBoxes_[1].rfind("Nichts bestellt. ", 0), 0u) << messageBoxes_[1];
    EXPECT_NE(messageBoxes_[1].find(outb()), std::string::npos) << messageBoxes_[1];
    for (const std::string& box : messageBoxes_) {
        EXPECT_EQ(box.find("FFSECRET"), std::string::npos);
        EXPECT_EQ(box.find("PKTPW"), std::string::npos);
    }
    EXPECT_EQ(ordered(), (std::vector<std::string>{"QEL.UTIL"}));
    EXPECT_FALSE(fs::exists(root_ / "outb"));

    // Without an outbound the message says where it is set.
    cfgSet(config, &Config::Outbound, "");
    run([&](HWND d) {
        clickControl(d, kOrderOk);
        clickControl(d, kOrderCancel);
    });
    ASSERT_EQ(messageBoxes_.size(), 3u);
    EXPECT_EQ(messageBoxes_[2],
              "Nichts bestellt. In den Einstellungen fehlt oder ist keine FidoNet-Adresse: "
              "Outbound. Das Outbound des Mailers stellen Sie unter Dienste, Mailer ein.");
    EXPECT_FALSE(fs::exists(root_ / "VuzEduv.CFG"));
    // A point's own address differs from TicTo's, so it is kept.
    EXPECT_EQ(config.OwnAddress, "2:2448/12.7");
}

// A catalogue read with problems may have lost areas the sysop links: OK
// refuses, says why and leaves the outbound, the record and VuzEduv.CFG.
TEST_F(OrderDialogTest, RefusesACatalogueNotReadWhole) {
    config.ordered.add("QEL.UTIL");
    config.links.add("QEL.UTIL");
    writeFile("QelAreas.DAT", "QEL.INFO     QEL  INFO   Informationen\r\nQEL.UTIL\r\n");
    catalogue = Catalogue{};
    ScanLog log;
    log.startFile();
    session.status.areasResult = areasRead(catalogue, log);
    session.status.areasErrorCount = log.errorCount();
    session.status.areasFirstErrorLine = log.firstErrorLine();
    ASSERT_EQ(session.status.areasResult, LoadProblems);
    writeFile("VuzEduv.CFG", "Uplink 2:2448/100\r\n");
    const std::string waiting = "waiting packet";
    writeFile(root_ / "outb" / "09900064.out", waiting);
    const ULONG answer = run([&](HWND d) {
        clickControl(d, kOrderOk);  // refused: stays open
        clickControl(d, kOrderCancel);
    });
    EXPECT_EQ(answer, static_cast<ULONG>(kOrderCancel));
    ASSERT_EQ(messageBoxes_.size(), 1u);
    EXPECT_EQ(messageBoxes_[0],
              utf8ToCp437("Nichts bestellt. QelAreas.DAT ist nicht fehlerfrei gelesen (1 Fehler, "
                          "der erste in Zeile 2; siehe QelAreas.LOG), und Areas, die dabei "
                          "fehlen, würden abbestellt."));
    EXPECT_EQ(ordered(), (std::vector<std::string>{"QEL.UTIL"}));
    EXPECT_EQ(readFile(root_ / "outb" / "09900064.out"), waiting);
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "outb"), fs::directory_iterator{}), 1);
    EXPECT_EQ(readFile("VuzEduv.CFG"), "Uplink 2:2448/100\r\n");
}

// A catalogue tag the robot would read as a pattern is left out, and the
// sentence under the list names it.
TEST_F(OrderDialogTest, NamesTheAreaLeftOut) {
    writeFile("QelAreas.DAT", std::string(kCatalogue) + "QEL.*        QEL  ALL    Alle\r\n");
    catalogue = Catalogue{};
    ASSERT_EQ(areasRead(catalogue, scan), 0);
    std::string status;
    run([&](HWND d) {
        status = text(d, kOrderStatus);
        clickControl(d, kOrderCancel);
    });
    EXPECT_EQ(status, utf8ToCp437("Der ganze Stand: 1 bestellen (+), 2 abbestellen (-). 1 Area(s) "
                                  "ausgelassen, zuerst QEL.*: der Robot läse ihren Namen als "
                                  "Muster."));
}

}  // namespace
