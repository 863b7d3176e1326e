// The manual page and "qelinfo --help" name the same commands, output
// formats and exit codes. A command, format or code added to one must be
// added to the other: the lists below are read from both, not kept here.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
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
    // For each exit code, the commands its text names ("for changes: ...").
    std::map<std::string, std::set<std::string>> commandsOfCode;
};

// The commands of `commands` that `text` names as words of their own.
std::set<std::string> commandsNamedIn(const std::string& text,
                                      const std::set<std::string>& commands) {
    std::set<std::string> named;
    for (const std::string& command : commands)
        if (std::regex_search(text, std::regex("(^|[^a-z-])" + command + "($|[^a-z-])")))
            named.insert(command);
    return named;
}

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
        for (std::sregex_iterator it(rest.begin(), rest.end(), code), end; it != end;) {
            const std::string number = (*it)[1];
            names.exitCodes.insert(number);
            const std::size_t from = it->position() + it->length();
            const std::size_t to = ++it == end ? rest.size() : it->position();
            names.commandsOfCode[number] =
                commandsNamedIn(rest.substr(from, to - from), names.commands);
        }
    }
    return names;
}

// Whether the .SH line `line` begins `section` (its title without quotes).
bool isSection(const std::string& line, const std::string& section) {
    std::string title = line.substr(4);
    std::erase(title, '"');
    return title == section;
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
            inside = isSection(line, section);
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

// The words in bold of each .TP entry of the section after its tag (a
// command is named so; the prose around it is not read), up to the next
// .TP, .PP or .SH, the lines joined by blanks and "\-" read as "-".
std::map<std::string, std::string> entriesOfSection(const std::vector<std::string>& lines,
                                                    const std::string& section) {
    std::map<std::string, std::string> entries;
    bool inside = false;
    std::string* entry = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind(".SH ", 0) == 0) {
            inside = isSection(line, section);
            entry = nullptr;
        } else if (inside && line == ".TP" && i + 1 < lines.size()) {
            entry = &entries[std::regex_replace(lines[++i], std::regex(R"(^\.[A-Z]+ )"), "")];
        } else if (line == ".PP") {
            entry = nullptr;
        } else if (entry && (line.rfind(".B ", 0) == 0 || line.rfind(".BR ", 0) == 0)) {
            *entry += std::regex_replace(line, std::regex(R"(\\-)"), "-") + " ";
        }
    }
    return entries;
}

Names fromManPage(const std::string& page) {
    const std::vector<std::string> lines = linesOf(page);
    Names names{tagsOfSection(lines, "COMMANDS"),
                tagsOfSection(lines, "OUTPUT FORMATS"),
                tagsOfSection(lines, "EXIT STATUS"),
                {}};
    for (const auto& [code, text] : entriesOfSection(lines, "EXIT STATUS"))
        names.commandsOfCode[code] = commandsNamedIn(text, names.commands);
    return names;
}

std::string manPage() {
    std::ifstream in(QEL_SOURCE_DIR "/man/qelinfo.1.in", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ManPage, NamesWhatHelpNames) {
    Names help = fromHelp(helpText());
    const Names page = fromManPage(manPage());
    // What the program offers today: the readers find it at all.
    EXPECT_TRUE(help.commands.contains("generate") && help.commands.contains("check") &&
                help.commands.contains("--help") && help.commands.contains("--version"));
    EXPECT_TRUE(help.formats.contains("maximus") && help.formats.contains("dummytics"));
    EXPECT_EQ(help.exitCodes, (std::set<std::string>{"0", "1", "2", "3", "4"}));

    EXPECT_EQ(page.commands, help.commands) << "COMMANDS of man/qelinfo.1.in";
    EXPECT_EQ(page.formats, help.formats) << "OUTPUT FORMATS of man/qelinfo.1.in";
    EXPECT_EQ(page.exitCodes, help.exitCodes) << "EXIT STATUS of man/qelinfo.1.in";
    // Each code's summary in --help names the commands its entry names.
    EXPECT_TRUE(page.commandsOfCode.at("4").contains("changes"));
    for (const auto& [code, commands] : page.commandsOfCode)
        EXPECT_EQ(help.commandsOfCode[code], commands) << "exit code " << code;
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

// Which commands the text of each exit code names, in either text.
TEST(ManPage, ReadersTakeTheCommandsOfEachCode) {
    const Names help = fromHelp(
        "Befehle:\n"
        "  check            liest\n"
        "  send-form FILE   verschickt\n"
        "\n"
        "Rückgabewerte: 0 erfolgreich; 1 nicht alles geschrieben (check: Files nicht\n"
        "gelesen; send-form: nicht eingetragen); 3 Eingabefile fehlt (send-\n"
        "formular); 4 send-form: nicht verschickt.\n");
    EXPECT_EQ(help.commandsOfCode,
              (std::map<std::string, std::set<std::string>>{
                  {"0", {}}, {"1", {"check", "send-form"}}, {"3", {}}, {"4", {"send-form"}}}));

    const Names page = fromManPage(
        ".SH COMMANDS\n.TP\n.B check\nChecks.\n.TP\n.BI send\\-form \" file\"\nSends it.\n"
        ".SH \"EXIT STATUS\"\n.TP\n.B 1\nfor\n.BR send\\-form :\nnot sent; a check\\-up.\n"
        ".TP\n.B 4\nnone; the check.\n.PP\nWith check ...\n.SH EXAMPLES\n.TP\n.B 9\ncheck\n");
    EXPECT_EQ(page.commandsOfCode,
              (std::map<std::string, std::set<std::string>>{{"1", {"send-form"}}, {"4", {}}}));
}

}  // namespace
