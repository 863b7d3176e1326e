// Reading and rendering help libraries: the shipped one, large generated
// ones (time should grow linearly with the size), hostile inputs, and the
// area list of 512 entries.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ipf/ddf_list.h"
#include "core/ipf/ipf_library.h"
#include "core/ipf/ipf_render.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Parses and renders every panel; answers the milliseconds of one round.
double readAndRender(const std::string& source, int rounds, std::size_t& html) {
    const auto start = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        const IpfLibrary library = ipfParse(source);
        html = 0;
        for (std::size_t p = 0; p < library.panels.size(); ++p) {
            html += ipfRenderPanel(library, static_cast<int>(p), {}).size();
        }
    }
    return millisecondsSince(start) / rounds;
}

std::string generatedLibrary(std::size_t size) {
    const std::string panel =
        ":h1 res=5101 name=haupt.Das Hauptfenster\n"
        ":i1 id=haupt.Hauptfenster\n"
        ":p.Das :hp2.QEL Net:ehp2. verteilt Dateien f&ue.r OS/2 &amp. mehr&colon. schnell,\n"
        "vollst&ae.ndig und zuverl&ae.ssig. Siehe :link reftype=hd res=5201.Areas:elink..\n"
        ":ul compact.\n:li.Erstens\n:li.Zweitens\n:eul.\n"
        ":dl tsize=12 break=fit.\n:dt.Hub\n:dd.Regionale Verteilstelle\n:edl.\n"
        ":xmp.\nServer --> Zentrale --> Hubs --> Nodes\n:exmp.\n"
        ".* Kommentar\n";
    std::string source = ":userdoc.\n";
    while (source.size() < size) source += panel;
    return source + ":euserdoc.\n";
}

}  // namespace

int main() {
    std::size_t html = 0;
    const std::filesystem::path shipped = QEL_SOURCE_DIR "/help/VUZEDUV.IPF";
    if (std::filesystem::exists(shipped)) {
        std::ifstream in(shipped, std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), {});
        const double ms = readAndRender(source, 50, html);
        std::printf("shipped library   %8zu bytes  %8.3f ms  (%zu bytes of HTML)\n", source.size(),
                    ms, html);
    }
    for (std::size_t size : {std::size_t{1} << 20, std::size_t{4} << 20}) {
        const std::string source = generatedLibrary(size);
        const double ms = readAndRender(source, 3, html);
        std::printf("generated         %8zu bytes  %8.3f ms  %6.1f MB/s\n", source.size(), ms,
                    source.size() / ms / 1000.0);
    }
    const char* const hostile[] = {":", ":a ", "&", ":ul.", ":hp1.", "&xyz.", "\n.x"};
    for (const char* piece : hostile) {
        std::string source = ":h1.x\n";
        while (source.size() < (std::size_t{1} << 20)) source += piece;
        const double ms = readAndRender(source, 1, html);
        std::printf("hostile %-8s  %8zu bytes  %8.3f ms\n", piece[0] == '\n' ? "\\n.x" : piece,
                    source.size(), ms);
    }

    DdfData areas;
    areas.lists.push_back({30, false, {}});
    for (int i = 0; i < 512; ++i) {
        areas.lists.back().items.push_back(
            {"QEL_AREA_" + std::to_string(i), "Beschreibung der Area Nummer " + std::to_string(i)});
    }
    const int rounds = 1000;
    const auto start = Clock::now();
    for (int r = 0; r < rounds; ++r) html = ddfRenderHtml(areas).size();
    std::printf("area list of 512  %8.3f ms  (%zu bytes of HTML)\n",
                millisecondsSince(start) / rounds, html);
    return 0;
}
