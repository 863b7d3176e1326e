// The project's screenshot tool: the real program started as the sysop
// starts it, with the sample catalogue, and its main window and help window
// grabbed to PNG files. scripts/screenshots.sh runs it with
// QEL_SCREENSHOT_DIR=dist/screenshots for the AppStream metadata; in a test
// run the pictures go to build/screenshots.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTextBrowser>
#include <filesystem>

#include "app/help_integration.h"
#include "app/resources/ids.h"
#include "app/startup.h"
#include "pm/help_manager.h"
#include "pm/help_window.h"
#include "pm_test_support.h"
#include "work_dir_test.h"

namespace fs = std::filesystem;

namespace {

HelpWindow* shownHelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = dynamic_cast<HelpWindow*>(w); help && help->isVisible()) return help;
    return nullptr;
}

QString shotDirectory() {
    const QString dir = qEnvironmentVariableIsSet("QEL_SCREENSHOT_DIR")
                            ? qEnvironmentVariable("QEL_SCREENSHOT_DIR")
                            : QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

class Screenshots : public WorkDirTest {};

TEST_F(Screenshots, MainWindowAndHelpWindow) {
    writeFile("QelAreas.DAT", readFile(fs::path(QEL_SOURCE_DIR) / "examples" / "QelAreas.DAT"));
    writeFile("VuzEduv.CFG", "AreasPath D:\\Files\r\nAreaLink QEL.INFO\r\n");
    const QString dir = shotDirectory();
    QString helpText;
    whenModal([&](HWND mainDialog) {
        QWidget* main = pmWidgetOf(mainDialog);
        EXPECT_TRUE(main->grab().save(dir + "/main-window.png"));
        clickControl(mainDialog, kMainIdeaButton);  // "Die Idee" in the help window
        HelpWindow* help = shownHelpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        if (auto* browser = help->findChild<QTextBrowser*>()) helpText = browser->toPlainText();
        EXPECT_TRUE(help->grab().save(dir + "/help-window.png"));
        WinPostMsg(mainDialog, WM_COMMAND, MPFROMSHORT(kCmdExit), 0);
    });
    EXPECT_EQ(runQelInfo(), 0);
    EXPECT_TRUE(messageBoxes_.empty());

    // The pictures show the windows at their own size, the help window with
    // the text of the panel asked for.
    const QImage main(dir + "/main-window.png"), help(dir + "/help-window.png");
    EXPECT_GT(main.width(), 400);
    EXPECT_GT(main.height(), 150);
    EXPECT_GT(help.width(), 400);
    EXPECT_GT(help.height(), 300);
    EXPECT_TRUE(helpText.contains("QEL")) << helpText.toStdString();
}

}  // namespace
