#include <windows.h>

#include <atomic>
#include <cstdio>

#include "core/AppError.h"
#include "workbench/model/project/win32/FileAccess.h"
#include "workbench/model/project/win32/FileHandle.h"

namespace qv {

namespace {

constexpr DWORD kChunk = 1 << 20;

[[noreturn]] void CannotCreate(const std::string& path) {
    throw AppError(FormatMessage1(kCannotCreateFile, path));
}

// Creates a new, empty temporary file beside the target: "<target>.~<process>-<n>.tmp".
HANDLE CreateTemporaryBeside(const std::string& target, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".~%lx-%x.tmp", GetCurrentProcessId(), counter++);
        temporary = target + suffix;
        HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD part = bytes.size() < kChunk ? static_cast<DWORD>(bytes.size()) : kChunk;
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), part, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A read-only file is not replaced (Windows refuses to move over one; Wine would
// do it), nor is a folder.
bool TargetRefusesReplacement(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (TargetRefusesReplacement(path)) CannotCreate(path);
    std::string temporary;
    FileHandle file(CreateTemporaryBeside(path, temporary));
    if (!file.IsValid()) CannotCreate(path);
    const bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
    const bool closed = file.Close();
    if (!written || !closed ||
        !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temporary.c_str());
        CannotCreate(path);
    }
}

}  // namespace qv
