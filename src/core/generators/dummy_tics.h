// Dummy files with a TIC file each, one pair per linked area, for the
// ticker's first import of the areas.
#pragma once

#include "core/generators/frame.h"

// Writes DUMMY.i and %08i.TIC into DummyPath (created with every level) for
// every linked catalogue entry i; with TicComplete the TICs are complete
// ones (genTicText). Checks no address: the callers do, with
// genCheckTicAddresses. Every file that cannot be created is passed over and
// goes to report; 0 when all were written, else 1.
GenResult genDummyTics(const GenInput& input, GenReport& report);
