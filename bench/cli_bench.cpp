// Whole-process figures of the command-line program against plain baselines,
// each run timed from posix_spawn to waitpid, program and baseline
// alternating; the median of the rounds, and their fastest, which other
// load on the machine disturbs least:
//   qelinfo --version            against an empty C++ program (empty_program)
//   qelinfo generate junktick    against plain_writer, for 512 linked areas,
//                                into a fresh area tree and over the tree a
//                                first run left
// plain_writer writes the bytes the program wrote in an untimed first run;
// before timing, its tree is checked to be the program's, file for file.
//
// Usage: cli_bench QELINFO EMPTY_PROGRAM PLAIN_WRITER [--rounds N]
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/config/config.h"
#include "core/text/str.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kAreas = 512;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The working directory: VuzEduv.CFG with 512 linked areas and the
// JunkTick output, and a catalogue of those areas.
void writeInputs() {
    Config config;
    cfgSet(config, &Config::JunkTickCfg, "D:\\JunkTick.QEL");
    cfgSet(config, &Config::AreasPath, "D:\\Files");
    cfgSet(config, &Config::DefaultLinks, "2:2448/1000 2:2448/12");
    cfgSet(config, &Config::AreaParams, "-p -d30");
    std::string catalogue = "; QelAreas.DAT for cli_bench\r\n";
    for (int i = 0; i < kAreas; ++i) {
        const std::string tag = strPrintf("QEL.GROUP%02d.AREA%03d", i % 16, i);
        catalogue += strPrintf("%-22s W%03d  Area_%03d  Files of area %d for the QEL Net\r\n",
                               tag.c_str(), i, i, i);
        config.links.add(tag);
    }
    if (cfgWrite(config) != CfgWritten) throw std::runtime_error("VuzEduv.CFG not written");
    std::ofstream("QelAreas.DAT", std::ios::binary) << catalogue;
}

// Exit status of one run, its output thrown away; -1 when it did not start.
int run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double timeRun(const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    if (run(command) != 0) throw std::runtime_error("failed: " + command[0]);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

void clearTree(const fs::path& root) {
    for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
}

// Every file below `root`, path to bytes.
std::map<std::string, std::string> treeOf(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[entry.path().string()] = readBytes(entry.path());
    return files;
}

// The manifest for plain_writer: the banners, then the output file.
void writeManifest(const fs::path& manifest, const fs::path& base,
                   const std::map<std::string, std::string>& files, const std::string& output) {
    std::ofstream out(manifest, std::ios::binary);
    out << base.string() << '\n';
    for (const auto& [path, bytes] : files)
        if (path != output) out << path << '\n' << bytes.size() << '\n' << bytes;
    out << output << '\n' << files.at(output).size() << '\n' << files.at(output);
}

struct Row {
    const char* name;
    const std::vector<double>& program;
    const std::vector<double>& baseline;
    const char* goal;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: cli_bench QELINFO EMPTY_PROGRAM PLAIN_WRITER [--rounds N]\n");
        return 2;
    }
    const std::string qelinfo = fs::absolute(argv[1]), empty = fs::absolute(argv[2]),
                      plain = fs::absolute(argv[3]);
    int rounds = 41;
    if (argc == 6 && std::string(argv[4]) == "--rounds") rounds = std::max(1, std::atoi(argv[5]));

    std::string pattern = (fs::temp_directory_path() / "qel-cli-bench-XXXXXX").string();
    const fs::path work = ::mkdtemp(pattern.data());
    const fs::path drives = work / "drives", base = drives / "D";
    fs::create_directories(drives);
    ::setenv("QELINFO_DRIVES", drives.c_str(), 1);
    fs::current_path(work);
    writeInputs();

    // The program's output, recorded for the baseline, which must give the same tree.
    const std::vector<std::string> generate = {qelinfo, "generate", "junktick"};
    if (run(generate) != 0) throw std::runtime_error("qelinfo generate junktick failed");
    const auto written = treeOf(drives);
    const fs::path manifest = work / "plain.manifest";
    writeManifest(manifest, base, written, (base / "JunkTick.QEL").string());
    const std::vector<std::string> baseline = {plain, manifest.string()};
    clearTree(drives);
    if (run(baseline) != 0 || treeOf(drives) != written) {
        std::fprintf(stderr, "cli_bench: the plain writer's tree differs from the program's\n");
        return 1;
    }

    std::vector<double> version, nothing, fresh, plainFresh, second, plainSecond;
    for (int round = 0; round < rounds; ++round) {
        version.push_back(timeRun({qelinfo, "--version"}));
        nothing.push_back(timeRun({empty}));
        clearTree(drives);
        fresh.push_back(timeRun(generate));
        second.push_back(timeRun(generate));
        clearTree(drives);
        plainFresh.push_back(timeRun(baseline));
        plainSecond.push_back(timeRun(baseline));
    }
    fs::current_path(work.parent_path());
    fs::remove_all(work);

    const Row rows[] = {
        {"qelinfo --version / empty C++ program", version, nothing, "<= 2x"},
        {"generate junktick, 512 areas, fresh tree", fresh, plainFresh, "<= 1.2x"},
        {"generate junktick, 512 areas, second run", second, plainSecond, "<= 1.3x"},
    };
    std::printf("Whole process, %d runs each (ms): median, and the fastest run\n", rounds);
    std::printf("%-42s %9s %9s %7s  %9s %9s %7s  %s\n", "case", "qelinfo", "baseline", "ratio",
                "fastest", "baseline", "ratio", "goal");
    for (const Row& row : rows) {
        const double program = median(row.program), baseline = median(row.baseline);
        const double programFastest = fastest(row.program), baselineFastest = fastest(row.baseline);
        std::printf("%-42s %9.2f %9.2f %6.2fx  %9.2f %9.2f %6.2fx  %s\n", row.name, program,
                    baseline, program / baseline, programFastest, baselineFastest,
                    programFastest / baselineFastest, row.goal);
    }
    return 0;
}
