/*
 * Wraps one HKEY below HKEY_CURRENT_USER that OpenOrCreate opens and Close or the destructor
 * releases; every read and write acts on that handle, so OpenOrCreate must succeed before them.
 * Reads ask for the size first, then fetch into a buffer of that size. Type mismatches and refused
 * writes become an AppError with the value's name formatted into the message.
 */
#include "settings/win32/RegistryKey.h"

#include <vector>

#include "core/AppError.h"

namespace qv::settings {

namespace {

[[noreturn]] void ThrowInvalidDataType(const std::string& valueName) {
    throw AppError(FormatMessage1(kInvalidDataType, valueName));
}

bool IsKnownType(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_DWORD || type == REG_BINARY;
}

}  // namespace

// Only one leading backslash is dropped, so a path that starts with two keeps the second; an empty
// path stays empty.
std::string KeyPathForApi(const std::string& keyPath) {
    return !keyPath.empty() && keyPath.front() == '\\' ? keyPath.substr(1) : keyPath;
}

RegistryKey::~RegistryKey() { Close(); }

void RegistryKey::Close() {
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
}

LONG RegistryKey::OpenOrCreate(const std::string& keyPath) {
    // Closing first means a reopen does not leak the previous handle, and a failed open leaves the
    // object closed.
    Close();
    HKEY key = nullptr;
    LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, KeyPathForApi(keyPath).c_str(), 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (result == ERROR_SUCCESS) key_ = key;
    return result;
}

std::string RegistryKey::ReadText(const std::string& valueName) const {
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key_, valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0)
        return {};
    // The spare zero ends the text when the stored data lacks one.
    std::vector<char> data(size + 1, '\0');
    if (RegQueryValueExA(key_, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
        ERROR_SUCCESS)
        return {};
    // The type is checked only after non-empty data was read, so a missing or empty value of any
    // type reads as empty text.
    if (type != REG_SZ && type != REG_EXPAND_SZ) ThrowInvalidDataType(valueName);
    return std::string(data.data());  // up to the first zero
}

std::string RegistryKey::ReadShortBytes(const std::string& valueName) const {
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key_, valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
    // Types outside IsKnownType pass like REG_BINARY; a 300-byte binary value throws here, before
    // any data is read.
    if ((type != REG_BINARY && IsKnownType(type)) || size > kShortStringMax) ThrowInvalidDataType(valueName);
    std::string bytes(size, '\0');
    if (size == 0) return bytes;
    if (RegQueryValueExA(key_, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
        ERROR_SUCCESS)
        return {};
    // The second query may report fewer bytes than the first.
    bytes.resize(size);
    return bytes;
}

void RegistryKey::WriteText(const std::string& valueName, const std::string& text) const {
    // The length counts the terminating zero, so the registry stores it with the REG_SZ text.
    LONG result = RegSetValueExA(key_, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1));
    if (result != ERROR_SUCCESS) throw AppError(FormatMessage1(kFailedToSetData, valueName));
}

void RegistryKey::WriteBinary(const std::string& valueName, const std::string& bytes) const {
    LONG result = RegSetValueExA(key_, valueName.c_str(), 0, REG_BINARY,
                                 reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
    if (result != ERROR_SUCCESS) throw AppError(FormatMessage1(kFailedToSetData, valueName));
}

}  // namespace qv::settings
