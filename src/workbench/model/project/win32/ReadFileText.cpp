/*
 * Reads a whole file into a string while other processes may still read, write or delete it. The
 * file is opened shared, its size is checked and reserved, and then it is read one megabyte at a
 * time until a read returns nothing. Every failure, including a failed allocation, throws the
 * "Cannot open file" error through CannotOpen.
 */
#include <windows.h>

#include "core/AppError.h"
#include "workbench/model/project/win32/FileAccess.h"
#include "workbench/model/project/win32/FileHandle.h"

namespace qv {

namespace {

constexpr DWORD kChunk = 1 << 20;
constexpr LONGLONG kLargestFile = 0x7FFFFFFF;

[[noreturn]] void CannotOpen(const std::string& path) { throw AppError(FormatMessage1(kCannotOpenFile, path)); }

}  // namespace

std::string ReadFileText(const std::string& path) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.IsValid()) CannotOpen(path);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > kLargestFile) CannotOpen(path);

    std::string text;
    try {
        // A failed reservation becomes the open error, so no bad_alloc escapes the caller.
        text.reserve(static_cast<std::size_t>(size.QuadPart) + 1);
    } catch (const std::bad_alloc&) {
        CannotOpen(path);
    }
    // Read until the end of the file, which may have grown since its size was taken.
    std::size_t used = 0;
    for (;;) {
        // At least one chunk of room is kept past `used`, so ReadFile never writes past the
        // string: after 300 bytes in a 1 MiB buffer, it grows to 300 + 1 MiB.
        if (text.size() - used < kChunk) text.resize(used + kChunk);
        DWORD read = 0;
        if (!ReadFile(file.Get(), text.data() + used, kChunk, &read, nullptr)) CannotOpen(path);
        // A successful read of zero bytes marks the end of the file.
        if (read == 0) break;
        used += read;
    }
    text.resize(used);
    return text;
}

}  // namespace qv
