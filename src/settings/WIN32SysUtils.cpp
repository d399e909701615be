#include "settings/WIN32SysUtils.h"

#include <shellapi.h>

#include <vector>

namespace qv::settings {

namespace {

// The platform's path limit plus the terminating zero.
constexpr DWORD kPathBufferSize = MAX_PATH + 1;

// The places asked in turn, each key's default value; the trailing "\" is accepted
// by the registry functions.
constexpr const char* kBrowserCommandKeys[] = {
    "HTMLFILE\\Shell\\Open\\Command\\",
    "HTTP\\Shell\\Open\\Command\\",
    "HTTPS\\Shell\\Open\\Command\\",
};

constexpr const char* kAssociationProbeFile = "help.html";

class QueryKey {
public:
    QueryKey(HKEY root, const std::string& path) {
        if (RegOpenKeyExA(root, path.c_str(), 0, KEY_QUERY_VALUE, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~QueryKey() {
        if (key_) RegCloseKey(key_);
    }
    QueryKey(const QueryKey&) = delete;
    QueryKey& operator=(const QueryKey&) = delete;
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

std::string ReadRegistryString(HKEY rootKey, const std::string& keyPath, const std::string& valueName) {
    QueryKey key(rootKey, keyPath);
    if (!key.Get()) return {};
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
    if (size == 0) return {};
    // One spare zero: stored text need not end in one.
    std::vector<char> data(size + 1, '\0');
    DWORD read = size;
    if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &read) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return std::string(data.data());
}

std::string LookupDefaultBrowser() {
    for (const char* keyPath : kBrowserCommandKeys) {
        std::string command = ReadRegistryString(HKEY_CLASSES_ROOT, keyPath, "");
        if (!command.empty()) return command;
    }
    return FindAssociatedProgram(kAssociationProbeFile);
}

std::string FindAssociatedProgram(const std::string& fileName) {
    const std::string directory = GetCurrentDirectoryText();
    char program[kPathBufferSize] = {};
    const auto result = reinterpret_cast<INT_PTR>(FindExecutableA(fileName.c_str(), directory.c_str(), program));
    if (result <= 32) return kFileNotFound;
    program[kPathBufferSize - 1] = '\0';
    return program;
}

std::string GetCurrentDirectoryText() {
    char buffer[kPathBufferSize] = {};
    const DWORD length = GetCurrentDirectoryA(kPathBufferSize, buffer);
    // A directory too long for the buffer is not copied: the result is then the size needed.
    if (length == 0 || length >= kPathBufferSize) return {};
    return std::string(buffer, length);
}

}  // namespace qv::settings
