#include "settings/DrivePlaceholder.h"

#include "core/Text.h"
#include "settings/SettingsTable.h"

namespace qv::settings {

bool IsPlaceholderForm(std::string_view folder) { return StartsWith(folder, kDrivePlaceholder); }

std::string ToPlaceholderForm(std::string_view folder) {
    std::string stored(kDrivePlaceholder);
    if (folder.size() > 2) stored += folder.substr(2);
    return stored;
}

std::string ResolvePlaceholder(const std::string& text, std::string_view currentDirectory) {
    std::string drive;
    if (!currentDirectory.empty()) drive += currentDirectory.front();
    drive += ':';
    return ReplaceAll(text, kDrivePlaceholder, drive);
}

std::optional<std::string> FolderToStoreAtClose(std::string_view folder) {
    if (IsPlaceholderForm(folder)) return std::nullopt;
    return ToPlaceholderForm(folder);
}

bool ApplyFirstRunRule(std::string& folder, std::string_view currentDirectory) {
    if (folder != kFirstTime) return false;
    folder = ToPlaceholderForm(currentDirectory);
    return true;
}

}  // namespace qv::settings
