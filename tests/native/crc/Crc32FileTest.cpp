/*
 * Tests Crc32OfFile against real files in a fresh temporary folder for each test. SetUp makes the
 * folder, Write stores bytes there and returns the path, and TearDown removes the folder with
 * everything in it. Results are compared with the standard check value and with zlib, and a
 * missing file or a folder yields an empty optional.
 */
#include "tvqvcrc/Crc32File.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

class Crc32File : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("qv-crc-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder_;
};

TEST_F(Crc32File, EmptyFileHasCrcZero) {
    EXPECT_EQ(qv::Crc32OfFile(Write("empty", "")), 0u);
}

TEST_F(Crc32File, CheckValue) {
    EXPECT_EQ(qv::Crc32OfFile(Write("check", "123456789")), 0xCBF43926u);
}

// Sizes at and across the read buffer's edges, against zlib over the whole content.
TEST_F(Crc32File, FilesAroundAndBeyondTheBufferSize) {
    std::mt19937 random(11);
    // The content is two buffers plus 7 bytes long, so its prefixes cover one short of a buffer
    // fill, exactly one, one past, and more than two.
    std::string bytes(2 * qv::kCrc32ReadBufferSize + 7, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    for (std::size_t size : {qv::kCrc32ReadBufferSize - 1, qv::kCrc32ReadBufferSize,
                             qv::kCrc32ReadBufferSize + 1, 2 * qv::kCrc32ReadBufferSize + 7}) {
        const std::string content = bytes.substr(0, size);
        const auto expected = crc32(0, reinterpret_cast<const Bytef*>(content.data()),
                                    static_cast<uInt>(content.size()));
        EXPECT_EQ(qv::Crc32OfFile(Write("big", content)), expected) << size << " bytes";
    }
}

TEST_F(Crc32File, MissingFileOrFolderGivesNothing) {
    EXPECT_EQ(qv::Crc32OfFile((folder_ / "missing").string()), std::nullopt);
    // The folder exists but is not a file, and it still gives nothing rather than a CRC.
    EXPECT_EQ(qv::Crc32OfFile(folder_.string()), std::nullopt);
}

}  // namespace
