/*
 * Checks the CRC-32 routines: Crc32 over a whole string, Crc32Update continuing from an earlier
 * value over a pointer and a length, and Crc32Hex formatting. The known vectors include the
 * standard 0xCBF43926 for "123456789", and all other cases are compared with zlib, which the
 * routines must match.
 */
#include "tvqvcrc/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

namespace {

TEST(Crc32, KnownVectors) {
    struct Case { std::string bytes; std::uint32_t crc; };
    const Case cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u},
        {"a", 0xE8B7BE43u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string(32, '\0'), 0x190A55ADu},
        {std::string(32, '\xFF'), 0xFF6CAB0Bu},
    };
    for (const Case& c : cases) EXPECT_EQ(qv::Crc32(c.bytes), c.crc) << c.bytes.size() << " bytes";
}

// Every length around the 16-byte step, at every alignment, against zlib.
TEST(Crc32, MatchesZlibForAllShortLengthsAndOffsets) {
    std::mt19937 random(7);
    std::string data(200, '\0');
    for (char& c : data) c = static_cast<char>(random());
    // Offsets 0 to 15 with every length up to the buffer's end cover each alignment and each
    // remainder after whole 16-byte steps. ASSERT stops at the first mismatch, so one error does
    // not flood the log.
    for (std::size_t offset = 0; offset < 16; ++offset) {
        for (std::size_t length = 0; offset + length <= data.size(); ++length) {
            const auto* p = reinterpret_cast<const Bytef*>(data.data() + offset);
            ASSERT_EQ(qv::Crc32Update(0, p, length), crc32(0, p, static_cast<uInt>(length)))
                << "offset " << offset << " length " << length;
        }
    }
}

TEST(Crc32, ContinuingInPiecesEqualsTheWhole) {
    const std::string text = "The quick brown fox jumps over the lazy dog, twice or more often.";
    // Every cut point is tried, both ends included: the first call's result, fed in as the start
    // of the second call, must equal one pass over the whole text.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const std::uint32_t first = qv::Crc32Update(0, text.data(), cut);
        EXPECT_EQ(qv::Crc32Update(first, text.data() + cut, text.size() - cut), qv::Crc32(text));
    }
}

TEST(Crc32, HexIsEightUpperCaseDigits) {
    EXPECT_EQ(qv::Crc32Hex(0xCBF43926u), "CBF43926");
    EXPECT_EQ(qv::Crc32Hex(0x0000ABCDu), "0000ABCD");
    EXPECT_EQ(qv::Crc32Hex(0), "00000000");
    EXPECT_EQ(qv::Crc32Hex(0xFFFFFFFFu), "FFFFFFFF");
}

}  // namespace
