#pragma once
// Folder values are stored without their drive so that a settings set moves with the
// program to another drive: "C:\Tools" is stored as "%systemroot%\Tools" and loads on
// drive E as "E:\Tools". The marker is the program's own and is never expanded by the
// platform. Only a drive path has a drive to leave out: a network path
// ("\\srv\share") or a relative folder is stored as it is. An empty folder, which has
// not been set, is stored as the marker alone and loads as the current drive.
#include <optional>
#include <string>
#include <string_view>

namespace qv::settings {

inline constexpr std::string_view kDrivePlaceholder = "%systemroot%";

// True when the first 12 characters are exactly the marker (letter case counts).
bool IsPlaceholderForm(std::string_view folder);

// True when the folder begins with a letter (A to Z, either case) and a colon.
bool IsDrivePath(std::string_view folder);

// The form in which a folder is stored: a drive path's letter and colon replaced by the
// marker, an empty folder the marker alone; any other folder unchanged.
std::string StoredFolderForm(std::string_view folder);

// Every exact-case marker replaced by the current directory's first character + ":".
std::string ResolvePlaceholder(const std::string& text, std::string_view currentDirectory);

// What the close stores for a folder: nothing when it is still in placeholder form,
// otherwise its stored form.
std::optional<std::string> FolderToStoreAtClose(std::string_view folder);

// First start: a folder that loaded as "First Time" becomes the current directory in its
// stored form. Returns true when it changed (the caller then saves it at once).
bool ApplyFirstRunRule(std::string& folder, std::string_view currentDirectory);

}  // namespace qv::settings
