// What the writers for today's systems share when they check a value: the
// consumers read lines, so some bytes never survive in any of them.
#pragma once

#include <string>
#include <string_view>

#include "core/text/str.h"

inline bool genIsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A byte below 0x20 other than a tab ends or breaks a line; Ctrl-Z even ends
// a text file for the OS/2 and DOS readers.
inline bool genHasControlByte(std::string_view value) {
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return true;
    return false;
}

inline constexpr const char* kGenControlByte = "enth\x84lt ein Steuerzeichen";

// The reason an area is left out, "<what> '<value>' <problem>", in out; true
// when there is no problem.
inline bool genAccept(const char* what, std::string_view value, const char* problem,
                      std::string& out) {
    if (!problem) return true;
    out = strPrintf("%s '%s' %s", what, std::string(value).c_str(), problem);
    return false;
}
