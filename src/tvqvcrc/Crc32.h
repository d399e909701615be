#pragma once
// CRC-32 as zlib and PNG compute it: reflected polynomial 0xEDB88320, initial
// value and final xor 0xFFFFFFFF; "123456789" gives CBF43926.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Continues the CRC of the bytes before (0 for none) over the next bytes,
// so a file can be checked chunk by chunk.
std::uint32_t Crc32Update(std::uint32_t crc, const void* data, std::size_t size);

inline std::uint32_t Crc32(std::string_view bytes) {
    return Crc32Update(0, bytes.data(), bytes.size());
}

// Eight upper-case hexadecimal digits.
std::string Crc32Hex(std::uint32_t crc);

}  // namespace qv
