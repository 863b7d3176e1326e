#include "core/text/crc32.h"

#include <array>

namespace {

// One entry per byte value: its remainder, eight steps of the polynomial.
constexpr std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

}  // namespace

std::uint32_t crc32Of(std::string_view bytes, std::uint32_t crc) {
    crc = ~crc;
    for (const char b : bytes)
        crc = kTable[(crc ^ static_cast<unsigned char>(b)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}
