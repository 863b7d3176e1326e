#include "core/ipf/ipf_symbols.h"

namespace {

struct Symbol {
    std::string_view name;
    std::string_view text;  // code page 437
};

// The punctuation symbols IPF needs for its own markup characters, the
// letters of German and the neighbouring languages, and a few signs.
constexpr Symbol kSymbols[] = {
    {"amp", "&"},         {"colon", ":"},     {"period", "."},   {"semi", ";"},
    {"comma", ","},       {"lbrk", "["},      {"rbrk", "]"},     {"lbrc", "{"},
    {"rbrc", "}"},        {"lpar", "("},      {"rpar", ")"},     {"apos", "'"},
    {"osq", "'"},         {"csq", "'"},       {"odq", "\""},     {"cdq", "\""},
    {"quot", "\""},       {"dash", "-"},      {"minus", "-"},    {"hyphen", "-"},
    {"emdash", "-"},      {"endash", "-"},    {"slash", "/"},    {"bslash", "\\"},
    {"vbar", "|"},        {"splitvbar", "|"}, {"plus", "+"},     {"eq", "="},
    {"equals", "="},      {"per", "%"},       {"percent", "%"},  {"us", "_"},
    {"xclm", "!"},        {"xclam", "!"},     {"numsign", "#"},  {"dollar", "$"},
    {"atsign", "@"},      {"asterisk", "*"},  {"question", "?"}, {"lt", "<"},
    {"gt", ">"},          {"tilde", "~"},     {"caret", "^"},    {"grave", "`"},
    {"rbl", " "},         {"bullet", "\xF9"}, {"dot", "\xFA"},   {"degree", "\xF8"},
    {"sterling", "\x9C"}, {"mu", "\xE6"},     {"pi", "\xE3"},    {"plusmin", "\xF1"},
    {"ae", "\x84"},       {"oe", "\x94"},     {"ue", "\x81"},    {"Ae", "\x8E"},
    {"Oe", "\x99"},       {"Ue", "\x9A"},     {"szlig", "\xE1"}, {"aa", "\x86"},
    {"AA", "\x8F"},       {"ac", "\x83"},     {"ag", "\x85"},    {"aacute", "\xA0"},
    {"cc", "\x87"},       {"Cc", "\x80"},     {"ea", "\x82"},    {"Ea", "\x90"},
    {"eg", "\x8A"},       {"ec", "\x88"},     {"ee", "\x89"},    {"ia", "\xA1"},
    {"oa", "\xA2"},       {"ua", "\xA3"},     {"nt", "\xA4"},    {"Nt", "\xA5"},
    {"frac12", "\xAB"},   {"frac14", "\xAC"},
};

}  // namespace

std::string_view ipfSymbolText(std::string_view name) {
    for (const Symbol& symbol : kSymbols) {
        if (symbol.name == name) return symbol.text;
    }
    return {};
}
