#pragma once
// The CRC-32 of a whole file, read in large chunks.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

// Chunk size of the file readers: large enough that the per-call cost of a read
// vanishes, small enough to stay in the cache hierarchy.
inline constexpr std::size_t kCrc32ReadBufferSize = 1u << 20;

// Nothing when the file cannot be opened or a read fails.
std::optional<std::uint32_t> Crc32OfFile(const std::string& path);

}  // namespace qv
