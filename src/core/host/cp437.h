// Code page 437, the system's text encoding, to and from UTF-8. Used only
// where texts leave the system: the windowing layer and terminal output.
#pragma once

#include <string>
#include <string_view>

// Every byte maps to one character; bytes below 0x20 and 0x7F stay control
// characters.
std::string cp437ToUtf8(std::string_view text);
// Characters without a code page 437 byte become '?'.
std::string utf8ToCp437(std::string_view text);
