// The application form file "%04d%04d.QEL" in the current directory.
#pragma once

#include <string>

#include "core/form/form_data.h"

// The file name from FidoNet and FidoNode, each read as a decimal number the
// way strtol reads it (leading white space, optional sign, digits; no digits
// give 0), held in 32 bits (out-of-range values saturate as strtol does on a
// 32-bit system) and printed with at least four digits. Longer numbers give
// longer names: net 12345 and node 6 give "123450006.QEL".
std::string formFileNameFor(const FormData& form);

// Results of formWriteFile.
enum FormWriteResult {
    FormWritten = 0,
    FormNotWritten = 1,  // could not be created; an old file stays
};

// Writes the form file (formFileNameFor, which the notice names either
// way), replacing an old one atomically, readable and writable by its owner
// only (it holds the passwords). Showing the notice is the caller's part.
FormWriteResult formWriteFile(const FormData& form);
