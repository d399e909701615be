// Throughput of CRC-32 over a 256 MiB file: this library's file reader against
// zlib's crc32 fed by the same reads (1 MiB chunks), from the page cache.
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "tvqvcrc/Crc32.h"
#include "tvqvcrc/Crc32File.h"

namespace {

// 256 MiB, a whole multiple of the 1 MiB block written below, so the write loop stops at exactly
// this size.
constexpr std::size_t kFileSize = 256u << 20;
constexpr int kRounds = 3;

// Reads in chunks of the library's buffer size and folds each into zlib's crc32, starting from
// zlib's initial value for a null buffer. A short read ends the loop, and that includes a read of
// zero when the size is an exact multiple of the chunk.
std::uint32_t ZlibCrcOfFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[qv::kCrc32ReadBufferSize]);
    uLong crc = crc32(0, nullptr, 0);
    for (;;) {
        const std::size_t got = std::fread(buffer.get(), 1, qv::kCrc32ReadBufferSize, file.get());
        crc = crc32(crc, buffer.get(), static_cast<uInt>(got));
        if (got < qv::kCrc32ReadBufferSize) break;
    }
    return static_cast<std::uint32_t>(crc);
}

// Runs the computation kRounds times and keeps the fastest rate in decimal megabytes per second,
// leaving the last checksum in crc for comparison.
template <typename F>
double BestMegabytesPerSecond(F run, std::uint32_t& crc) {
    double best = 0;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        crc = run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::max(best, kFileSize / 1e6 / took.count());
    }
    return best;
}

}  // namespace

int main() {
    // One file per run: two trees benchmarked at once must not read each other's file.
    const auto path =
        std::filesystem::temp_directory_path() / ("qv-crc32-benchmark-" + std::to_string(getpid()) + ".bin");
    {
        std::vector<std::uint64_t> block(1u << 17);
        // A fixed seed gives the same file content on every run.
        std::mt19937_64 random(3);
        std::ofstream out(path, std::ios::binary);
        for (std::size_t written = 0; written < kFileSize; written += block.size() * 8) {
            for (auto& word : block) word = random();
            out.write(reinterpret_cast<const char*>(block.data()), block.size() * 8);
        }
    }
    // A failed or short write is reported and the partial file removed before any timing starts.
    if (!std::filesystem::exists(path) || std::filesystem::file_size(path) != kFileSize) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        std::filesystem::remove(path);
        return 1;
    }
    ZlibCrcOfFile(path.string());  // warms the page cache

    std::uint32_t ours = 0, zlib = 0;
    // Crc32OfFile's optional is dereferenced directly, relying on the file checked above.
    const double oursRate = BestMegabytesPerSecond([&] { return *qv::Crc32OfFile(path.string()); }, ours);
    const double zlibRate = BestMegabytesPerSecond([&] { return ZlibCrcOfFile(path.string()); }, zlib);
    std::filesystem::remove(path);

    std::printf("file: 256 MiB, read in %zu KiB chunks, best of %d\n", qv::kCrc32ReadBufferSize >> 10, kRounds);
    std::printf("TVQVCRC crc32: %8.0f MB/s  %s\n", oursRate, qv::Crc32Hex(ours).c_str());
    std::printf("zlib %s crc32: %8.0f MB/s  %s\n", zlibVersion(), zlibRate, qv::Crc32Hex(zlib).c_str());
    std::printf("ratio: %.2f\n", oursRate / zlibRate);
    // The exit status reports only whether the two checksums agree, not which is faster.
    return ours == zlib ? 0 : 1;
}
