/*
 * Reads the process's current directory at any length: one call asks for the size needed, and a
 * second fills a buffer of that size.
 */
#include "settings/win32/CurrentDirectory.h"

#include <windows.h>

#include <vector>

namespace qv::settings {

std::string CurrentDirectory() {
    DWORD needed = GetCurrentDirectoryA(0, nullptr);
    if (needed == 0) return {};
    std::vector<char> buffer(needed + 1, '\0');
    DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0 || length >= buffer.size()) return {};
    return std::string(buffer.data(), length);
}

}  // namespace qv::settings
