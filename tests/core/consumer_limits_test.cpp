// One table of hostile catalogue areas, run through every writer: each area
// is either written so that its consumer reads it back as meant, or left
// out, named and given no directory. The consumers' limits are in the table
// itself: a Maximus line of 119 bytes and one of 120, a name of 119 and 120.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/generators/adept.h"
#include "core/generators/dummy_tics.h"
#include "core/generators/fidoconfig.h"
#include "core/generators/filebone.h"
#include "core/generators/maximus.h"
#include "core/generators/maximus3.h"
#include "core/generators/ticker.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

namespace fs = std::filesystem;

using Writer = GenResult (*)(const GenInput&, GenReport&);

struct Output {
    const char* name;
    Writer write;
    const char* file;  // below drive D:, empty for the dummy TICs
};

// In the order of the columns of Case::outcome.
const Output kOutputs[] = {
    {"Maximus/2", genMaximusFile, "QelAreas.CTL"},
    {"Maximus 3", genMaximus3File, "QelAreas.CTL"},
    {"AdeptXBBS", genAdeptFile, "File_Areas"},
    {"JunkTick", genJunkTickFile, "JunkTick.QEL"},
    {"NEF", genNefFile, "JunkTick.QEL"},
    {"TTick", genTTickFile, "JunkTick.QEL"},
    {"fidoconfig", genFidoconfigFile, "JunkTick.QEL"},
    {"FILEBONE.NA", genFileboneFile, "FILEBONE.NA"},
    {"Dummy-TICs", genDummyTics, ""},
};

struct Case {
    const char* what;
    Area hostile;
    // Per output in kOutputs' order: 'w' written, 's' left out and named.
    const char* outcome;
    // The reason named by an output that leaves the area out: one of these.
    std::vector<std::string> reasons;
};

std::string text(std::size_t size, char fill) {
    return std::string(size, fill);
}

TEST_F(TempDirTest, HostileAreasAreWrittenAsMeantOrLeftOutByEveryWriter) {
    // A Maximus/2 line is 18 bytes before the description, a Maximus 3 line
    // 14: descriptions of 101/102 and 105/106 bytes give lines of 119/120.
    const Case cases[] = {
        {"Maximus/2 line of 119 bytes",
         area("QEL.X", "G", "X", text(101, 'd').c_str()),
         "wwwwwwwww",
         {}},
        {"Maximus/2 line of 120 bytes",
         area("QEL.X", "G", "X", text(102, 'd').c_str()),
         "swwwwwwww",
         {"macht die Zeile l\x84nger als 119 Bytes"}},
        {"Maximus 3 line of 119 bytes",
         area("QEL.X", "G", "X", text(105, 'd').c_str()),
         "swwwwwwww",
         {"macht die Zeile l\x84nger als 119 Bytes"}},
        {"Maximus 3 line of 120 bytes",
         area("QEL.X", "G", "X", text(106, 'd').c_str()),
         "sswwwwwww",
         {"macht die Zeile l\x84nger als 119 Bytes"}},
        {"injected area after 105 bytes",
         area("QEL.X", "G", "X",
              (text(105, 'd') + "FileArea Evil ACS Disgrace Download /").c_str()),
         "sswwwwwww",
         {"macht die Zeile l\x84nger als 119 Bytes"}},
        {"name of 119 bytes", area("QEL.X", "G", text(119, 'N').c_str(), "D"), "wwwwwwwww", {}},
        {"name of 120 bytes",
         area("QEL.X", "G", text(120, 'N').c_str(), "D"),
         "sswwwwwww",
         {"ist l\x84nger als 119 Bytes"}},
        {"Ctrl-Z ends the file on OS/2",
         area("QEL.X", "G", "X",
              "A\x1A"
              "B"),
         "sssssssss",
         {"enth\x84lt ein Steuerzeichen"}},
        {"DEL", area("QEL.X", "G", "X", "A\x7F"), "sssssssss", {"enth\x84lt ein Steuerzeichen"}},
        {"ESC", area("QEL.X", "G", "X", "\x1B[2J"), "sssssssss", {"enth\x84lt ein Steuerzeichen"}},
        {"';' in a tag",
         area("QEL.SEMI;X", "G", "X", "D"),
         "wswssswww",
         {"Kommentarzeichen", "'%' oder ';'"}},
        {"tag in quotes",
         area("\"QEL.X\"", "G", "X", "D"),
         "wwwssssww",
         {"Anf\x81hrungszeichen", "beginnt mit '\"'"}},
        {"repeated tag in another case",
         area("qel.good", "G", "Y", "D"),
         "wwssssssw",
         {"kommt schon vor"}},
        {"repeated name in another case",
         area("QEL.Y", "G", "good", "D"),
         "sswwwwwww",
         {"kommt schon vor"}},
    };
    for (const Case& c : cases) {
        for (std::size_t o = 0; o < std::size(kOutputs); ++o) {
            const Output& output = kOutputs[o];
            SCOPED_TRACE(std::string(c.what) + " / " + output.name);
            freshWorld();
            useFullSettings(config);
            setCatalogue(catalogue, {area("QEL.GOOD", "G", "Good", "Good area"), c.hostile});
            config.links.clear();
            config.links.add("QEL.GOOD");
            config.links.add(c.hostile.tag);

            GenReport report;
            EXPECT_EQ(output.write(input(), report), GenWritten);
            const bool written = c.outcome[o] == 'w';
            if (written) {
                EXPECT_EQ(report.skipped, std::vector<std::string>{});
            } else {
                ASSERT_EQ(report.skipped.size(), 1u);
                EXPECT_EQ(report.skipped[0].rfind(c.hostile.tag + ": ", 0), 0u);
                bool named = false;
                for (const std::string& reason : c.reasons)
                    named = named || report.skipped[0].find(reason) != std::string::npos;
                EXPECT_TRUE(named) << report.skipped[0];
            }
            // The good area is always there; the hostile one only when written.
            EXPECT_EQ(report.areas, written ? 2 : 1);
            if (output.file[0] == '\0') continue;
            const std::string file = readFile(drive('D') / output.file);
            // The Maximus compilers read no line of an area block longer than
            // their piece; the line that opens a block is read in pieces of
            // 254, and the header lines of 81 bytes are comments.
            if (o < 2) {
                std::size_t start = 0;
                while (start < file.size()) {
                    std::size_t end = file.find('\n', start);
                    if (end == std::string::npos) end = file.size();
                    std::string line = file.substr(start, end - start);
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    const bool opens =
                        line.rfind("AREA ", 0) == 0 || line.rfind("FileArea ", 0) == 0;
                    if (line.rfind("%", 0) != 0) {
                        EXPECT_LE(line.size(), opens ? 254u : 119u) << line;
                    }
                    start = end + 1;
                }
            }
            EXPECT_EQ(file.find('\x1A'), std::string::npos);
            // An area left out gets no directory of its own.
            if (!written && c.hostile.tag != "qel.good" && output.write != genFileboneFile) {
                std::string level = c.hostile.tag.substr(c.hostile.tag.rfind('.') + 1);
                EXPECT_FALSE(fs::exists(drive('D') / "Files" / "QEL" / level)) << level;
            }
        }
    }
}

}  // namespace
}  // namespace gentest
