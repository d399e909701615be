/*
 * Compares the settings table kAllSettings, entry by entry, with a hand-written list of key path,
 * value name, kind and load default. It then checks that no value appears twice, the form of the
 * dialog key strings, and the named groups that set the order in which values are read and
 * written. Defaults are compared as text through DefaultText, so all three kinds fit one column.
 */
#include "settings/SettingsTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using namespace qv::settings;

// The whole list as it must be: key path, value name, kind and load default (stored
// form for integers and booleans; "-" for a value that is never read).
struct Expected {
    // Compared exactly, so a trailing backslash matters: some rows end with one and some do not.
    const char* key;
    const char* name;
    SettingKind kind;
    // Booleans appear in their stored form, "-1" for true and "0" for false; integers appear as
    // decimal text.
    const char* def;
};

// Rows are matched to kAllSettings by index, so a new setting needs its row at the same position.
// The two panel values are never read on load, so their default is "-".
const Expected kExpected[] = {
    {"Software\\Tervan Software\\Quorvane\\Options\\", "Quick Start", SettingKind::Boolean, "-1"},
    {"Software\\Tervan Software\\Quorvane\\Options", "WebBrowser", SettingKind::Integer, "1"},
    {"Software\\Tervan Software\\Quorvane\\Options\\", "Language", SettingKind::Integer, "8"},
    {"Software\\Tervan Software\\Quorvane\\Path\\", "PathApp", SettingKind::Text, "First Time"},
    {"Software\\Tervan Software\\Quorvane\\Path", "InitialDir", SettingKind::Text, "First Time"},
    {"Software\\Tervan Software\\Quorvane\\Path", "CurrentDir", SettingKind::Text, "First Time"},
    {"Software\\Tervan Software\\Quorvane\\Path", "PathProject", SettingKind::Text, "First Time"},
    {"Software\\Tervan Software\\Quorvane\\Path", "PathUser", SettingKind::Text, ""},
    {"Software\\Tervan Software\\Quorvane\\Options\\Fonts", "FontSize", SettingKind::Integer, "8"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Fonts", "FontName", SettingKind::Text, ""},
    {"Software\\Tervan Software\\Quorvane\\Options\\Fonts", "FontStyleBold", SettingKind::Boolean, "0"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Fonts", "FontStyleItalic", SettingKind::Boolean, "0"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Fonts", "FontStyleUnderline", SettingKind::Boolean, "0"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Fonts", "FontStyleStrikeout", SettingKind::Boolean, "0"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "WindowState", SettingKind::Text, "Normal"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "Top", SettingKind::Integer, "60"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "Left", SettingKind::Integer, "124"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "Width", SettingKind::Integer, "750"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "Height", SettingKind::Integer, "612"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "ClientWidth", SettingKind::Integer, "742"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "ClientHeight", SettingKind::Integer, "566"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "PanelTabSheetHeight", SettingKind::Integer, "-"},
    {"Software\\Tervan Software\\Quorvane\\Options\\Windows", "PanelTabSheetWidth", SettingKind::Integer, "-"},
};

// Entries not read on load give "-" whatever their kind; otherwise the text default, the integer
// in decimal, or the boolean as "-1" or "0". "?" is reached only if kind holds none of the three
// enumerators.
std::string DefaultText(const Setting& s) {
    if (!s.readOnLoad) return "-";
    switch (s.kind) {
        case SettingKind::Text: return std::string(s.textDefault);
        case SettingKind::Integer: return std::to_string(s.integerDefault);
        case SettingKind::Boolean: return s.BooleanDefault() ? "-1" : "0";
    }
    return "?";
}

TEST(SettingsTable, HoldsEveryValueWithItsKeyKindAndDefault) {
    // The sizes are checked first, so the index loop cannot run past either array.
    ASSERT_EQ(std::size(kAllSettings), std::size(kExpected));
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
        const Setting& s = kAllSettings[i];
        const Expected& e = kExpected[i];
        EXPECT_EQ(s.KeyPath(), e.key) << e.name;
        EXPECT_EQ(s.name, e.name);
        EXPECT_EQ(s.kind, e.kind) << e.name;
        EXPECT_EQ(DefaultText(s), e.def) << e.name;
    }
}

TEST(SettingsTable, NoValueIsListedTwice) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const Setting& s : kAllSettings) {
        std::string key = s.KeyPath();
        if (!key.empty() && key.back() == '\\') key.pop_back();  // "Path\" and "Path" are one key
        // emplace reports false when the key and name pair was already seen.
        EXPECT_TRUE(seen.emplace(key, std::string(s.name)).second) << s.name;
    }
}

// DialogKey gives the base key with a leading backslash and no trailing one, while Key returns the
// path as listed, trailing backslash kept.
TEST(SettingsTable, DialogKeysNameTheBaseKeyWithALeadingBackslash) {
    EXPECT_EQ(DialogKey(kPath), "\\Software\\Tervan Software\\Quorvane\\Path");
    EXPECT_EQ(DialogKey(kOptions), "\\Software\\Tervan Software\\Quorvane\\Options");
    EXPECT_EQ(Key(kOptionsSlash), "Software\\Tervan Software\\Quorvane\\Options\\");
}

TEST(SettingsTable, GroupsFollowTheOrderOfReadingAndWriting) {
    // Joins the names with a comma after each, so the whole order is compared as one string and an
    // empty group gives "".
    auto names = [](const auto& group) {
        std::string joined;
        for (const Setting& s : group) joined += std::string(s.name) + ",";
        return joined;
    };
    EXPECT_EQ(names(kFoldersLoadOrder), "PathApp,InitialDir,CurrentDir,PathProject,");
    // Folders are saved in a different order from loading, with CurrentDir first. The placement
    // save order adds the two panel values that loading never reads.
    EXPECT_EQ(names(kFoldersSaveOrder), "CurrentDir,InitialDir,PathApp,PathProject,");
    EXPECT_EQ(names(kFontStyles), "FontStyleBold,FontStyleItalic,FontStyleUnderline,FontStyleStrikeout,");
    EXPECT_EQ(names(kPlacementLoadOrder), "Top,Left,Width,Height,ClientWidth,ClientHeight,");
    EXPECT_EQ(names(kPlacementSaveOrder),
              "Top,Left,Width,Height,ClientWidth,ClientHeight,PanelTabSheetHeight,PanelTabSheetWidth,");
}

}  // namespace
