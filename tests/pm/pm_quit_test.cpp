// WM_QUIT posted to the queue: every modal loop ends with DID_CANCEL, an
// open message box closes, and nothing modal is shown again until the queue
// is destroyed.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "pm_test_support.h"
#include "pm_test_templates.h"

namespace {

class PmQuit : public ::testing::Test {
  protected:
    void SetUp() override {
        Recorder::instance().reset();
        pmSetModalHook(nullptr);
        pmSetMessageBoxHook(nullptr);
        queue_ = WinCreateMsgQueue(WinInitialize(0), 0);
    }
    void TearDown() override {
        pmSetModalHook(nullptr);
        WinDestroyMsgQueue(queue_);
    }
    HMQ queue_ = nullptr;
};

TEST_F(PmQuit, EndsEveryModalLoopAndKeepsNewOnesFromRunning) {
    ULONG inner = 0, boxAnswer = 0;
    bool innerShownDuringBox = false;
    whenModal([&](HWND outerDialog) {
        whenModal([&](HWND innerDialog) {
            // The quit arrives while a message box over the inner dialog waits.
            QTimer::singleShot(0, [&, innerDialog] {
                innerShownDuringBox = WinIsWindowVisible(innerDialog);
                ASSERT_NE(QApplication::activeModalWidget(), nullptr);
                EXPECT_TRUE(WinPostQueueMsg(queue_, WM_QUIT, 0, 0));
            });
            boxAnswer = WinMessageBox(HWND_DESKTOP, innerDialog, "Text", "Title", 0, MB_OKCANCEL);
        });
        inner = WinDlgBox(HWND_DESKTOP, outerDialog, RecordingDlgProc, 0, kBoxDialog, nullptr);
    });
    const ULONG outer =
        WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kListDialog, nullptr);
    EXPECT_TRUE(innerShownDuringBox);
    EXPECT_EQ(boxAnswer, ULONG{MBID_CANCEL});
    EXPECT_EQ(inner, ULONG{DID_CANCEL});
    EXPECT_EQ(outer, ULONG{DID_CANCEL});
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox*>(w) && w->isVisible());

    // Until the queue goes, dialogs and message boxes answer at once, unseen.
    bool shown = false;
    pmSetModalHook([&](HWND) { shown = true; });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kBoxDialog, nullptr),
              ULONG{DID_CANCEL});
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Text", "Title", 0, MB_OK),
              ULONG{MBID_CANCEL});
    EXPECT_FALSE(shown);

    // Only WM_QUIT is taken; a new queue runs dialogs again.
    EXPECT_FALSE(WinPostQueueMsg(queue_, WM_COMMAND, 0, 0));
    WinDestroyMsgQueue(queue_);
    queue_ = WinCreateMsgQueue(WinInitialize(0), 0);
    whenModal([](HWND dialog) { clickControl(dialog, kBoxOk); });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, 0, kBoxDialog, nullptr),
              ULONG{kBoxOk});
}

}  // namespace
