// The program's string table: notices, titles and the form's page names,
// code page 437 bytes. Batch mode and the notice texts read it directly; the
// program hands it to the windowing layer with the rest of its resources.
#pragma once

#include <cstdint>
#include <span>

struct StringResource {
    uint16_t id = 0;
    const char* text = "";
};

// The text of string `id`; nullptr when the table has no such string.
const char* resFindString(unsigned long id);
// Every string, in ascending id order.
std::span<const StringResource> resAllStrings();
