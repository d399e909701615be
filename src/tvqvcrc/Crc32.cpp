// Slicing-by-16: sixteen tables, where table k gives the CRC contribution of a
// byte followed by k zero bytes, so each step folds 16 input bytes at once.
#include "tvqvcrc/Crc32.h"

#include <array>
#include <bit>
#include <cstring>

namespace qv {
namespace {

// memcpy yields the bytes in little-endian order, so XORing the CRC into the first word lines its
// low byte up with the first input byte.
static_assert(std::endian::native == std::endian::little, "the word loads assume little-endian");

constexpr std::uint32_t kPolynomial = 0xEDB88320u;
constexpr std::size_t kSlices = 16;
using Tables = std::array<std::array<std::uint32_t, 256>, kSlices>;

constexpr Tables MakeTables() {
    Tables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Each step shifts one bit out and applies the reflected polynomial when that bit was 1.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (c >> 1) ^ kPolynomial : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t k = 1; k < kSlices; ++k)
        for (std::size_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}

constexpr Tables kTables = MakeTables();

inline std::uint32_t LoadWord(const unsigned char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline std::uint32_t Fold(std::uint32_t w, std::size_t highTable) {
    return kTables[highTable][w & 0xFF] ^ kTables[highTable - 1][(w >> 8) & 0xFF] ^
           kTables[highTable - 2][(w >> 16) & 0xFF] ^ kTables[highTable - 3][w >> 24];
}

}  // namespace

std::uint32_t Crc32Update(std::uint32_t crc, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Inverting at the start and end lets a finished CRC be passed back in to continue, with 0
    // starting fresh.
    std::uint32_t c = ~crc;
    while (size >= kSlices) {
        // The first word carries the CRC and uses tables 15 to 12 as the oldest bytes; each later
        // word uses tables three lower, down to 3 to 0 for the newest.
        c = Fold(LoadWord(p) ^ c, 15) ^ Fold(LoadWord(p + 4), 11) ^ Fold(LoadWord(p + 8), 7) ^
            Fold(LoadWord(p + 12), 3);
        p += kSlices;
        size -= kSlices;
    }
    while (size-- > 0) c = (c >> 8) ^ kTables[0][(c ^ *p++) & 0xFF];
    return ~c;
}

std::string Crc32Hex(std::uint32_t crc) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex(8, '0');
    for (int i = 7; i >= 0; --i, crc >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[crc & 0xF];
    return hex;
}

}  // namespace qv
