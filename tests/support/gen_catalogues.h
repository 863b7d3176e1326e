// Catalogues and settings shared by the writer tests and the batch tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gen_test_support.h"

namespace gentest {

// Linked and unlinked areas; a word3 beginning with '*'; tags longer than 13
// and 20 characters; descriptions with blanks, ';', a code page 437 byte and
// more than 55 characters. One link names a tag outside the catalogue, one
// differs from its tag in letter case.
inline std::vector<Area> mixedCatalogue() {
    return {
        area("NET.OS2.UTIL", "OS2UTIL", "OS2_Util", "Tools for OS/2"),
        area("NET.DOS.GAMES", "DOSGAMES", "Dos_Games", "Games for DOS"),
        area("QEL.INTERN.ANNOUNCEMENTS", "QELINTERN", "*Intern",
             "Internal announcements of the QEL Net"),
        area("NEWS", "QELNEWS", "News",
             "News from the QEL Net: new areas, new nodes, new programs and more"),
        area("OS2.DRIVERS.VIDEO", "VIDEO", "Video_Drivers",
             "Video-Treiber f\x81r OS/2;  2.x & Warp"),
        area("QEL.NETWORK.NEWS.ARCHIVE", "ARCHIVE", "Archive", "Old news"),
        area("UNLINKED.LAST", "LAST", "Last", "Never linked"),
    };
}
inline std::vector<std::string> mixedLinks() {
    return {"NET.OS2.UTIL",      "QEL.INTERN.ANNOUNCEMENTS", "news",
            "OS2.DRIVERS.VIDEO", "QEL.NETWORK.NEWS.ARCHIVE", "NOT.IN.CATALOGUE"};
}

// The same catalogue as QelAreas.DAT (code page 437, CR LF).
inline const char* mixedCatalogueFile() {
    return "; QEL Net file areas\r\n"
           "NET.OS2.UTIL OS2UTIL OS2_Util Tools for OS/2\r\n"
           "NET.DOS.GAMES DOSGAMES Dos_Games Games for DOS\r\n"
           "QEL.INTERN.ANNOUNCEMENTS QELINTERN *Intern Internal announcements of the QEL Net\r\n"
           "NEWS QELNEWS News News from the QEL Net: new areas, new nodes, new programs and "
           "more\r\n"
           "OS2.DRIVERS.VIDEO VIDEO Video_Drivers Video-Treiber f\x81r OS/2;  2.x & Warp\r\n"
           "QEL.NETWORK.NEWS.ARCHIVE ARCHIVE Archive Old news\r\n"
           "UNLINKED.LAST LAST Last Never linked\r\n";
}

// One linked area with an empty description.
inline std::vector<Area> minimalCatalogue() {
    return {area("SINGLE", "ONE", "One", "")};
}

// For the formats of today's systems: what each of them can and cannot
// hold. Quotes in the last word only and in a word before it, '%', ';', an
// empty description, a dotted word3, a '*' area and a tag of 24 characters.
inline std::vector<Area> todayCatalogue() {
    return {
        area("NET.OS2.UTIL", "OS2UTIL", "OS2_Util", "Tools for OS/2"),
        area("QEL.INTERN.ANNOUNCEMENTS", "QELINTERN", "*Intern",
             "Internal announcements of the QEL Net"),
        area("CLASSICS", "CLASSIC", "Classics", "Ein \"Klassiker\""),
        area("BEST.TOOLS", "BEST", "Best", "Die \"besten\" Tools"),
        area("OS2.DRIVERS.VIDEO", "VIDEO", "Video_Drivers",
             "Video-Treiber f\x81r OS/2;  2.x & Warp"),
        area("EMPTY", "EMPTY", "Empty", ""),
        area("DOTTED.NAME", "DOTTED", "Dot.Name", "Word3 with a dot"),
        area("QEL.NETWORK.NEWS.ARCHIVE", "ARCHIVE", "Archive", "Old news, 100% kept"),
        area("UNLINKED.LAST", "LAST", "Last", "Never linked"),
    };
}
inline std::vector<std::string> todayLinks() {
    return {"NET.OS2.UTIL", "QEL.INTERN.ANNOUNCEMENTS", "CLASSICS",
            "BEST.TOOLS",   "OS2.DRIVERS.VIDEO",        "EMPTY",
            "DOTTED.NAME",  "QEL.NETWORK.NEWS.ARCHIVE"};
}

// Every output goes to drive D:.
inline void useFullSettings(Config& config) {
    cfgSet(config, &Config::MaximusCtl, "D:\\QelAreas.CTL");
    cfgSet(config, &Config::AdeptPath, "D:\\File_Areas");
    cfgSet(config, &Config::JunkTickCfg, "D:\\JunkTick.QEL");
    cfgSet(config, &Config::AreasPath, "D:\\Files");
    cfgSet(config, &Config::UploadPath, "D:\\Uploads");
    cfgSet(config, &Config::UseAreaNames, 1);
    cfgSet(config, &Config::AreaNoStart, 100);
    cfgSet(config, &Config::AreaNoDiff, 1);
    cfgSet(config, &Config::LevelVisible, "Disgrace");
    cfgSet(config, &Config::LevelDownload, "Normal");
    cfgSet(config, &Config::LevelUpload, "AsstSysOp");
    cfgSet(config, &Config::DefaultLinks, "2:2448/1000 2:2448/12");
    cfgSet(config, &Config::AreaParams, "-p -d30");
    cfgSet(config, &Config::DummyPath, "D:\\Dummy\\Import");
    cfgSet(config, &Config::TicOrigin, "2:2448/12");
    cfgSet(config, &Config::TicPassword, "GEHEIM");
    cfgSet(config, &Config::FileboneList, "D:\\FILEBONE.NA");
}

// Every setting empty but the names of the files to write; areas and dummy
// files then go to the root of drive C:.
inline void useEmptySettings(Config& config) {
    useFullSettings(config);
    cfgSet(config, &Config::AreasPath, "");
    cfgSet(config, &Config::UploadPath, "");
    cfgSet(config, &Config::UseAreaNames, 0);
    cfgSet(config, &Config::LevelVisible, "");
    cfgSet(config, &Config::LevelDownload, "");
    cfgSet(config, &Config::LevelUpload, "");
    cfgSet(config, &Config::DefaultLinks, "");
    cfgSet(config, &Config::AreaParams, "");
    cfgSet(config, &Config::DummyPath, "");
    cfgSet(config, &Config::TicOrigin, "");
    cfgSet(config, &Config::TicPassword, "");
}

// Full: every slot taken, QEL.AREA000 to QEL.AREA511, and every area linked.
enum class Areas { Mixed, Minimal, NoLinkedTag, Today, Full };

inline void useCatalogue(Areas which, Catalogue& catalogue, Config& config) {
    switch (which) {
        case Areas::Mixed:
            setCatalogue(catalogue, mixedCatalogue());
            setLinks(config, mixedLinks());
            break;
        case Areas::Minimal:
            setCatalogue(catalogue, minimalCatalogue());
            setLinks(config, {"SINGLE"});
            break;
        case Areas::NoLinkedTag:
            setCatalogue(catalogue, mixedCatalogue());
            setLinks(config, {"NOT.IN.CATALOGUE"});
            break;
        case Areas::Today:
            setCatalogue(catalogue, todayCatalogue());
            setLinks(config, todayLinks());
            break;
        case Areas::Full: {
            std::vector<Area> entries;
            std::vector<std::string> links;
            for (int i = 0; i < kAreaSlots; ++i) {
                const std::string tag = strPrintf("QEL.AREA%03d", i);
                entries.push_back(Area{tag, "W2", "W3", "Area " + std::to_string(i)});
                links.push_back(tag);
            }
            setCatalogue(catalogue, entries);
            setLinks(config, links);
            break;
        }
    }
}

// One golden case of a writer: the world it starts from (settings, the
// catalogue with its links, files put on the drives beforehand) and the
// golden tree its output must match.
struct GoldenRun {
    std::string golden;
    std::function<void(Config&)> settings;
    Areas catalogue;
    std::function<void(TempWorld&)> files = nullptr;
};

// Sets up a fresh world as `run` says, runs `write`, which must write
// everything, and compares the drives with the golden tree; the writer's
// report, for its counts.
inline GenReport expectGoldenRun(TempWorld& world, const GoldenRun& run,
                                 const std::function<int(GenReport&)>& write) {
    world.freshWorld();
    run.settings(world.config);
    useCatalogue(run.catalogue, world.catalogue, world.config);
    if (run.files) run.files(world);
    return world.expectWritesGolden(write, run.golden);
}

inline GenReport expectGoldenRun(TempWorld& world, const GoldenRun& run,
                                 GenResult (*write)(const GenInput& input, GenReport& report)) {
    return expectGoldenRun(world, run, [&](GenReport& r) { return write(world.input(), r); });
}

// A golden case of a writer for a BBS program, which takes whether the
// areas upload into UploadPath; the areas it must leave out, with reasons.
struct BbsGoldenRun {
    GoldenRun run;
    bool useUploadPath;
    std::vector<std::string> skipped = {};
};

inline void expectBbsGoldenRuns(TempWorld& world, const std::vector<BbsGoldenRun>& cases,
                                GenResult (*write)(const GenInput& input, GenReport& report)) {
    for (const BbsGoldenRun& c : cases) {
        SCOPED_TRACE(c.run.golden);
        const GenReport report = expectGoldenRun(
            world, c.run, [&](GenReport& r) { return write(world.input(c.useUploadPath), r); });
        EXPECT_EQ(report.skipped, c.skipped);
    }
}

// The sysop's own banner in the directory of NET.OS2.UTIL, under the base
// "D:\Files", in lower case: a writer must leave it as it is.
inline void putOwnBanner(TempWorld& world) {
    writeBytes(world.drive('D') / "Files/NET/OS2/UTIL/files.bbs", "Own banner\r\n");
}

}  // namespace gentest
