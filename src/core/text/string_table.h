// The program's string table: notices, titles and the form's page names,
// code page 437 bytes. Batch mode and the notice texts read it directly; the
// program hands it to the windowing layer with the rest of its resources.
#pragma once

#include <cstdint>

#include "core/text/view.h"

// String ids. The notices of the start-up, the application form's notices and
// the tab texts of its notebook pages.
inline constexpr std::uint16_t kStrConfigMissing = 4001;
inline constexpr std::uint16_t kStrConfigProblems = 4002;  // %d errors, first in line %d
inline constexpr std::uint16_t kStrAreasMissing = 4003;
inline constexpr std::uint16_t kStrAreasProblems = 4004;  // %d errors, first in line %d
inline constexpr std::uint16_t kStrAreasUnavailable = 4005;
inline constexpr std::uint16_t kStrFormCreatedTitle = 4006;
inline constexpr std::uint16_t kStrFormCreated = 4007;  // %s file name, %s address
inline constexpr std::uint16_t kStrFormIncompleteTitle = 4008;
inline constexpr std::uint16_t kStrFormIncomplete = 4009;
inline constexpr std::uint16_t kStrConfigEmpty = 4010;
inline constexpr std::uint16_t kStrAreasEmpty = 4011;
inline constexpr std::uint16_t kStrFormQueued = 4012;  // %s file name, %s address
inline constexpr std::uint16_t kStrTabGeneral = 4050;
inline constexpr std::uint16_t kStrTabLines = 4051;
inline constexpr std::uint16_t kStrTabNetwork = 4052;
inline constexpr std::uint16_t kStrTabServer = 4053;

struct StringResource {
    uint16_t id = 0;
    const char* text = "";
};

// The text of string `id`; nullptr when the table has no such string.
const char* resFindString(unsigned long id);
// Every string, in ascending id order.
View<const StringResource> resAllStrings();
