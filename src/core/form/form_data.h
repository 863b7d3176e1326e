// The entries of the application form, kept for the whole run in the
// session (never saved).
//
// Text fields have a fixed width in bytes, terminating zero included; an
// entry is taken over cut to width - 1 bytes. A field counts as filled when
// its first byte is not zero, so a text of blanks is filled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

struct FormData {
    // Page 1: general data
    char Surname[36] = "";
    char FirstName[36] = "";
    char PostCode[6] = "";
    char City[40] = "";
    char VoicePrefix[30] = "++49";
    char VoiceArea[30] = "";
    char VoiceNumber[30] = "";
    // Page 2: lines
    char FidoZone[20] = "2";
    char FidoNet[20] = "";
    char FidoNode[20] = "";
    char FidoPoint[20] = "0";
    char DataPrefix[30] = "++49";
    char DataArea[30] = "";
    char DataNumber[30] = "";
    char IsdnZone[20] = "2";
    char IsdnNet[20] = "";
    char IsdnNode[20] = "";
    char IsdnPoint[20] = "0";
    char IsdnPrefix[30] = "++49";
    char IsdnArea[30] = "";
    char IsdnNumber[30] = "";
    // Page 3: QEL data
    char CityCode[5] = "";
    char Uplink[20] = "";
    char SessionPassword[10] = "";
    char ActionPassword[10] = "";
    // Page 4: server
    char HatchSources[200] = "";

    int16_t HasIsdn = 0;       // taken from check box 3072 when page 2 is collected
    int16_t ServerWanted = 0;  // taken from check box 3033 at every click

    // Name of the last form file. Five-digit (or longer) net and node numbers
    // give names beyond 20 bytes, so the name is not held in a fixed buffer.
    std::string FormFileName;
};

// The network administrator's FidoNet address, named in the form file and in
// the notice that reports it.
inline constexpr char AdminAddress[] = "2:2448/100";

// Stores text into a form field, cut to the field's width - 1 bytes.
template <std::size_t Width>
void formTake(char (&field)[Width], std::string_view text) {
    const std::size_t length = text.size() < Width - 1 ? text.size() : Width - 1;
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

inline bool formFilled(const char* field) {
    return field[0] != '\0';
}
