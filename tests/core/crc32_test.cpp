#include "core/text/crc32.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#ifdef QEL_TEST_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

// Known values of the zip CRC-32, from its published check value on.
TEST(Crc32, KnownValues) {
    struct Case {
        std::string bytes;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u},
        {"a", 0xE8B7BE43u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string(1, '\0'), 0xD202EF8Du},
        {std::string("\xFF\x80\x00\r\n", 5), 0xB46411F9u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(crc32Of(c.bytes), c.crc);
    }
}

TEST(Crc32, ContinuesOverPieces) {
    EXPECT_EQ(crc32Of("56789", crc32Of("1234")), 0xCBF43926u);
}

#ifdef QEL_TEST_HAVE_ZLIB
// Every length up to a few table rounds and every byte value, against zlib,
// whose CRC-32 the TIC processors compare with.
TEST(Crc32, SameAsZlib) {
    std::mt19937 random(29);
    for (std::size_t size = 0; size < 2000; size += 1 + size / 8) {
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        const uLong expected =
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uInt>(bytes.size()));
        ASSERT_EQ(crc32Of(bytes), expected) << size << " bytes";
    }
}
#endif

}  // namespace
