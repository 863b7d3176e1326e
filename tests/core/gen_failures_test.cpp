// Every writer reports an output file it cannot create, and directories and
// banners that fail, while the rest of its output is written as usual.
#include <functional>

#include "core/generators/adept.h"
#include "core/generators/maximus.h"
#include "core/generators/ticker.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

struct Writer {
    const char* name;
    std::string Config::*target;
    GenResult (*write)(const GenInput& input, GenReport& report);
    bool useUploadPath = false;
};

const Writer kWriters[] = {
    {"maximus", &Config::MaximusCtl, genMaximusFile, true},
    {"adept", &Config::AdeptPath, genAdeptFile, true},
    {"junktick", &Config::JunkTickCfg, genJunkTickFile},
    {"nef", &Config::JunkTickCfg, genNefFile},
    {"ttick", &Config::JunkTickCfg, genTTickFile},
};

class WriterFailureTest : public TempWorld {
  protected:
    // A fresh world with the full settings and the minimal catalogue, the
    // writer's output file named `target`.
    void startWriter(const Writer& writer, const char* target) {
        freshWorld();
        useFullSettings(config);
        useCatalogue(Areas::Minimal, catalogue, config);
        cfgSet(config, writer.target, target);
    }
    // Runs the writer on the world's session.
    int write(const Writer& writer, GenReport& report) {
        return writer.write(input(writer.useUploadPath), report);
    }
};

TEST_F(WriterFailureTest, OutputFileThatCannotBeCreated) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        startWriter(writer, "D:\\Missing\\Area.Def");
        GenReport report;
        EXPECT_EQ(write(writer, report), 1);
        EXPECT_EQ(report.failed, std::vector<std::string>{"D:\\Missing\\Area.Def"});
        EXPECT_FALSE(fs::exists(drive('D') / "Missing"));
    }
}

TEST_F(WriterFailureTest, AreaDirectoryThatCannotBeCreated) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        startWriter(writer, "D:\\Area.Def");
        writeBytes(drive('D') / "Files", "a file in the way");
        GenReport report;
        EXPECT_EQ(write(writer, report), 0);
        EXPECT_EQ(report.failed, std::vector<std::string>{"D:\\Files\\SINGLE"});
        EXPECT_EQ(report.areas, 1);
        EXPECT_NE(readBytes(drive('D') / "Area.Def").find("SINGLE"), std::string::npos);
    }
}

}  // namespace
}  // namespace gentest
