#pragma once
// A private key below HKCU\Software\QvTests for one test, deleted with everything
// below it when the test ends, and raw access to the values the store wrote.
#include <windows.h>

#include <string>

namespace qvtest {

class TestRegistryKey {
public:
    TestRegistryKey();  // a fresh, not yet existing key path
    ~TestRegistryKey();
    TestRegistryKey(const TestRegistryKey&) = delete;
    TestRegistryKey& operator=(const TestRegistryKey&) = delete;

    // The key path below HKEY_CURRENT_USER, without a trailing "\".
    const std::string& Path() const { return path_; }
    std::string Sub(const std::string& subKey) const { return path_ + "\\" + subKey; }

private:
    std::string path_;
};

struct RawValue {
    bool exists = false;
    DWORD type = REG_NONE;
    std::string data;  // the stored bytes, with any terminating zero
};

bool KeyExists(const std::string& path);
// Number of values and sub-keys of an existing key.
DWORD ValueCount(const std::string& path);
DWORD SubKeyCount(const std::string& path);
RawValue ReadRaw(const std::string& path, const std::string& name);
void WriteRaw(const std::string& path, const std::string& name, DWORD type, const std::string& data);
// REG_SZ data as the platform stores it: the text and one terminating zero.
std::string SzData(const std::string& text);

}  // namespace qvtest
