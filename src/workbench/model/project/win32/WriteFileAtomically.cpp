#include <windows.h>

#include <algorithm>
#include <atomic>

#include "core/AppError.h"
#include "workbench/model/project/win32/FileAccess.h"
#include "workbench/model/project/win32/FileHandle.h"

namespace qv {

namespace {

constexpr DWORD kChunk = 1 << 20;

[[noreturn]] void CannotCreate(const std::string& path) {
    throw AppError(FormatMessage1(kCannotCreateFile, path));
}

// The longest path that the ANSI file functions take.
constexpr std::size_t kLongestPath = MAX_PATH - 1;

// A name of `length` characters (1 to 12) for the temporary file: "~" and base-36
// digits of `number`, with ".tmp" when there is room.
std::string TemporaryName(std::size_t length, unsigned long number) {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::string extension = length >= 9 ? ".tmp" : "";
    std::string name(length - extension.size(), '~');
    for (std::size_t i = name.size(); i-- > (name.size() > 1 ? 1 : 0);) {
        name[i] = kDigits[number % 36];
        number /= 36;
    }
    return name + extension;
}

// Creates a new, empty temporary file in the target's folder. Its path is never longer
// than the target's, nor longer than the ANSI functions take, so wherever the target
// can be created the temporary file can be too; its name is short.
HANDLE CreateTemporaryBeside(const std::string& target, std::string& temporary) {
    static std::atomic<unsigned long> counter{0};
    const std::size_t nameStart = target.find_last_of("\\/:") + 1;  // 0 when the target has no folder
    const std::string folder = target.substr(0, nameStart);
    const std::size_t targetNameLength = target.size() - nameStart;
    const std::size_t room = target.size() <= kLongestPath ? kLongestPath - folder.size() : targetNameLength;
    const std::size_t length = std::min<std::size_t>(room, 12);
    if (length == 0) return INVALID_HANDLE_VALUE;
    const unsigned long seed = GetCurrentProcessId() * 7919ul + GetTickCount();
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + TemporaryName(length, seed + counter++);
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
