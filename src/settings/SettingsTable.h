#pragma once
// The one list of every value the program keeps in the registry: where it lies below
// the settings base key, its kind and its default. Callers name a value through the
// constants below instead of repeating its key and name.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::settings {

// The settings base key below HKEY_CURRENT_USER, as the main window names it, and as
// the Settings dialog names it (with a leading "\"; both reach the same key).
inline constexpr std::string_view kBaseKey = "Software\\Tervan Software\\Quorvane\\";
inline constexpr std::string_view kDialogBaseKey = "\\Software\\Tervan Software\\Quorvane\\";

// Sub-keys, appended directly to a base key. "Options" and "Options\" (likewise "Path"
// and "Path\") reach the same key.
inline constexpr std::string_view kOptions = "Options";
inline constexpr std::string_view kOptionsSlash = "Options\\";
inline constexpr std::string_view kPath = "Path";
inline constexpr std::string_view kPathSlash = "Path\\";
inline constexpr std::string_view kFonts = "Options\\Fonts";
inline constexpr std::string_view kWindows = "Options\\Windows";

// Base key + sub-key, the full key path the store operations take.
std::string Key(std::string_view subKey);        // main window's form
std::string DialogKey(std::string_view subKey);  // Settings dialog's form

enum class SettingKind { Text, Integer, Boolean };

struct Setting {
    std::string_view subKey;  // as the main window passes it when reading
    std::string_view name;    // value name
    SettingKind kind;
    std::string_view textDefault;  // Text values
    std::int32_t integerDefault;   // Integer values; Boolean values: 1 true, 0 false
    bool readOnLoad;               // false: written but never read back

    std::string KeyPath() const { return Key(subKey); }
    bool BooleanDefault() const { return integerDefault != 0; }
};

constexpr Setting TextSetting(std::string_view subKey, std::string_view name, std::string_view def) {
    return Setting{subKey, name, SettingKind::Text, def, 0, true};
}
constexpr Setting IntegerSetting(std::string_view subKey, std::string_view name, std::int32_t def) {
    return Setting{subKey, name, SettingKind::Integer, {}, def, true};
}
constexpr Setting BooleanSetting(std::string_view subKey, std::string_view name, bool def) {
    return Setting{subKey, name, SettingKind::Boolean, {}, def ? 1 : 0, true};
}
constexpr Setting WriteOnlyIntegerSetting(std::string_view subKey, std::string_view name) {
    return Setting{subKey, name, SettingKind::Integer, {}, 0, false};
}

// The load default of the four main-window folders; replaced by the first-run rule.
inline constexpr std::string_view kFirstTime = "First Time";

// Options. "WebBrowser": 0 = help browser program first, other = default web browser.
// "Language": index of the sample-code language.
inline constexpr Setting kQuickStart = BooleanSetting(kOptionsSlash, "Quick Start", true);
inline constexpr Setting kWebBrowser = IntegerSetting(kOptions, "WebBrowser", 1);
inline constexpr Setting kLanguage = IntegerSetting(kOptionsSlash, "Language", 8);

// Folders, stored in placeholder form. The Settings dialog reads them with its own
// defaults (its last values); "PathUser" belongs to the dialog alone.
inline constexpr Setting kPathApp = TextSetting(kPathSlash, "PathApp", kFirstTime);
inline constexpr Setting kInitialDir = TextSetting(kPath, "InitialDir", kFirstTime);
inline constexpr Setting kCurrentDir = TextSetting(kPath, "CurrentDir", kFirstTime);
inline constexpr Setting kPathProject = TextSetting(kPath, "PathProject", kFirstTime);
inline constexpr Setting kPathUser = TextSetting(kPath, "PathUser", "");

// The main window's font. An empty name keeps the design font.
inline constexpr Setting kFontSize = IntegerSetting(kFonts, "FontSize", 8);
inline constexpr Setting kFontName = TextSetting(kFonts, "FontName", "");
inline constexpr Setting kFontStyleBold = BooleanSetting(kFonts, "FontStyleBold", false);
inline constexpr Setting kFontStyleItalic = BooleanSetting(kFonts, "FontStyleItalic", false);
inline constexpr Setting kFontStyleUnderline = BooleanSetting(kFonts, "FontStyleUnderline", false);
inline constexpr Setting kFontStyleStrikeout = BooleanSetting(kFonts, "FontStyleStrikeout", false);

// The main window's placement. "WindowState": "Normal", "Minimized" or "Maximized".
inline constexpr std::string_view kStateNormal = "Normal";
inline constexpr std::string_view kStateMinimized = "Minimized";
inline constexpr std::string_view kStateMaximized = "Maximized";
inline constexpr Setting kWindowState = TextSetting(kWindows, "WindowState", kStateNormal);
inline constexpr Setting kTop = IntegerSetting(kWindows, "Top", 60);
inline constexpr Setting kLeft = IntegerSetting(kWindows, "Left", 124);
inline constexpr Setting kWidth = IntegerSetting(kWindows, "Width", 750);
inline constexpr Setting kHeight = IntegerSetting(kWindows, "Height", 612);
inline constexpr Setting kClientWidth = IntegerSetting(kWindows, "ClientWidth", 742);
inline constexpr Setting kClientHeight = IntegerSetting(kWindows, "ClientHeight", 566);
inline constexpr Setting kPanelTabSheetHeight = WriteOnlyIntegerSetting(kWindows, "PanelTabSheetHeight");
inline constexpr Setting kPanelTabSheetWidth = WriteOnlyIntegerSetting(kWindows, "PanelTabSheetWidth");

// Every value, once.
inline constexpr std::array kAllSettings = {
    kQuickStart, kWebBrowser, kLanguage,
    kPathApp, kInitialDir, kCurrentDir, kPathProject, kPathUser,
    kFontSize, kFontName, kFontStyleBold, kFontStyleItalic, kFontStyleUnderline, kFontStyleStrikeout,
    kWindowState, kTop, kLeft, kWidth, kHeight, kClientWidth, kClientHeight,
    kPanelTabSheetHeight, kPanelTabSheetWidth,
};

// Groups in the order the main window reads or writes them.
inline constexpr std::array kFoldersLoadOrder = {kPathApp, kInitialDir, kCurrentDir, kPathProject};
inline constexpr std::array kFoldersSaveOrder = {kCurrentDir, kInitialDir, kPathApp, kPathProject};
inline constexpr std::array kFontStyles = {kFontStyleBold, kFontStyleItalic, kFontStyleUnderline,
                                           kFontStyleStrikeout};
inline constexpr std::array kPlacementLoadOrder = {kTop, kLeft, kWidth, kHeight, kClientWidth, kClientHeight};
inline constexpr std::array kPlacementSaveOrder = {kTop,         kLeft,         kWidth,
                                                   kHeight,      kClientWidth,  kClientHeight,
                                                   kPanelTabSheetHeight, kPanelTabSheetWidth};

}  // namespace qv::settings
