#pragma once
// TTvRegistry: the settings store. Typed values below HKEY_CURRENT_USER, addressed by a
// key path and a value name. Every operation is complete in itself (open the key,
// creating it if missing; one read or write; close) and touches no instance data, so
// the operations may be called on any instance or through a null pointer.
//
// Stored forms: text as REG_SZ; integers and booleans as decimal text in REG_SZ
// (booleans "-1" and "0"); short strings (0..255 bytes) as REG_BINARY of exactly
// their bytes.
//
// A key that cannot be opened: a save shows an information box and writes nothing;
// a load shows the plain box "Error opening key" and returns its default.
// Errors (AppError): "Invalid data type for '%s'", "Failed to set data for '%s'",
// the integer and boolean conversion errors, "Failed to create key %s".
#include <cstdint>
#include <string>

namespace qv {

class TTvRegistry {
public:
    static void SaveStringToRegistry(const std::string& keyPath, const std::string& valueName,
                                     const std::string& value);
    static std::string LoadStringFromRegistry(const std::string& keyPath, const std::string& valueName,
                                              const std::string& defaultValue);
    // Throws AppError when the string is longer than 255 bytes.
    static void SaveShortToRegistry(const std::string& keyPath, const std::string& valueName,
                                    const std::string& value);
    static std::string LoadShortFromRegistry(const std::string& keyPath, const std::string& valueName,
                                             const std::string& defaultValue);
    static void SaveIntegerToRegistry(const std::string& keyPath, const std::string& valueName,
                                      std::int32_t value);
    static std::int32_t LoadIntegerFromRegistry(const std::string& keyPath, const std::string& valueName,
                                                std::int32_t defaultValue);
    static void SaveBooleanToRegistry(const std::string& keyPath, const std::string& valueName, bool value);
    static bool LoadBooleanFromRegistry(const std::string& keyPath, const std::string& valueName,
                                        bool defaultValue);
    // Creates the key (and any missing key above it) and closes it again. The first
    // argument is not used. Returns true; throws "Failed to create key %s" on failure.
    static bool AddKeyToRegistry(const void* unused, const std::string& keyPath);
};

// Text of the information box shown when a save cannot open its key.
std::string KeyDoesNotExistText(const std::string& keyPath);
inline constexpr const char* kErrorOpeningKey = "Error opening key";
inline constexpr const char* kShortStringTooLong = "String too long to be stored as a short string for '%s'";

}  // namespace qv
