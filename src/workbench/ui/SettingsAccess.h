#pragma once
// Loads and saves one row of the settings table through the settings store.
#include <string>

#include "settings/SettingsTable.h"
#include "settings/TvRegistryComponent.h"

namespace qv::ui {

inline std::string LoadText(const settings::Setting& s) {
    return TTvRegistry::LoadStringFromRegistry(s.KeyPath(), std::string(s.name), std::string(s.textDefault));
}
inline int LoadInteger(const settings::Setting& s) {
    return TTvRegistry::LoadIntegerFromRegistry(s.KeyPath(), std::string(s.name), s.integerDefault);
}
inline bool LoadBoolean(const settings::Setting& s) {
    return TTvRegistry::LoadBooleanFromRegistry(s.KeyPath(), std::string(s.name), s.BooleanDefault());
}
// `subKey` overrides the row's sub-key where a writer names the key its own way.
inline void SaveText(const settings::Setting& s, const std::string& value, std::string_view subKey = {}) {
    TTvRegistry::SaveStringToRegistry(subKey.empty() ? s.KeyPath() : settings::Key(subKey), std::string(s.name), value);
}
inline void SaveInteger(const settings::Setting& s, int value) {
    TTvRegistry::SaveIntegerToRegistry(s.KeyPath(), std::string(s.name), value);
}
inline void SaveBoolean(const settings::Setting& s, bool value) {
    TTvRegistry::SaveBooleanToRegistry(s.KeyPath(), std::string(s.name), value);
}

}  // namespace qv::ui
