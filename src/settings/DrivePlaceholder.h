#pragma once
// Folder values are stored without their drive so that a settings set moves with the
// program to another drive: "C:\Tools" is stored as "%systemroot%\Tools" and loads on
// drive E as "E:\Tools". The marker is the program's own and is never expanded by the
// platform.
#include <optional>
#include <string>
#include <string_view>

namespace qv::settings {

inline constexpr std::string_view kDrivePlaceholder = "%systemroot%";

// True when the first 12 characters are exactly the marker (letter case counts).
bool IsPlaceholderForm(std::string_view folder);

// The marker followed by the folder from its third character on (its first two
// characters are taken to be the drive letter and colon).
std::string ToPlaceholderForm(std::string_view folder);

// Every exact-case marker replaced by the current directory's first character + ":".
std::string ResolvePlaceholder(const std::string& text, std::string_view currentDirectory);

// What the close stores for a folder: nothing when it is still in placeholder form,
// otherwise its placeholder form.
std::optional<std::string> FolderToStoreAtClose(std::string_view folder);

// First start: a folder that loaded as "First Time" becomes the current directory in
// placeholder form. Returns true when it changed (the caller then saves it at once).
bool ApplyFirstRunRule(std::string& folder, std::string_view currentDirectory);

}  // namespace qv::settings
