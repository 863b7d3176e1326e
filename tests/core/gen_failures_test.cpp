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
    void (*setTarget)(std::string_view);
    std::function<int(GenReport*)> write;
};

const Writer kWriters[] = {
    {"maximus", cfgSetMaximusCtl, [](GenReport* r) { return genMaximusFile(input(true), *r); }},
    {"adept", cfgSetAdeptPath, [](GenReport* r) { return genAdeptFile(input(true), *r); }},
    {"junktick", cfgSetJunkTickCfg, genJunkTickFile},
    {"nef", cfgSetJunkTickCfg, genNefFile},
    {"ttick", cfgSetJunkTickCfg, genTTickFile},
};

class WriterFailureTest : public TempWorld {
  protected:
    // A fresh world with the full settings and the minimal catalogue, the
    // writer's output file named `target`.
    void startWriter(const Writer& writer, const char* target) {
        freshWorld();
        useFullSettings();
        useCatalogue(Areas::Minimal);
        writer.setTarget(target);
    }
};

TEST_F(WriterFailureTest, OutputFileThatCannotBeCreated) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        startWriter(writer, "D:\\Missing\\Area.Def");
        GenReport report;
        EXPECT_EQ(writer.write(&report), 1);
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
        EXPECT_EQ(writer.write(&report), 0);
        EXPECT_EQ(report.failed, std::vector<std::string>{"D:\\Files\\SINGLE"});
        EXPECT_EQ(report.areas, 1);
        EXPECT_NE(readBytes(drive('D') / "Area.Def").find("SINGLE"), std::string::npos);
    }
}

}  // namespace
}  // namespace gentest
