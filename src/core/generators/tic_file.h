// The text of a TIC file and the check of the addresses it names.
//
// A TIC file announces a file to a ticker (FSC-0087): one keyword line after
// the other. The dummy TICs come in two forms: the eight plain lines, and
// complete TICs that also carry what a ticker checks (size, CRC-32, the To
// address, the creating program and a Path line).
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

// What keeps the dummy TICs from being written (genCheckTicAddresses).
enum TicAddressCheck : int {
    TicAddressesOk = 0,
    TicOriginInvalid = 1,  // TicOrigin empty or not led by a FidoNet address
    TicToInvalid = 2,      // complete TICs: TicTo empty or not led by a FidoNet address
};

// Length of the FidoNet address that text begins with: zone:net/node with
// an optional .point and @domain, followed by the end of the text or a
// blank. 0 when text does not begin with one (an empty text or blanks
// included).
std::size_t genFtnAddressLength(std::string_view text);

// The one check of the TIC addresses, for the dialog (on its fields, before
// anything is stored) and for the batch mode (on the settings): a ticker
// refuses a TIC without a usable origin, and complete TICs also need the
// To address. Returns a TicAddressCheck.
TicAddressCheck genCheckTicAddresses(std::string_view origin, bool complete, std::string_view to);

// What every TIC of one run shares.
struct TicFields {
    std::string origin;    // TicOrigin
    std::string password;  // TicPassword
    bool complete = false;
    std::string to;       // TicTo, complete TICs only
    std::time_t now = 0;  // time of the run, for the Path line of complete TICs
};

// The TIC file for one dummy file, with LF line ends. Plain: File, Desc,
// Area, AreaDesc, Origin, From, Seenby, Pw. Complete: the keywords in the
// order FSC-0087 lists them, with the size and CRC-32 of dummyText as it
// lies on disk (CR LF line ends), and a keyword without a value alone.
std::string genTicText(std::string_view dummyName, std::string_view dummyText, std::string_view tag,
                       std::string_view description, const TicFields& fields);
