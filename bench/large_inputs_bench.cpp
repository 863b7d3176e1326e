// Reads one large input file and prints time and peak memory, so that the
// readers can be seen to stay linear in time and bounded in memory.
//
//   large_inputs_bench <kind> <megabytes>
//
// The file is generated into a fresh temporary directory, which is the
// working directory while the reader runs (its QelAreas.LOG goes there too)
// and is removed afterwards. Kinds:
//   catalogue       area lines; all after the 512th are reported
//   catalogue-wide  area lines of 1 MB each (long descriptions)
//   config          VuzEduv.CFG with settings and AreaLink lines
//   garbage-cfg     random bytes without NUL, read as VuzEduv.CFG
//   garbage-dat     random bytes without NUL, read as QelAreas.DAT
//   line-cfg        one line without line end, read as VuzEduv.CFG
//   line-dat        one line without line end, read as QelAreas.DAT
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "core/areas/catalogue.h"
#include "core/areas/links.h"
#include "core/config/config.h"
#include "core/scan/scanner.h"
#include "core/text/str.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMB = 1024 * 1024;

// Writes `lines` of text until the file holds `size` bytes (cut there).
void writeUntil(const char* name, std::size_t size, const std::function<std::string(long)>& line) {
    std::ofstream out(name, std::ios::binary);
    std::size_t written = 0;
    for (long i = 0; written < size; ++i) {
        std::string text = line(i);
        if (written + text.size() > size) text.resize(size - written);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        written += text.size();
    }
}

void writeRandom(const char* name, std::size_t size) {
    std::mt19937_64 random(42);
    writeUntil(name, size, [&random](long) {
        std::string chunk(65536, ' ');
        for (char& c : chunk) {
            // Bytes 1..255, with line ends now and then so lines stay short.
            const auto r = random();
            c = static_cast<char>((r & 0x3F) == 0 ? '\n' : 1 + (r >> 8) % 255);
        }
        return chunk;
    });
}

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakRssMB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KB
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <kind> <megabytes>\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const std::size_t size = std::strtoul(argv[2], nullptr, 10) * kMB;

    std::string dir = (fs::temp_directory_path() / "qelinfo-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) return 1;
    fs::current_path(dir);
    ::setenv("QELINFO_DRIVES", (dir + "/drives").c_str(), 1);

    bool readsConfig = false;
    if (kind == "catalogue") {
        writeUntil("QelAreas.DAT", size, [](long i) {
            return strPrintf("QEL.AREA%07ld.UTIL   U  Util%07ld  Utilities, area number %ld\r\n", i,
                             i, i);
        });
    } else if (kind == "catalogue-wide") {
        writeUntil("QelAreas.DAT", size, [](long i) {
            return strPrintf("QEL.WIDE%07ld  W  Wide  ", i) + std::string(kMB, 'D') + "\r\n";
        });
    } else if (kind == "config") {
        readsConfig = true;
        writeUntil("VuzEduv.CFG", size, [](long i) {
            if (i % 4 == 0)
                return strPrintf("; comment line %ld\r\nAreasPath     D:\\Files\\\r\n", i);
            if (i % 4 == 1) return strPrintf("TicOrigin     2:2448/%ld Zentrale\r\n", i % 10000);
            return strPrintf("AreaLink      QEL.AREA%07ld.UTIL\r\n", i);
        });
    } else if (kind == "garbage-cfg" || kind == "garbage-dat") {
        readsConfig = kind == "garbage-cfg";
        writeRandom(readsConfig ? "VuzEduv.CFG" : "QelAreas.DAT", size);
    } else if (kind == "line-cfg") {
        readsConfig = true;
        writeUntil("VuzEduv.CFG", size, [](long i) {
            return i == 0 ? std::string("TicOrigin ") : std::string(65536, 'x');
        });
    } else if (kind == "line-dat") {
        writeUntil("QelAreas.DAT", size, [](long i) {
            return i == 0 ? std::string("TAG W2 W3 ") : std::string(65536, 'd');
        });
    } else {
        std::fprintf(stderr, "unknown kind: %s\n", kind.c_str());
        return 2;
    }

    const double before = peakRssMB();
    const double cpuBefore = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    Config config;
    Catalogue catalogue;
    ScanLog scan;
    const int result = readsConfig ? cfgRead(config, scan) : areasRead(catalogue, scan);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuBefore;
    const double peak = peakRssMB();
    const double mb = static_cast<double>(size) / kMB;

    std::printf(
        "%-15s %4.0f MB  wall %7.3f s  cpu %7.3f s  %.4f s/MB  peak RSS %6.1f MB (%.2f x file,"
        " %.1f MB before)  result %d, %d problems, %d entries\n",
        kind.c_str(), mb, seconds, cpu, cpu / mb, peak, peak / mb, before, result,
        scan.errorCount(),
        readsConfig ? config.links.count() : static_cast<int>(catalogue.areas.size()));
    catalogue = Catalogue{};
    config = Config{};
    fs::current_path("/");
    fs::remove_all(dir);
    return 0;
}
