// Dummy files with a TIC file each, one pair per linked area, for the
// ticker's first import of the areas.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "core/generators/gen_report.h"

// What keeps the dummy TICs from being written (genCheckTicAddresses).
enum TicAddressCheck : int {
    TicAddressesOk = 0,
    TicOriginInvalid = 1,  // TicOrigin empty or not led by a FidoNet address
    TicToInvalid = 2,      // complete TICs: TicTo empty or not led by a FidoNet address
};

// Length of the FidoNet address that text begins with: zone:net/node with
// an optional .point and @domain, followed by the end of the text or a
// blank. 0 when text does not begin with one.
std::size_t genFtnAddressLength(std::string_view text);

// The one check of the TIC addresses, for the dialog (on its fields, before
// anything is stored) and for the batch mode (on the settings). A ticker
// refuses a TIC without a usable origin; complete TICs also need the To
// address. Returns a TicAddressCheck.
int genCheckTicAddresses(std::string_view origin, bool complete, std::string_view to);

// Everything a complete TIC adds to the eight plain lines.
struct TicExtras {
    std::string to;       // TicTo
    std::time_t now = 0;  // time of the run, for the Path line
};

// The TIC file of a complete run, in the keyword order of FSC-0087; the
// size and CRC-32 are those of dummyBytes, the dummy file as it lies on
// disk (CR LF line ends). A keyword without a value stands alone.
std::string genCompleteTic(std::string_view dummyName, std::string_view dummyBytes,
                           std::string_view tag, std::string_view description,
                           std::string_view origin, std::string_view password,
                           const TicExtras& extras);

// Writes DUMMY.i and %08i.TIC into DummyPath (created with every level) for
// every linked catalogue entry i; with TicComplete the TICs are complete
// ones. Checks no address: the callers do (genCheckTicAddresses). Every
// file that cannot be created is passed over and goes to report; 0 when all
// were written, else 1.
int genDummyTics(GenReport* report = nullptr);
