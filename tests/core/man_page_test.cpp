// The manual page and "qelinfo --help" name the same commands, output
// formats and exit codes. A command, format or code added to one must be
// added to the other: the lists below are read from both, not kept here.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/batch/batch.h"

namespace {

std::string helpText() {
    char program[] = "qelinfo", option[] = "--help";
    char* argv[] = {program, option, nullptr};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(runBatch(2, argv, out, err), BatchOk);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(out);
    std::fclose(err);
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Names {
    std::set<std::string> commands, formats, exitCodes;
};

// In --help a command stands at the start of a line indented by two blanks
// ("  generate FORMAT  ..."); an output format in the column below it, at 21
// blanks, followed by its text ("  ...  maximus    ..."); the exit codes are the numbers
// after "Rückgabewerte:" that begin the text or follow "; ".
Names fromHelp(const std::string& help) {
    Names names;
    const std::regex command(R"(^  ([^ ]+).*)");
    const std::regex format(R"(^ {21}([a-z0-9]+) +\S.*)");
    for (const std::string& line : linesOf(help)) {
        std::smatch m;
        if (std::regex_match(line, m, command))
            names.commands.insert(m[1]);
        else if (std::regex_match(line, m, format))
            names.formats.insert(m[1]);
    }
    const std::size_t codes = help.find("Rückgabewerte:");
    EXPECT_NE(codes, std::string::npos);
    if (codes != std::string::npos) {
        std::string rest = help.substr(codes + std::string("Rückgabewerte:").size());
        for (char& c : rest)
            if (c == '\n') c = ' ';
        const std::regex code(R"((?:^ |; )(\d+) )");
        for (std::sregex_iterator it(rest.begin(), rest.end(), code), end; it != end; ++it)
            names.exitCodes.insert((*it)[1]);
    }
    return names;
}

// The tag after each .TP, without its font macro, quotes and escapes, up to
// the first blank: "generate" of ".BI generate \" format\"", "--help" of
// ".B \-\-help".
std::set<std::string> tagsOfSection(const std::vector<std::string>& lines,
                                    const std::string& section) {
    std::set<std::string> tags;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind(".SH ", 0) == 0) {
            std::string title = line.substr(4);
            std::erase(title, '"');
            inside = title == section;
            continue;
        }
        if (!inside || line != ".TP" || i + 1 >= lines.size()) continue;
        std::string tag = std::regex_replace(lines[i + 1], std::regex(R"(^\.[A-Z]+ )"), "");
        tag = std::regex_replace(tag, std::regex(R"(\\f[A-Z])"), "");
        tag = std::regex_replace(tag, std::regex(R"(\\-)"), "-");
        std::erase(tag, '"');
        tags.insert(tag.substr(0, tag.find(' ')));
    }
    return tags;
}

Names fromManPage(const std::string& page) {
    const std::vector<std::string> lines = linesOf(page);
    return {tagsOfSection(lines, "COMMANDS"), tagsOfSection(lines, "OUTPUT FORMATS"),
            tagsOfSection(lines, "EXIT STATUS")};
}

std::string manPage() {
    std::ifstream in(QEL_SOURCE_DIR "/man/qelinfo.1.in", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ManPage, NamesWhatHelpNames) {
    const Names help = fromHelp(helpText());
    const Names page = fromManPage(manPage());
    // What the program offers today: the readers find it at all.
    EXPECT_TRUE(help.commands.contains("generate") && help.commands.contains("check") &&
                help.commands.contains("--help") && help.commands.contains("--version"));
    EXPECT_TRUE(help.formats.contains("maximus") && help.formats.contains("dummytics"));
    EXPECT_EQ(help.exitCodes, (std::set<std::string>{"0", "1", "2", "3", "4"}));

    EXPECT_EQ(page.commands, help.commands) << "COMMANDS of man/qelinfo.1.in";
    EXPECT_EQ(page.formats, help.formats) << "OUTPUT FORMATS of man/qelinfo.1.in";
    EXPECT_EQ(page.exitCodes, help.exitCodes) << "EXIT STATUS of man/qelinfo.1.in";
}

// The readers themselves, on the lines the next commands will bring.
TEST(ManPage, ReadersTakeNewLinesOfEitherText) {
    const Names help = fromHelp(
        "Befehle:\n"
        "  generate FORMAT  schreibt die Ausgabe FORMAT für alle markierten Areas:\n"
        "                     maximus    Maximus/2 CBCS Area-File\n"
        "                     maximus3   Maximus 3 Area-File\n"
        "  send-form FILE   verschickt das Antragsformular FILE\n"
        "                   an den QEL-Verwalter\n"
        "\n"
        "Rückgabewerte: 0 erfolgreich; 1 nicht alles geschrieben (check: Files nicht\n"
        "fehlerfrei gelesen); 4 nicht verschickt.\n");
    EXPECT_EQ(help.commands, (std::set<std::string>{"generate", "send-form"}));
    EXPECT_EQ(help.formats, (std::set<std::string>{"maximus", "maximus3"}));
    EXPECT_EQ(help.exitCodes, (std::set<std::string>{"0", "1", "4"}));

    const Names page = fromManPage(
        ".SH COMMANDS\n.TP\n.BI send\\-form \" file\"\nSends it.\n.TP\n.B \\-\\-help\n"
        ".SH \"OUTPUT FORMATS\"\n.TP\n.B maximus3\nMaximus 3.\n"
        ".SH \"EXIT STATUS\"\n.TP\n.B 4\nnot sent.\n.PP\nWith 2 ...\n.SH EXAMPLES\n.TP\n.B 9\n");
    EXPECT_EQ(page.commands, (std::set<std::string>{"send-form", "--help"}));
    EXPECT_EQ(page.formats, (std::set<std::string>{"maximus3"}));
    EXPECT_EQ(page.exitCodes, (std::set<std::string>{"4"}));
}

}  // namespace
