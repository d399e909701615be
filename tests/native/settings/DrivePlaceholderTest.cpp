/*
 * Tests the settings helpers that store a folder with its drive letter replaced by the
 * %systemroot% marker and put the current drive back on load. StoredFolderForm makes the stored
 * text, and ResolvePlaceholder expands the marker with the drive of a given current directory.
 * IsPlaceholderForm and FolderToStoreAtClose decide what is written at close, and
 * ApplyFirstRunRule turns the "First Time" default into the stored form of the start folder.
 * Several tests chain storing and resolving to show that a saved folder follows the drive of the
 * next start.
 */
#include "settings/DrivePlaceholder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace qv::settings;

// Only a drive path has a drive to leave out; any other folder is stored as it is, so
// that it loads again as it was.
TEST(DrivePlaceholder, OnlyADrivePathIsStoredWithThePlaceholder) {
    // Input folder, expected stored text, and what that stored text resolves to when the current
    // directory is E:\Other.
    struct Case { const char* folder; const char* stored; const char* loadedOnDriveE; };
    // A drive is one ASCII letter of either case followed by a colon; whatever follows the colon
    // is kept, so D:relative keeps "relative". UNC, relative and rooted paths, a digit, or no
    // letter leave the text as it is. An empty folder stores as the bare marker and loads as "E:".
    const Case cases[] = {
        {"C:\\Tools\\Kit\\Projects", "%systemroot%\\Tools\\Kit\\Projects", "E:\\Tools\\Kit\\Projects"},
        {"G:\\X", "%systemroot%\\X", "E:\\X"},
        {"z:\\lower", "%systemroot%\\lower", "E:\\lower"},
        {"D:", "%systemroot%", "E:"},
        {"D:relative", "%systemroot%relative", "E:relative"},
        {"\\\\srv\\share\\projects", "\\\\srv\\share\\projects", "\\\\srv\\share\\projects"},
        {"relative\\dir", "relative\\dir", "relative\\dir"},
        {"\\rooted\\no drive", "\\rooted\\no drive", "\\rooted\\no drive"},
        {"1:\\X", "1:\\X", "1:\\X"},
        {":\\X", ":\\X", ":\\X"},
        {"\xC4:\\X", "\xC4:\\X", "\xC4:\\X"},  // a letter of the code page, not of A to Z
        {"X", "X", "X"},
        {"", "%systemroot%", "E:"},
        // Already stored (another Settings dialog's OK): stays as it is.
        {"%systemroot%\\X", "%systemroot%\\X", "E:\\X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredFolderForm(c.folder), c.stored) << c.folder;
        // Only the drive part of the current directory is used: E:\Other gives E:, so
        // %systemroot%\X loads as E:\X.
        EXPECT_EQ(ResolvePlaceholder(StoredFolderForm(c.folder), "E:\\Other"), c.loadedOnDriveE) << c.folder;
    }
}

TEST(DrivePlaceholder, ResolveReplacesEveryExactCaseMarkerWithTheCurrentDrive) {
    struct Case { const char* text; const char* current; const char* loaded; };
    // The marker matches only in exact lowercase. Every occurrence is replaced, even in mid-text,
    // so x%systemroot%y gives xC:y. Text without the marker, such as G:\X, passes through
    // unchanged.
    const Case cases[] = {
        {"%systemroot%\\Tools\\Kit\\Projects", "E:\\Other", "E:\\Tools\\Kit\\Projects"},
        {"%systemroot%\\X", "f:\\", "f:\\X"},
        {"G:\\X", "F:\\", "G:\\X"},
        {"%systemroot%\\a;%systemroot%\\b", "D:\\Work", "D:\\a;D:\\b"},
        {"%SystemRoot%\\X", "D:\\Work", "%SystemRoot%\\X"},
        {"%systemroot%", "C:\\Kit", "C:"},
        {"x%systemroot%y", "C:\\Kit", "xC:y"},
        {"", "C:\\Kit", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePlaceholder(c.text, c.current), c.loaded) << c.text;
}

// Only the exact lowercase marker at position 0 counts; a different case, a missing closing %, a
// marker later in the text, or empty text does not.
TEST(DrivePlaceholder, PlaceholderFormIsTheExactMarkerAtTheStart) {
    EXPECT_TRUE(IsPlaceholderForm("%systemroot%"));
    EXPECT_TRUE(IsPlaceholderForm("%systemroot%\\X"));
    EXPECT_FALSE(IsPlaceholderForm("%SYSTEMROOT%\\X"));
    EXPECT_FALSE(IsPlaceholderForm("%systemroot"));
    EXPECT_FALSE(IsPlaceholderForm("C:\\%systemroot%"));
    EXPECT_FALSE(IsPlaceholderForm(""));
}

// nullopt means nothing is written, because the folder is already in placeholder form; every other
// folder goes through StoredFolderForm, so empty becomes the bare marker.
TEST(DrivePlaceholder, CloseStoresEachFolderInItsStoredFormAndSkipsPlaceholderOnes) {
    EXPECT_EQ(FolderToStoreAtClose("G:\\X"), std::optional<std::string>("%systemroot%\\X"));
    EXPECT_EQ(FolderToStoreAtClose("\\\\srv\\share"), std::optional<std::string>("\\\\srv\\share"));
    EXPECT_EQ(FolderToStoreAtClose("relative\\dir"), std::optional<std::string>("relative\\dir"));
    EXPECT_EQ(FolderToStoreAtClose(""), std::optional<std::string>("%systemroot%"));
    EXPECT_EQ(FolderToStoreAtClose("%systemroot%\\X"), std::nullopt);
}

TEST(DrivePlaceholder, StoredFolderMovesToTheDriveOfTheNextStart) {
    std::string stored = StoredFolderForm("C:\\Tools\\Kit\\Projects");
    EXPECT_EQ(ResolvePlaceholder(stored, "E:\\Somewhere"), "E:\\Tools\\Kit\\Projects");
}

// Only the exact text "First Time" is replaced; the case and a trailing blank both matter. D:\Work
// becomes %systemroot%\Work, which resolves back to D:\Work. Any other text returns false and is
// left untouched.
TEST(FirstRunRule, OnlyTheFirstTimeTextBecomesTheCurrentDirectory) {
    std::string folder = "First Time";
    EXPECT_TRUE(ApplyFirstRunRule(folder, "D:\\Work"));
    EXPECT_EQ(folder, "%systemroot%\\Work");
    EXPECT_EQ(ResolvePlaceholder(folder, "D:\\Work"), "D:\\Work");

    for (const char* other : {"first time", "First Time ", "", "C:\\Kit", "%systemroot%\\Kit"}) {
        std::string unchanged = other;
        EXPECT_FALSE(ApplyFirstRunRule(unchanged, "D:\\Work")) << other;
        EXPECT_EQ(unchanged, other);
    }
}

// A network start folder has no drive letter, so it is stored whole and resolves to itself.
TEST(FirstRunRule, StartedFromANetworkFolderKeepsItWhole) {
    std::string folder = "First Time";
    ASSERT_TRUE(ApplyFirstRunRule(folder, "\\\\srv\\share\\kit"));
    EXPECT_EQ(folder, "\\\\srv\\share\\kit");
    EXPECT_EQ(ResolvePlaceholder(folder, "\\\\srv\\share\\kit"), "\\\\srv\\share\\kit");
}

TEST(FirstRunRule, StartedFromARootFolder) {
    std::string folder = "First Time";
    ASSERT_TRUE(ApplyFirstRunRule(folder, "C:\\"));
    EXPECT_EQ(folder, "%systemroot%\\");
    EXPECT_EQ(ResolvePlaceholder(folder, "C:\\"), "C:\\");
}

}  // namespace
