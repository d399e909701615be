/*
 * Joins a sub-key onto the main window's or the dialog's base key, adding no separator between
 * them.
 */
#include "settings/SettingsTable.h"

namespace qv::settings {

std::string Key(std::string_view subKey) {
    std::string key(kBaseKey);
    key += subKey;
    return key;
}

std::string DialogKey(std::string_view subKey) {
    std::string key(kDialogBaseKey);
    key += subKey;
    return key;
}

}  // namespace qv::settings
