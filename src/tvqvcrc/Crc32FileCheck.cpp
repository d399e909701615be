// TVQVCRC.DLL: CRC32FileCheck(result, fileName), __stdcall, both arguments
// 256-byte counted strings. The result receives the CRC-32 of the file as eight
// upper-case hex digits, or a text that says why the file could not be read.
#include <windows.h>

#include <memory>
#include <optional>

#include "tvqvcrc/CountedString.h"
#include "tvqvcrc/Crc32.h"
#include "tvqvcrc/Crc32File.h"

namespace {

constexpr const char* kCannotRead = "Cannot read file";

struct HandleCloser {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

std::optional<std::uint32_t> Crc32OfWin32File(const std::string& name) {
    FileHandle file(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        file.release();
        return std::nullopt;
    }
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[qv::kCrc32ReadBufferSize]);
    std::uint32_t crc = 0;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer.get(), qv::kCrc32ReadBufferSize, &got, nullptr))
            return std::nullopt;
        if (got == 0) return crc;
        crc = qv::Crc32Update(crc, buffer.get(), got);
    }
}

}  // namespace

extern "C" void __stdcall CRC32FileCheck(unsigned char* result, const unsigned char* fileName) {
    if (result == nullptr) return;
    try {
        const std::optional<std::uint32_t> crc =
            fileName ? Crc32OfWin32File(qv::FromCountedString(fileName)) : std::nullopt;
        qv::SetCountedString(result, crc ? qv::Crc32Hex(*crc) : kCannotRead);
    } catch (...) {
        qv::SetCountedString(result, kCannotRead);
    }
}
