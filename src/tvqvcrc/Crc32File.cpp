/*
 * Computes a file's CRC-32 by reading it through stdio in fixed-size chunks and feeding each chunk
 * to Crc32Update.
 */
#include "tvqvcrc/Crc32File.h"

#include <cstdio>
#include <memory>

#include "tvqvcrc/Crc32.h"

namespace qv {

std::optional<std::uint32_t> Crc32OfFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[kCrc32ReadBufferSize]);
    std::uint32_t crc = 0;
    for (;;) {
        const std::size_t got = std::fread(buffer.get(), 1, kCrc32ReadBufferSize, file.get());
        crc = Crc32Update(crc, buffer.get(), got);
        // A short read means end of file or an error, which ferror below tells apart; an empty
        // file gives CRC 0.
        if (got < kCrc32ReadBufferSize) break;
    }
    if (std::ferror(file.get())) return std::nullopt;
    return crc;
}

}  // namespace qv
