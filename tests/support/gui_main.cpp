// Shared entry of the GUI tests: one QApplication for every test, headless
// unless a display is asked for, and the resources the test program's dialogs
// come from.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

// The headless platform reports window features it does without; that is
// not news for a test run.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    qt_message_output(type, context, message);
}

}  // namespace

// Each GUI test program says which resources it registers: the layer's tests
// their own, the program's tests the program's.
void registerTestResources();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    registerTestResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
