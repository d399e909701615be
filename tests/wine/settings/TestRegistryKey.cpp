/*
 * Gives each test its own key path below HKEY_CURRENT_USER and reads and writes raw registry
 * values there without going through the settings store. The path is made unique from the process
 * id, the tick count and a counter, and the destructor deletes the whole tree. KeyExists,
 * ValueCount, SubKeyCount and ReadRaw open the key read-only through a scoped handle that closes
 * itself. WriteRaw creates the key path when needed before it writes.
 */
#include "TestRegistryKey.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace qvtest {

namespace {
// Raised for every key, so two keys made by one process within the same tick still get different
// paths.
std::atomic<int> g_serial{0};

struct OpenKey {
    HKEY key = nullptr;
    // On a failed open, key stays null; callers test key for null instead of checking the return
    // code.
    explicit OpenKey(const std::string& path) { RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key); }
    ~OpenKey() {
        if (key) RegCloseKey(key);
    }
};
}  // namespace

TestRegistryKey::TestRegistryKey()
    : path_("Software\\QvTests\\Settings-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(GetTickCount()) + "-" + std::to_string(++g_serial)) {
    // A leftover key with this exact path would break every test that expects its key to start out
    // missing and empty.
    EXPECT_FALSE(KeyExists(path_));
}

TestRegistryKey::~TestRegistryKey() { RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str()); }  // the key itself too

bool KeyExists(const std::string& path) { return OpenKey(path).key != nullptr; }

// On a missing key the query fails and values stays 0, so a zero count alone does not prove that
// the key exists.
DWORD ValueCount(const std::string& path) {
    OpenKey k(path);
    DWORD values = 0;
    RegQueryInfoKeyA(k.key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    return values;
}

DWORD SubKeyCount(const std::string& path) {
    OpenKey k(path);
    DWORD subKeys = 0;
    RegQueryInfoKeyA(k.key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    return subKeys;
}

RawValue ReadRaw(const std::string& path, const std::string& name) {
    RawValue raw;
    OpenKey k(path);
    if (!k.key) return raw;
    DWORD size = 0;
    // This first query passes a null buffer and learns only the type and the size; a missing value
    // returns here with exists still false.
    if (RegQueryValueExA(k.key, name.c_str(), nullptr, &raw.type, nullptr, &size) != ERROR_SUCCESS) return raw;
    // One spare byte keeps the buffer non-empty, so a zero-length value still gets a real pointer.
    std::vector<char> data(size + 1);
    RegQueryValueExA(k.key, name.c_str(), nullptr, &raw.type, reinterpret_cast<BYTE*>(data.data()), &size);
    raw.exists = true;
    // The second query rewrites size, so the copy holds exactly the bytes returned, terminating
    // zeros included.
    raw.data.assign(data.data(), size);
    return raw;
}

void WriteRaw(const std::string& path, const std::string& name, DWORD type, const std::string& data) {
    HKEY key = nullptr;
    // On failure ASSERT_EQ returns from this void function, so no write is tried on a null key.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    LONG result = RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    // The key is closed before the check, so a refused write still releases the handle.
    ASSERT_EQ(result, ERROR_SUCCESS);
}

// The zero is built with std::string(1, '\0') because appending a "\0" literal would add nothing;
// SzData("") is a single zero byte.
std::string SzData(const std::string& text) { return text + std::string(1, '\0'); }

}  // namespace qvtest
