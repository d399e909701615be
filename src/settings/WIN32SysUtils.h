#pragma once
// Finds the command that starts the user's default web browser. Read only: nothing is
// written or created, in the registry or on disk. The classes-root hive is read through
// the registry functions directly, not through the settings store (which works only on
// the current user's hive).
#include <windows.h>

#include <string>

namespace qv::settings {

// Text returned by FindAssociatedProgram when the shell names no program.
inline constexpr const char* kFileNotFound = "ERROR_FILE_NOT_FOUND";

// The text of a REG_SZ or REG_EXPAND_SZ value (up to its first zero, environment
// references left unexpanded); an empty value name reads the key's default value.
// Empty text for a missing key or value, a value without data, any other type and
// any read error. The key is opened for querying only and never created.
std::string ReadRegistryString(HKEY rootKey, const std::string& keyPath, const std::string& valueName);

// The open command of HTMLFILE, HTTP or HTTPS under HKEY_CLASSES_ROOT, the first that
// is not empty, exactly as the registry holds it (quotes, options and %1 left alone);
// else FindAssociatedProgram("help.html").
std::string LookupDefaultBrowser();

// The full path of the program that the shell associates with the file (which must
// lie in the current directory), else "ERROR_FILE_NOT_FOUND".
std::string FindAssociatedProgram(const std::string& fileName);

// The process's current directory; empty when it cannot be had or is longer than
// the 260 characters of a path.
std::string GetCurrentDirectoryText();

}  // namespace qv::settings
