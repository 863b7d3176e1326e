// Start-up figures: the time from process start to the main window first
// shown, and the peak memory at that moment, for QEL Info and for a bare Qt
// dialog with the same controls and menu. Prints "shown_ns=... maxrss_kb=...";
// bench/startup.sh starts the processes and compares.
//
//   startup_bench qelinfo <working directory>
//   startup_bench bare
// With no argument and QEL_STARTUP_BENCH_DIR set it runs as "qelinfo" in
// that directory: so started by the command-line program qelinfo in place of
// qelinfo-gui, it measures the start as the user makes it.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/resources/resources.h"
#include "app/startup.h"
#include "core/startup/display_check.h"
#include "pm/pm.h"

namespace {

void report() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("shown_ns=%lld maxrss_kb=%ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
}

int runProgram(const char* directory) {
    // As qelinfo-gui starts: the display check first, unless qelinfo made it.
    if (!displayTakeCheckedMark() && !displayReachable(displayEnvFromProcess()))
        return displayReportMissing(stderr);
    if (chdir(directory) != 0) return 2;
    pmSetModalHook([](HWND dialog) {
        if (WinQueryWindowUShort(dialog, QWS_ID) != 3000) return;
        report();
        WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(2015), 0);
    });
    return runQelInfo();
}

// The same fourteen controls and four pull-downs as the main dialog, built
// with plain Qt.
int runBare(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("QEL Info - Informations and Support Utility");
    auto* bar = new QMenuBar(&dialog);
    const char* const menus[] = {"&Informationen", "&Areaverwaltung", "&Dienste", "&Hilfe"};
    const int items[] = {7, 5, 2, 4};
    for (int m = 0; m < 4; ++m) {
        QMenu* menu = bar->addMenu(menus[m]);
        for (int i = 0; i < items[m]; ++i) menu->addAction(QString("Item %1").arg(i));
    }
    new QGroupBox(&dialog);
    new QLabel("Orvantis", &dialog);
    new QLabel("Informations and Support Utility", &dialog);
    new QLabel("Version " QEL_VERSION, &dialog);
    new QLabel("Made by", &dialog);
    new QGroupBox(&dialog);
    for (int i = 0; i < 9; ++i) new QPushButton(QIcon(":/icons/1005.svg"), "", &dialog);
    dialog.resize(552, 236);
    QTimer::singleShot(0, [&] {
        report();
        dialog.accept();
    });
    dialog.show();
    return app.exec() == 0 ? 0 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Both runs show the program's icons.
    resRegister();
    if (argc >= 3 && std::strcmp(argv[1], "qelinfo") == 0) return runProgram(argv[2]);
    if (const char* directory = std::getenv("QEL_STARTUP_BENCH_DIR"); argc == 1 && directory)
        return runProgram(directory);
    if (argc >= 2 && std::strcmp(argv[1], "bare") == 0) return runBare(argc, argv);
    std::fprintf(stderr, "usage: startup_bench qelinfo <dir> | bare\n");
    return 2;
}
