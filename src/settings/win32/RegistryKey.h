#pragma once
// An open key below HKEY_CURRENT_USER, closed when the object goes, and the typed
// reads and writes the settings store builds on.
#include <windows.h>

#include <string>

namespace qv::settings {

class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Opens the key with full access, creating it and any missing key above it. A
    // leading "\" is ignored. Returns the platform's error code (ERROR_SUCCESS on success).
    LONG OpenOrCreate(const std::string& keyPath);
    bool IsOpen() const { return key_ != nullptr; }
    void Close();

    // A missing value or one without data reads as empty text. REG_SZ and REG_EXPAND_SZ
    // read up to the first zero, unexpanded; any other type with data throws
    // "Invalid data type for '%s'".
    std::string ReadText(const std::string& valueName) const;
    // The whole data of a REG_BINARY value or one of a type the store does not know;
    // empty for a missing value. Other types and data over 255 bytes throw
    // "Invalid data type for '%s'".
    std::string ReadShortBytes(const std::string& valueName) const;

    // Throw "Failed to set data for '%s'" when the platform refuses the write.
    void WriteText(const std::string& valueName, const std::string& text) const;
    void WriteBinary(const std::string& valueName, const std::string& bytes) const;

private:
    HKEY key_ = nullptr;
};

// The path as the registry functions take it: without one leading "\".
std::string KeyPathForApi(const std::string& keyPath);

inline constexpr const char* kInvalidDataType = "Invalid data type for '%s'";
inline constexpr const char* kFailedToSetData = "Failed to set data for '%s'";
inline constexpr const char* kFailedToCreateKey = "Failed to create key %s";
inline constexpr std::size_t kShortStringMax = 255;

}  // namespace qv::settings
