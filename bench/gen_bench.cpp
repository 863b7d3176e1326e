// Writes every output for 512 linked areas into a fresh drive tree, and
// compares the time with plain C++ that makes the same directory creations,
// FILES.BBS probes and file writes from ready-made bytes, with no formatting,
// path mapping or catalogue walking.
//
// Two baselines: plain writes (fopen, fwrite, fclose), and the same writes
// done the way the writers replace files (temporary file, fsync for the
// six area files, rename).
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/settings.h"
#include "core/generators/adept.h"
#include "core/generators/dummy_tics.h"
#include "core/generators/maximus.h"
#include "core/generators/ticker.h"
#include "core/shell/program_state.h"
#include "core/text/str.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAreas = 512;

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

void setUpSystem() {
    stateReset();
    cfgSetMaximusCtl("D:\\QelAreas.CTL");
    cfgSetAdeptPath("D:\\File_Areas");
    cfgSetJunkTickCfg("D:\\JunkTick.QEL");
    cfgSetAreasPath("D:\\Files");
    cfgSetUploadPath("D:\\Uploads");
    cfgSetUseAreaNames(0);
    cfgSetDefaultLinks("2:2448/1000 2:2448/12");
    cfgSetAreaParams("-p -d30");
    cfgSetDummyPath("D:\\Dummy");
    cfgSetTicOrigin("2:2448/12");
    cfgSetTicPassword("GEHEIM");
    for (int i = 0; i < kAreas; ++i) {
        const std::string tag = areaTag(i);
        areaCatalogue[i] = AreaRecord{tag, strPrintf("W%03d", i), strPrintf("Area_%03d", i),
                                      strPrintf("Files of area %d for the QEL Net", i)};
        linksAdd(tag);
    }
}

void runWriters() {
    genMaximusFile(true);
    genAdeptFile(true);
    genJunkTickFile();
    genNefFile();
    genTTickFile();
    genDummyTics();
}

// One step of the baseline.
struct Step {
    enum Kind { MakeDir, Probe, Write } kind;
    std::string path;   // host path
    std::string bytes;  // for Write
};

void writePlain(const Step& step) {
    std::FILE* file = std::fopen(step.path.c_str(), "wb");
    if (!file) return;
    std::fwrite(step.bytes.data(), 1, step.bytes.size(), file);
    std::fclose(file);
}

void writeDurable(const Step& step) {
    const std::string temp = step.path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    ssize_t ignored = ::write(fd, step.bytes.data(), step.bytes.size());
    (void)ignored;
    // Like the writers: banners, dummy and TIC files are not synced.
    const bool regenerable = step.path.ends_with("FILES.BBS") || step.path.ends_with(".TIC") ||
                             step.path.find("/DUMMY.") != std::string::npos;
    if (!regenerable) ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), step.path.c_str());
}

void runBaseline(const std::vector<Step>& steps, bool durable) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::MakeDir:
                ::mkdir(step.path.c_str(), 0755);
                break;
            case Step::Probe:
                ::access(step.path.c_str(), R_OK);
                break;
            case Step::Write:
                durable ? writeDurable(step) : writePlain(step);
                break;
        }
    }
}

// The writers' work as plain steps, with the bytes of a real run.
std::vector<Step> baselineSteps(const fs::path& drives) {
    const fs::path d = drives / "D";
    std::vector<Step> steps;
    clearTree(drives);
    genMaximusFile(true);
    steps.push_back({Step::Write, (d / "QelAreas.CTL").string(), readBytes(d / "QelAreas.CTL")});
    std::vector<std::string> banners;
    for (int i = 0; i < kAreas; ++i) {
        const fs::path group = d / "Files" / "QEL" / strPrintf("GROUP%02d", i % 16);
        const fs::path area = group / strPrintf("AREA%03d", i);
        for (const fs::path& level : {d / "Files", d / "Files" / "QEL", group, area})
            steps.push_back({Step::MakeDir, level.string(), {}});
        steps.push_back({Step::Probe, (area / "FILES.BBS").string(), {}});
        steps.push_back(
            {Step::Write, (area / "FILES.BBS").string(), readBytes(area / "FILES.BBS")});
        banners.push_back((area / "FILES.BBS").string());
    }
    auto probes = [&] {
        for (const std::string& banner : banners) steps.push_back({Step::Probe, banner, {}});
    };
    genAdeptFile(true);
    probes();
    steps.push_back({Step::Write, (d / "File_Areas").string(), readBytes(d / "File_Areas")});
    for (auto writer : {genJunkTickFile, genNefFile, genTTickFile}) {
        writer(nullptr);
        probes();
        steps.push_back(
            {Step::Write, (d / "JunkTick.QEL").string(), readBytes(d / "JunkTick.QEL")});
    }
    genDummyTics();
    steps.push_back({Step::MakeDir, (d / "Dummy").string(), {}});
    for (int i = 0; i < kAreas; ++i) {
        const fs::path dummy = d / "Dummy" / strPrintf("DUMMY.%d", i);
        const fs::path tic = d / "Dummy" / strPrintf("%08d.TIC", i);
        steps.push_back({Step::Write, dummy.string(), readBytes(dummy)});
        steps.push_back({Step::Write, tic.string(), readBytes(tic)});
    }
    // The baseline starts from the drive folder, which the host services
    // create on first use.
    clearTree(drives);
    steps.insert(steps.begin(), {Step::MakeDir, d.string(), {}});
    return steps;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeOnce(const fs::path& drives, const std::function<void()>& work) {
    clearTree(drives);
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    std::string pattern = (fs::temp_directory_path() / "qel-bench-XXXXXX").string();
    const fs::path work = ::mkdtemp(pattern.data());
    const fs::path drives = work / "drives";
    fs::create_directories(drives);
    ::setenv("QELINFO_DRIVES", drives.c_str(), 1);
    fs::current_path(work);

    setUpSystem();
    const std::vector<Step> steps = baselineSteps(drives);

    std::vector<double> writers, plain, durable;
    for (int round = 0; round < rounds; ++round) {
        writers.push_back(timeOnce(drives, runWriters));
        plain.push_back(timeOnce(drives, [&] { runBaseline(steps, false); }));
        durable.push_back(timeOnce(drives, [&] { runBaseline(steps, true); }));
    }
    clearTree(drives);
    fs::current_path(work.parent_path());
    fs::remove_all(work);

    const double w = median(writers), p = median(plain), s = median(durable);
    std::printf("All six writers, %d linked areas, median of %d rounds (%zu baseline steps)\n",
                kAreas, rounds, steps.size());
    std::printf("  writers                                %8.2f ms\n", w);
    std::printf("  baseline, same writes as the writers   %8.2f ms   ratio %.2f\n", s, w / s);
    std::printf("  baseline, plain writes without fsync   %8.2f ms   ratio %.2f\n", p, w / p);
    return 0;
}
