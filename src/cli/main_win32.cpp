// qelinfo.exe: the batch commands on Windows. The arguments come as UTF-16
// (wmain) and go to the batch mode as UTF-8, as a POSIX shell gives them;
// output leaves as UTF-8, unchanged by the C runtime (binary mode, so a line
// ends in LF as on every system), and the console shows it as UTF-8.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/windows_start.h"
#include "core/batch/batch.h"

namespace {

std::string utf8(const wchar_t* wide) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(n > 0 ? static_cast<std::size_t>(n - 1) : 0, '\0');
    if (n > 1) ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), n, nullptr, nullptr);
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** wargv) {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.push_back(utf8(wargv[i]));
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (argc > 1) return batchMain(argc, argv.data(), stdout, stderr);
    return startWindows(argv.data(), stderr);
}
