#include <windows.h>

#include <string>

#include "workbench/model/project/win32/FileAccess.h"

namespace qv {

namespace {

std::wstring Wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// Characters that the code page cannot hold become "?", which no file name may hold:
// a file function given the result then fails with its message.
std::string Ansi(const std::wstring& wide) {
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), text.data(),
                            length, nullptr, nullptr);
    return text;
}

}  // namespace

std::string FullFileName(const std::string& name) {
    // The wide function forms a full name of any length; the ANSI one stops at MAX_PATH.
    const std::wstring wide = Wide(name);
    if (wide.empty()) return name;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return name;
        if (length < full.size()) {
            full.resize(length);
            return Ansi(full);
        }
        full.resize(length);
    }
}

}  // namespace qv
