// IPF symbols (&name.) and the code page 437 text they stand for.
#pragma once

#include <string_view>

// The replacement text of a symbol name (case matters: &ae. is not &Ae.),
// or an empty view when the name is unknown.
std::string_view ipfSymbolText(std::string_view name);
