/*
 * Implements the settings store's typed loads and saves, each opening its own RegistryKey for a
 * single read or write. Integers and booleans go through the text helpers, converted with
 * IntToStr/StrToInt and BoolToStr/StrToBool, so they fail to open a key the same way text values
 * do. An empty read yields the caller's default, whether the key failed to open or the stored text
 * is empty. Short strings are stored as binary and are length-checked before any key is opened.
 */
#include "settings/TvRegistryComponent.h"

#include "controls/Interaction.h"
#include "core/AppError.h"
#include "core/Conversions.h"
#include "settings/win32/RegistryKey.h"

namespace qv {

using settings::RegistryKey;

namespace {

// Opens the key for a save; on failure tells the user and returns false.
bool OpenForSave(RegistryKey& key, const std::string& keyPath) {
    // A missing key is created here, so a failure means the key could neither be opened nor
    // created; the box names the full path.
    if (key.OpenOrCreate(keyPath) == ERROR_SUCCESS) return true;
    ui::ShowInformation(KeyDoesNotExistText(keyPath));
    return false;
}

// Opens the key for a load; on failure shows "Error opening key" and returns false.
bool OpenForLoad(RegistryKey& key, const std::string& keyPath) {
    if (key.OpenOrCreate(keyPath) == ERROR_SUCCESS) return true;
    // Unlike a failed save, a failed load shows only the fixed text, without the key path.
    ui::ShowBox(ui::BoxKind::Plain, kErrorOpeningKey);
    return false;
}

// The stored text of a value, empty when the key cannot be opened.
std::string LoadText(const std::string& keyPath, const std::string& valueName) {
    RegistryKey key;
    // Returns empty rather than a default; each caller turns empty into its own default.
    if (!OpenForLoad(key, keyPath)) return {};
    return key.ReadText(valueName);
}

void SaveText(const std::string& keyPath, const std::string& valueName, const std::string& text) {
    RegistryKey key;
    if (OpenForSave(key, keyPath)) key.WriteText(valueName, text);
}

}  // namespace

std::string KeyDoesNotExistText(const std::string& keyPath) {
    return "The specified key does not exist: " + keyPath;
}

void TTvRegistry::SaveStringToRegistry(const std::string& keyPath, const std::string& valueName,
                                       const std::string& value) {
    SaveText(keyPath, valueName, value);
}

std::string TTvRegistry::LoadStringFromRegistry(const std::string& keyPath, const std::string& valueName,
                                                const std::string& defaultValue) {
    std::string text = LoadText(keyPath, valueName);
    // An empty stored text also gives the default, so saving "" and loading with default "x"
    // returns "x".
    return text.empty() ? defaultValue : text;
}

void TTvRegistry::SaveShortToRegistry(const std::string& keyPath, const std::string& valueName,
                                      const std::string& value) {
    // A value over the limit throws before any key is opened or created.
    if (value.size() > settings::kShortStringMax) throw AppError(FormatMessage1(kShortStringTooLong, valueName));
    RegistryKey key;
    if (OpenForSave(key, keyPath)) key.WriteBinary(valueName, value);
}

std::string TTvRegistry::LoadShortFromRegistry(const std::string& keyPath, const std::string& valueName,
                                               const std::string& defaultValue) {
    RegistryKey key;
    if (!OpenForLoad(key, keyPath)) return defaultValue;
    std::string bytes = key.ReadShortBytes(valueName);
    return bytes.empty() ? defaultValue : bytes;
}

void TTvRegistry::SaveIntegerToRegistry(const std::string& keyPath, const std::string& valueName,
                                        std::int32_t value) {
    SaveText(keyPath, valueName, IntToStr(value));
}

std::int32_t TTvRegistry::LoadIntegerFromRegistry(const std::string& keyPath, const std::string& valueName,
                                                  std::int32_t defaultValue) {
    std::string text = LoadText(keyPath, valueName);
    // StrToInt runs only on non-empty text, so non-numeric text throws its conversion error
    // instead of giving the default.
    return text.empty() ? defaultValue : StrToInt(text);
}

void TTvRegistry::SaveBooleanToRegistry(const std::string& keyPath, const std::string& valueName, bool value) {
    SaveText(keyPath, valueName, BoolToStr(value));
}

bool TTvRegistry::LoadBooleanFromRegistry(const std::string& keyPath, const std::string& valueName,
                                          bool defaultValue) {
    std::string text = LoadText(keyPath, valueName);
    return text.empty() ? defaultValue : StrToBool(text);
}

bool TTvRegistry::AddKeyToRegistry(const void*, const std::string& keyPath) {
    RegistryKey key;
    // Unlike the loads and saves, this failure throws instead of showing a box.
    if (key.OpenOrCreate(keyPath) != ERROR_SUCCESS)
        throw AppError(FormatMessage1(settings::kFailedToCreateKey, keyPath));
    return true;
}

}  // namespace qv
