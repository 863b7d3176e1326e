// The writers against plain C++ that does the same work with plain calls.
//
// Every output alone and all of them, for 512 linked areas, into a fresh area
// tree and a second time over the tree the first run left. The plain
// baseline follows the writers' algorithm with ready-made bytes and no
// formatting, path mapping or catalogue walk: it probes each FILES.BBS with
// access(), and where it is missing makes every level with mkdir() and
// writes the banner with fopen/fwrite/fclose; it writes each output file and
// each dummy and TIC file the same way, replacing in place.
//
// Three tables:
//   1. wall time, median of the rounds, writers and baseline alternating;
//   2. system calls per area, counted by strace (each case in a child
//      process of its own, counted between two marker calls), with the
//      directory creations and listings of each run;
//   3. the same runs on a slow share: slow_share.so (LD_PRELOAD) adds 1 ms
//      to every metadata call of the writers and the baseline alike.
//
// Usage: gen_bench [--rounds N] [--slow-rounds N] [--no-count] [--no-slow]
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/generators/outputs.h"
#include "core/host/host_files.h"
#include "core/startup/session.h"
#include "core/text/str.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAreas = 512;
const char* const kMarkBegin = "QEL-BENCH-BEGIN";
const char* const kMarkEnd = "QEL-BENCH-END";

// The cases: each output alone, then all of them.
const std::vector<std::string> kCases = {"maximus",   "adept",    "junktick",   "nef",      "ttick",
                                         "dummytics", "maximus3", "fidoconfig", "filebone", "all"};

std::vector<std::string> outputsOf(const std::string& name) {
    if (name != "all") return {name};
    std::vector<std::string> all;
    for (const GenOutput& output : genOutputs()) all.emplace_back(output.batchName);
    return all;
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void clearTree(const fs::path& root) {
    for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
}

std::string areaTag(int i) {
    return strPrintf("QEL.GROUP%02d.AREA%03d", i % 16, i);
}

// The system the writers run for: its settings, links and catalogue.
Session session;

void setUpSystem() {
    session = Session{};
    Config& config = session.config;
    cfgSet(config, &Config::MaximusCtl, "D:\\QelAreas.CTL");
    cfgSet(config, &Config::AdeptPath, "D:\\File_Areas");
    cfgSet(config, &Config::JunkTickCfg, "D:\\JunkTick.QEL");
    cfgSet(config, &Config::AreasPath, "D:\\Files");
    cfgSet(config, &Config::UploadPath, "D:\\Uploads");
    cfgSet(config, &Config::UseAreaNames, 0);
    cfgSet(config, &Config::DefaultLinks, "2:2448/1000 2:2448/12");
    cfgSet(config, &Config::AreaParams, "-p -d30");
    cfgSet(config, &Config::DummyPath, "D:\\Dummy");
    cfgSet(config, &Config::TicOrigin, "2:2448/12");
    cfgSet(config, &Config::TicPassword, "GEHEIM");
    cfgSet(config, &Config::FileboneList, "D:\\FILEBONE.NA");
    for (int i = 0; i < kAreas; ++i) {
        const std::string tag = areaTag(i);
        session.catalogue.areas.push_back(Area{tag, strPrintf("W%03d", i),
                                               strPrintf("Area_%03d", i),
                                               strPrintf("Files of area %d for the QEL Net", i)});
        config.links.add(tag);
    }
}

// The writers, through the table of outputs.
void runWriters(const std::string& name) {
    GenRequest request;
    request.useUploadPath = true;
    const GenInput input{session.config, session.catalogue, request, hostTime()};
    for (const std::string& output : outputsOf(name)) {
        GenReport report;
        genFindOutput(output)->write(input, report);
    }
}

// --- The plain baseline -------------------------------------------------------

struct Plain {
    fs::path drive;  // the drive folder D
    std::vector<std::string> banners;
    std::map<std::string, std::pair<fs::path, std::string>> files;  // output -> file, bytes
    std::vector<std::string> dummies, tics;
};

fs::path areaDir(const fs::path& drive, int i) {
    return drive / "Files" / "QEL" / strPrintf("GROUP%02d", i % 16) / strPrintf("AREA%03d", i);
}

// The bytes of a real run of every writer.
Plain plainBytes(const fs::path& drives) {
    Plain plain;
    plain.drive = drives / "D";
    const std::map<std::string, std::string> fileNames = {
        {"maximus", "QelAreas.CTL"},    {"adept", "File_Areas"},     {"junktick", "JunkTick.QEL"},
        {"nef", "JunkTick.QEL"},        {"ttick", "JunkTick.QEL"},   {"maximus3", "QelAreas.CTL"},
        {"fidoconfig", "JunkTick.QEL"}, {"filebone", "FILEBONE.NA"},
    };
    for (const auto& [output, file] : fileNames) {
        clearTree(drives);
        runWriters(output);
        plain.files[output] = {plain.drive / file, readBytes(plain.drive / file)};
    }
    for (int i = 0; i < kAreas; ++i)
        plain.banners.push_back(readBytes(areaDir(plain.drive, i) / "FILES.BBS"));
    clearTree(drives);
    runWriters("dummytics");
    for (int i = 0; i < kAreas; ++i) {
        plain.dummies.push_back(readBytes(plain.drive / "Dummy" / strPrintf("DUMMY.%d", i)));
        plain.tics.push_back(readBytes(plain.drive / "Dummy" / strPrintf("%08d.TIC", i)));
    }
    clearTree(drives);
    return plain;
}

void writePlain(const fs::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

void runPlain(const Plain& plain, const std::string& name) {
    ::mkdir(plain.drive.c_str(), 0777);
    for (const std::string& output : outputsOf(name)) {
        if (output == "dummytics") {
            const fs::path dir = plain.drive / "Dummy";
            ::mkdir(dir.c_str(), 0777);
            for (int i = 0; i < kAreas; ++i) {
                writePlain(dir / strPrintf("DUMMY.%d", i), plain.dummies[i]);
                writePlain(dir / strPrintf("%08d.TIC", i), plain.tics[i]);
            }
            continue;
        }
        // The list names no directory: no banners for it.
        for (int i = 0; i < kAreas && output != "filebone"; ++i) {
            const fs::path area = areaDir(plain.drive, i);
            const fs::path banner = area / "FILES.BBS";
            if (::access(banner.c_str(), R_OK) == 0) continue;
            for (const fs::path& level :
                 {area.parent_path().parent_path().parent_path(), area.parent_path().parent_path(),
                  area.parent_path(), area})
                ::mkdir(level.c_str(), 0777);
            writePlain(banner, plain.banners[i]);
        }
        const auto& [file, bytes] = plain.files.at(output);
        writePlain(file, bytes);
    }
}

// --- Measuring ----------------------------------------------------------------

enum class Tree { Fresh, Second };

struct World {
    fs::path work, drives;
    Plain plain;
};

World makeWorld() {
    World world;
    std::string pattern = (fs::temp_directory_path() / "qel-bench-XXXXXX").string();
    world.work = ::mkdtemp(pattern.data());
    world.drives = world.work / "drives";
    fs::create_directories(world.drives);
    ::setenv("QELINFO_DRIVES", world.drives.c_str(), 1);
    fs::current_path(world.work);
    setUpSystem();
    world.plain = plainBytes(world.drives);
    return world;
}

void dropWorld(const World& world) {
    fs::current_path(world.work.parent_path());
    fs::remove_all(world.work);
}

// Prepares the tree for one measured run: empty, or as a first run left it.
void prepare(const World& world, const std::function<void()>& work, Tree tree) {
    clearTree(world.drives);
    if (tree == Tree::Second) work();
}

void (*slowShare)(int) = nullptr;  // set when running under slow_share.so

double timeOnce(const std::function<void()>& work) {
    if (slowShare) slowShare(1);
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    if (slowShare) slowShare(0);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Timing {
    double writers, plain;
};

// Median times of every case in both trees.
std::map<std::pair<std::string, Tree>, Timing> timeCases(const World& world, int rounds) {
    std::map<std::pair<std::string, Tree>, Timing> result;
    for (const std::string& name : kCases) {
        for (const Tree tree : {Tree::Fresh, Tree::Second}) {
            const std::function<void()> writers = [&] { runWriters(name); };
            const std::function<void()> plain = [&] { runPlain(world.plain, name); };
            std::vector<double> w, p;
            for (int round = 0; round < rounds; ++round) {
                prepare(world, writers, tree);
                w.push_back(timeOnce(writers));
                prepare(world, plain, tree);
                p.push_back(timeOnce(plain));
            }
            result[{name, tree}] = {median(w), median(p)};
        }
    }
    return result;
}

const char* treeName(Tree tree) {
    return tree == Tree::Fresh ? "fresh" : "second";
}

void printTimes(const std::map<std::pair<std::string, Tree>, Timing>& times, const char* title,
                int rounds) {
    std::printf("%s, %d linked areas, median of %d round%s\n", title, kAreas, rounds,
                rounds == 1 ? "" : "s");
    std::printf("  %-10s %-7s %12s %12s %8s\n", "output", "tree", "writers ms", "plain ms",
                "ratio");
    for (const std::string& name : kCases)
        for (const Tree tree : {Tree::Fresh, Tree::Second}) {
            const Timing& t = times.at({name, tree});
            std::printf("  %-10s %-7s %12.2f %12.2f %7.2fx\n", name.c_str(), treeName(tree),
                        t.writers, t.plain, t.writers / t.plain);
        }
    std::printf("\n");
}

// --- Counting system calls ----------------------------------------------------

struct Count {
    long total = 0;
    std::map<std::string, long> byKind;
    long listings = 0;
    std::set<std::string> listed;  // distinct directories listed
};

std::string selfPath() {
    return fs::read_symlink("/proc/self/exe").string();
}

bool haveStrace() {
    return std::system("strace -V >/dev/null 2>&1") == 0;
}

// The kind a system call is counted under.
std::string kindOf(const std::string& call, const std::string& line) {
    if (call == "newfstatat" || call == "fstatat64")
        return line.find("AT_EMPTY_PATH") != std::string::npos ? "fstat" : "stat";
    if (call == "statx" || call == "stat" || call == "lstat" || call == "access" ||
        call == "faccessat" || call == "faccessat2")
        return "stat";
    if (call == "mkdir" || call == "mkdirat") return "mkdir";
    if (call == "openat" || call == "open" || call == "creat") return "open";
    if (call == "rename" || call == "renameat" || call == "renameat2") return "rename";
    return call;
}

// Runs one case in a child process under strace and counts the calls
// between the markers.
Count countCase(const std::string& who, const std::string& name, Tree tree) {
    const fs::path log = fs::temp_directory_path() / strPrintf("qel-bench-strace-%d", ::getpid());
    const std::string command = "strace -f -qq -o '" + log.string() + "' '" + selfPath() +
                                "' --count-child " + who + " " + name + " " + treeName(tree);
    Count count;
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "gen_bench: counting %s %s failed\n", who.c_str(), name.c_str());
        return count;
    }
    std::ifstream in(log);
    const std::regex callPattern(R"(^(?:\d+\s+)?([a-z_0-9]+)\()");
    const std::regex dirPattern(R"|(openat\([^,]+, "([^"]*)", [^)]*O_DIRECTORY)|");
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find(kMarkBegin) != std::string::npos) {
            inside = true;
            continue;
        }
        if (line.find(kMarkEnd) != std::string::npos) break;
        std::smatch m;
        if (!inside || !std::regex_search(line, m, callPattern)) continue;
        ++count.total;
        ++count.byKind[kindOf(m[1], line)];
        if (std::regex_search(line, m, dirPattern)) {
            ++count.listings;
            count.listed.insert(m[1]);
        }
    }
    fs::remove(log);
    return count;
}

int countChild(const std::string& who, const std::string& name, const std::string& treeText) {
    const World world = makeWorld();
    const Tree tree = treeText == "second" ? Tree::Second : Tree::Fresh;
    const std::function<void()> work =
        who == "writers" ? std::function<void()>([&] { runWriters(name); })
                         : std::function<void()>([&] { runPlain(world.plain, name); });
    prepare(world, work, tree);
    ssize_t ignored = ::write(-1, kMarkBegin, std::strlen(kMarkBegin));
    work();
    ignored = ::write(-1, kMarkEnd, std::strlen(kMarkEnd));
    (void)ignored;
    dropWorld(world);
    return 0;
}

void printCounts() {
    std::printf("System calls per area (strace -f, between markers; %d areas)\n", kAreas);
    std::printf("  %-10s %-7s %9s %9s %7s | writers: %6s %6s %6s %6s %6s %6s | %s\n", "output",
                "tree", "writers", "plain", "ratio", "stat", "open", "mkdir", "rename", "fchmod",
                "umask", "listings (distinct)");
    for (const std::string& name : kCases)
        for (const Tree tree : {Tree::Fresh, Tree::Second}) {
            const Count w = countCase("writers", name, tree);
            const Count p = countCase("plain", name, tree);
            auto per = [](long n) { return static_cast<double>(n) / kAreas; };
            auto kind = [&](const char* k) {
                const auto it = w.byKind.find(k);
                return it == w.byKind.end() ? 0L : it->second;
            };
            std::printf(
                "  %-10s %-7s %9.2f %9.2f %6.2fx | %15ld %6ld %6ld %6ld %6ld %6ld | %ld (%zu)\n",
                name.c_str(), treeName(tree), per(w.total), per(p.total),
                p.total ? static_cast<double>(w.total) / p.total : 0.0, kind("stat"), kind("open"),
                kind("mkdir"), kind("rename"), kind("fchmod"), kind("umask"), w.listings,
                w.listed.size());
        }
    std::printf("  (writers' columns after '|' are totals for the run, not per area)\n\n");
}

// --- Slow share ---------------------------------------------------------------

int slowChild(int rounds) {
    slowShare = reinterpret_cast<void (*)(int)>(::dlsym(RTLD_DEFAULT, "qel_slow_share_enable"));
    if (!slowShare) {
        std::fprintf(stderr, "gen_bench: slow_share.so is not loaded\n");
        return 1;
    }
    const World world = makeWorld();
    const auto times = timeCases(world, rounds);
    dropWorld(world);
    printTimes(times, "Slow share (1 ms per metadata call, writers and plain alike)", rounds);
    return 0;
}

void runSlow(int rounds) {
    const std::string command = std::string("LD_PRELOAD='") + QEL_SLOW_SHARE + "' '" + selfPath() +
                                "' --slow-child " + std::to_string(rounds);
    std::fflush(stdout);
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "gen_bench: slow share failed\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--count-child")
        return countChild(args[1], args[2], args[3]);
    if (args.size() == 2 && args[0] == "--slow-child") return slowChild(std::stoi(args[1]));

    int rounds = 5, slowRounds = 1;
    bool count = true, slow = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--rounds" && i + 1 < args.size())
            rounds = std::max(1, std::stoi(args[++i]));
        else if (args[i] == "--slow-rounds" && i + 1 < args.size())
            slowRounds = std::max(1, std::stoi(args[++i]));
        else if (args[i] == "--no-count")
            count = false;
        else if (args[i] == "--no-slow")
            slow = false;
        else {
            std::fprintf(stderr,
                         "usage: gen_bench [--rounds N] [--slow-rounds N] [--no-count] "
                         "[--no-slow]\n");
            return 2;
        }
    }

    const World world = makeWorld();
    const auto times = timeCases(world, rounds);
    dropWorld(world);
    printTimes(times, "Wall time", rounds);
    std::fflush(stdout);

    if (count) {
        if (haveStrace())
            printCounts();
        else
            std::printf("System calls: strace not found (scripts/install-deps.sh installs it)\n\n");
    }
    if (slow) runSlow(slowRounds);
    return 0;
}
