// What the writers share when they check a value: the consumers read lines,
// so some bytes never survive in any of them, and each rule lives here once.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/text/str.h"

inline bool genIsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A byte below 0x20 other than a tab ends or breaks a line, DEL is no text
// in any of them, and Ctrl-Z even ends a text file for the OS/2 and DOS
// readers, taking every later line with it.
inline bool genHasControlByte(std::string_view value) {
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
    }
    return false;
}

inline constexpr const char* kGenControlByte = "enth\x84lt ein Steuerzeichen";

// A check's answer: why a value cannot go out as it is, or nothing when it
// can.
using GenProblem = std::optional<std::string>;

inline GenProblem genControlProblem(std::string_view value) {
    if (genHasControlByte(value)) return kGenControlByte;
    return std::nullopt;
}

inline GenProblem genBlankProblem(std::string_view value) {
    for (char c : value)
        if (genIsBlank(c)) return "enth\x84lt ein Leerzeichen";
    return std::nullopt;
}

// The Maximus control-file compiler (Maximus/2 and 3 alike) reads a line of
// an area block in pieces of 119 bytes and takes the rest of a longer line
// for a statement of its own; an area name of more than 119 bytes overruns
// its buffer.
inline constexpr std::size_t kGenMaxAreaLine = 119;
inline constexpr std::size_t kGenMaxAreaName = 119;

// For a value written after `prefix` bytes of its line in an area block.
inline GenProblem genMaxLineProblem(std::size_t prefix, std::string_view value) {
    if (prefix + value.size() > kGenMaxAreaLine) return "macht die Zeile l\x84nger als 119 Bytes";
    return std::nullopt;
}

inline GenProblem genMaxNameProblem(std::string_view name) {
    if (name.empty()) return "ist leer";
    if (name.size() > kGenMaxAreaName) return "ist l\x84nger als 119 Bytes";
    if (GenProblem blank = genBlankProblem(name)) return blank;
    return genControlProblem(name);
}

// The first of problems that is set, or nothing.
inline GenProblem genFirstProblem(std::initializer_list<GenProblem> problems) {
    for (const GenProblem& problem : problems)
        if (problem) return problem;
    return std::nullopt;
}

// A word of a configuration line that must come back as itself: none of
// `refused` may be in it (comment and quote characters of its reader).
inline GenProblem genWordProblem(std::string_view word, std::string_view refused) {
    // One pass over the word; the reasons keep their order: a refused
    // character first (a quote named before a comment character), then a
    // blank, then a control byte.
    bool hasRefused = false, hasQuote = false, hasBlank = false;
    for (char c : word) {
        for (char r : refused) hasRefused = hasRefused || c == r;
        hasQuote = hasQuote || c == '"';
        hasBlank = hasBlank || genIsBlank(c);
    }
    if (hasRefused) {
        if (hasQuote) return "enth\x84lt ein Anf\x81hrungszeichen";
        return "enth\x84lt ein Kommentarzeichen";
    }
    if (hasBlank) return genBlankProblem(word);
    return genControlProblem(word);
}

// The reason an area is left out for `problem` of a value,
// "<what> '<value>' <problem>", or nothing when there is no problem. A
// value too long for its line is named by its beginning only.
inline GenProblem genRefusal(const char* what, std::string_view value, const GenProblem& problem) {
    if (!problem) return std::nullopt;
    std::string shown(value.substr(0, 60));
    if (value.size() > 60) shown += "...";
    return strPrintf("%s '%s' %s", what, shown.c_str(), problem->c_str());
}

// A FILES.BBS banner names tag and description on lines of their own.
inline GenProblem genBannerProblem(std::string_view tag, std::string_view description) {
    if (GenProblem problem = genRefusal("Area-Tag", tag, genControlProblem(tag))) return problem;
    return genRefusal("Beschreibung", description, genControlProblem(description));
}

// The names a consumer keys its areas by, as written so far; a consumer
// that takes "QEL.INFO" and "qel.info" for one area would refuse or merge
// the second.
class GenNames {
  public:
    // Nothing when name is new (letter case ignored) and now taken;
    // otherwise the reason.
    GenProblem take(const char* what, std::string_view name) {
        if (taken_.emplace(name).second) return std::nullopt;
        return genRefusal(what, name, "kommt schon vor (Gro\xE1-/Kleinschreibung z\x84hlt nicht)");
    }

  private:
    std::unordered_set<std::string, StrFoldHash, StrFoldEqual> taken_;
};
