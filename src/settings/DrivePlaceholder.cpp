/*
 * Converts folders between drive-letter form and the stored form, which begins with
 * kDrivePlaceholder instead of a drive letter and colon. ResolvePlaceholder puts the current
 * directory's drive back in its place.
 */
#include "settings/DrivePlaceholder.h"

#include "core/Text.h"
#include "settings/SettingsTable.h"

namespace qv::settings {

bool IsPlaceholderForm(std::string_view folder) { return StartsWith(folder, kDrivePlaceholder); }

bool IsDrivePath(std::string_view folder) {
    if (folder.size() < 2 || folder[1] != ':') return false;
    const char letter = folder[0];
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

std::string StoredFolderForm(std::string_view folder) {
    // A folder with no drive-letter prefix, such as a relative one, is stored as given. An empty
    // folder becomes the placeholder alone.
    if (!folder.empty() && !IsDrivePath(folder)) return std::string(folder);
    std::string stored(kDrivePlaceholder);
    if (!folder.empty()) stored += folder.substr(2);
    return stored;
}

std::string ResolvePlaceholder(const std::string& text, std::string_view currentDirectory) {
    std::string drive;
    // The current directory's first character is taken as the drive, so "X:\Apps" stored and then
    // resolved under "C:\Work" gives "C:\Apps". An empty directory leaves just ":".
    if (!currentDirectory.empty()) drive += currentDirectory.front();
    drive += ':';
    return ReplaceAll(text, kDrivePlaceholder, drive);
}

std::optional<std::string> FolderToStoreAtClose(std::string_view folder) {
    // A folder still in placeholder form returns nothing, so it is not stored again.
    if (IsPlaceholderForm(folder)) return std::nullopt;
    return StoredFolderForm(folder);
}

bool ApplyFirstRunRule(std::string& folder, std::string_view currentDirectory) {
    // Only the exact kFirstTime value triggers the rule; the current directory is then stored in
    // placeholder form and true is returned.
    if (folder != kFirstTime) return false;
    folder = StoredFolderForm(currentDirectory);
    return true;
}

}  // namespace qv::settings
