/*
 * Copies one file onto another through Win32 handles in chunks of at most 64 KiB, raising any
 * failure as an AppError, and takes the extension of a file name.
 */
#include "workbench/ui/SplashImageCopy.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "core/AppError.h"

namespace qv::ui {

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    // CreateFileA gives INVALID_HANDLE_VALUE on failure, so only a handle that opened is closed.
    ~FileHandle() {
        if (Valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

constexpr DWORD kChunk = 64 * 1024;

}  // namespace

void CopyWholeFile(const std::string& source, const std::string& target) {
    // Declared in this order so that the target is closed before the source.
    FileHandle input(CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!input.Valid()) throw AppError(FormatMessage1(kCannotOpenFile, source));
    // CREATE_ALWAYS replaces an existing target, and share mode 0 lets no one else open it while
    // it is written.
    FileHandle output(CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    if (!output.Valid()) throw AppError(FormatMessage1(kCannotCreateFile, target));

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(input.Get(), &size)) throw AppError(kStreamReadError);
    // The buffer is no bigger than the file: a 10-byte file gets 10 bytes, a 1 MiB file 64 KiB; an
    // empty file gets none, the loop never runs and the target is left empty.
    std::vector<char> buffer(static_cast<std::size_t>(std::min<LONGLONG>(size.QuadPart, kChunk)));
    for (LONGLONG left = size.QuadPart; left > 0;) {
        const DWORD wanted = static_cast<DWORD>(std::min<LONGLONG>(left, kChunk));
        DWORD got = 0;
        // A read that returns fewer bytes than asked counts as a read error.
        if (!ReadFile(input.Get(), buffer.data(), wanted, &got, nullptr) || got != wanted)
            throw AppError(kStreamReadError);
        DWORD written = 0;
        if (!WriteFile(output.Get(), buffer.data(), wanted, &written, nullptr) || written != wanted)
            throw AppError(kStreamWriteError);
        left -= wanted;
    }
}

std::string FileExtensionOf(const std::string& fileName) {
    // The last dot counts only if no separator comes after it: "C:\pics\logo.bmp" gives ".bmp",
    // while "C:\v1.2\logo" stops at the backslash and gives "".
    const std::size_t point = fileName.find_last_of(".\\/:");
    if (point == std::string::npos || fileName[point] != '.') return "";
    return fileName.substr(point);
}

}  // namespace qv::ui
