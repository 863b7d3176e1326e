// "qelinfo update" with five outputs of a 512-area catalogue against the
// five "generate" commands run one after another, each as whole processes
// timed from posix_spawn to waitpid, the two alternating in the same run;
// the median of the rounds and their fastest. Before each timed run the
// area tree is emptied and the acknowledged catalogue set back to the one
// without the last area, so that every update has a change to carry out.
// Before timing, update's tree is checked to hold the five generates' files
// (names and sizes).
//
// Usage: update_bench QELINFO [--rounds N]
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
const char* const kFormats[] = {"maximus", "adept", "junktick", "filebone", "dummytics"};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// VuzEduv.CFG with 512 linked areas and five outputs recorded, the
// catalogue, and the acknowledged one without its last area.
std::string writeInputs() {
    Config config;
    cfgSet(config, &Config::MaximusCtl, "D:\\QelAreas.CTL");
    cfgSet(config, &Config::AdeptPath, "D:\\Adept.CFG");
    cfgSet(config, &Config::JunkTickCfg, "D:\\JunkTick.QEL");
    cfgSet(config, &Config::FileboneList, "D:\\FILEBONE.NA");
    cfgSet(config, &Config::DummyPath, "D:\\Dummy");
    cfgSet(config, &Config::AreasPath, "D:\\Files");
    cfgSet(config, &Config::TicOrigin, "2:2448/12");
    std::string catalogue = "; QelAreas.DAT for update_bench\r\n", acknowledged;
    for (int i = 0; i < kAreas; ++i) {
        if (i == kAreas - 1) acknowledged = catalogue;
        const std::string tag = strPrintf("QEL.GROUP%02d.AREA%03d", i % 16, i);
        catalogue += strPrintf("%-22s W%03d  Area_%03d  Files of area %d for the QEL Net\r\n",
                               tag.c_str(), i, i, i);
        config.links.add(tag);
    }
    for (const char* format : kFormats) cfgRecordOutput(config, format);
    if (cfgWrite(config) != CfgWritten) throw std::runtime_error("VuzEduv.CFG not written");
    writeBytes("QelAreas.DAT", catalogue);
    return acknowledged;
}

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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::map<std::string, std::string> treeOf(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[entry.path().string()] = readBytes(entry.path());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: update_bench QELINFO [--rounds N]\n");
        return 2;
    }
    const std::string qelinfo = fs::absolute(argv[1]);
    int rounds = 21;
    if (argc == 4 && std::string(argv[2]) == "--rounds") rounds = std::max(1, std::atoi(argv[3]));

    std::string pattern = (fs::temp_directory_path() / "qel-update-bench-XXXXXX").string();
    const fs::path work = ::mkdtemp(pattern.data());
    const fs::path drives = work / "drives";
    ::setenv("QELINFO_DRIVES", drives.c_str(), 1);
    fs::current_path(work);
    const std::string acknowledged = writeInputs();
    const std::string config = readBytes("VuzEduv.CFG");

    // Each side from the same start: no area tree, the change not yet taken.
    const auto fresh = [&] {
        fs::remove_all(drives);
        fs::create_directories(drives);
        writeBytes("QelAreas.ACK", acknowledged);
        writeBytes("VuzEduv.CFG", config);
    };
    const auto update = [&] {
        if (run({qelinfo, "update"}) != 0) throw std::runtime_error("update failed");
    };
    const auto generates = [&] {
        for (const char* format : kFormats)
            if (run({qelinfo, "generate", format}) != 0)
                throw std::runtime_error(std::string("generate failed: ") + format);
    };
    const auto timed = [&](const auto& body) {
        fresh();
        const auto start = std::chrono::steady_clock::now();
        body();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };

    // The same files either way (the dummy TICs carry the time of their run
    // only to the second, so both runs are compared outside the timing).
    timed(update);
    const auto byUpdate = treeOf(drives);
    timed(generates);
    const auto byGenerate = treeOf(drives);
    if (byUpdate.size() != byGenerate.size()) {
        std::fprintf(stderr, "update wrote %zu files, the generates %zu\n", byUpdate.size(),
                     byGenerate.size());
        return 1;
    }
    // The same names and sizes (the headers' and TICs' time stamps are of
    // one width); the bytes themselves the update test compares.
    for (const auto& [name, bytes] : byUpdate) {
        const auto other = byGenerate.find(name);
        if (other == byGenerate.end() || other->second.size() != bytes.size()) {
            std::fprintf(stderr, "%s: not as the generates wrote it\n", name.c_str());
            return 1;
        }
    }

    std::vector<double> updateTimes, generateTimes;
    for (int i = 0; i < rounds; ++i) {
        updateTimes.push_back(timed(update));
        generateTimes.push_back(timed(generates));
    }
    const double u = median(updateTimes), g = median(generateTimes);
    std::printf("update, 5 outputs, %d areas (median of %d): %8.1f ms (fastest %.1f)\n", kAreas,
                rounds, u, *std::min_element(updateTimes.begin(), updateTimes.end()));
    std::printf("5 x generate, one after another:               %8.1f ms (fastest %.1f)\n", g,
                *std::min_element(generateTimes.begin(), generateTimes.end()));
    std::printf("update / generates: %.2f (goal: at most 1.00)\n", u / g);
    fs::current_path("/");
    fs::remove_all(work);
    return 0;
}
