// The CRC-32 that TIC files carry in their Crc line (the one of zip, PKZIP
// and zlib: polynomial 0xEDB88320, reflected, all ones before and after).
// Our own, so that the core needs no library beyond the standard one on
// every system it is built for.
#pragma once

#include <cstdint>
#include <string_view>

// The checksum of `bytes`; `crc` continues one begun over earlier bytes.
std::uint32_t crc32Of(std::string_view bytes, std::uint32_t crc = 0);
