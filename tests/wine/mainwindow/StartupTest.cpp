// Start-up of the main window: settings read with their defaults, the first-run rule,
// placement, fonts, command-line arguments.
#include "support/MainWindowFixture.h"

#include "resources/ResourceIds.h"
#include "workbench/ui/WindowPlacement.h"

namespace qvtest {
namespace {

using qv::ui::Page;

// With nothing stored, start writes each folder as the placeholder text followed by the test
// folder minus its first two characters, the drive and colon.
TEST_F(MainWindowTest, FirstStartWithAnEmptyRegistry) {
    Start();
    auto& form = Form();
    std::string expected = "%systemroot%" + Folder().substr(2);
    for (const char* name : {"PathApp", "InitialDir", "CurrentDir", "PathProject"})
        EXPECT_EQ(ReadSetting("Path", name), expected) << name;
    EXPECT_EQ(form.applicationFolder, Folder());
    EXPECT_EQ(form.projectFolder, Folder());
    // The language defaults to item 4, both as stored and as the checked radio item.
    EXPECT_EQ(ReadSetting("Options", "Language"), "4");
    EXPECT_EQ(form.RadioGroupToolsLanguage.ItemIndex(), 4);
    // Font, browser and window position values are not written at a first start.
    for (const char* name : {"FontSize", "FontName"}) EXPECT_FALSE(ReadSetting("Options\\Fonts", name)) << name;
    EXPECT_FALSE(ReadSetting("Options", "WebBrowser"));
    EXPECT_FALSE(ReadSetting("Options\\Windows", "Top"));
    EXPECT_EQ(form.StatusBar1.SimpleText(), "Ready");
    // The Lock page is brought up first, then the Quick Start page (the flag defaults to true).
    EXPECT_EQ(form.ActivePage(), Page::QuickStart);
    EXPECT_TRUE(form.EditQuickStartCallingProgram.Focused());
    EXPECT_TRUE(ViewItemChecked(IDM_ActionQuickStart));
    EXPECT_FALSE(ViewItemChecked(IDM_ActionPageLock));
    // A first start shows no box at all.
    EXPECT_TRUE(Boxes().Boxes().empty());
}

}  // namespace
}  // namespace qvtest

namespace qvtest {
namespace {

RECT WindowBounds(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    return bounds;
}

// The placeholder is replaced by the drive wherever it appears, so one at the end of the value
// resolves too. A folder on another drive is loaded as it stands.
TEST_F(MainWindowTest, StoredFoldersResolveTheDrivePlaceholderAndKeepOtherDrives) {
    WriteSetting("Path", "PathApp", "%systemroot%\\X%systemroot%");
    WriteSetting("Path", "InitialDir", "G:\\X");
    Start();
    // The drive is the first two characters of the test folder.
    std::string drive = Folder().substr(0, 2);
    EXPECT_EQ(Form().applicationFolder, drive + "\\X" + drive);
    EXPECT_EQ(Form().initialFolder, "G:\\X");
    // Only values still at "First Time" are written back at start.
    EXPECT_EQ(ReadSetting("Path", "InitialDir"), "G:\\X");
    CloseWindow();
    // At close, the drive is written back as the placeholder, even for the folder stored on G:.
    EXPECT_EQ(ReadSetting("Path", "InitialDir"), "%systemroot%\\X");
}

// A folder without a drive (a network path, a relative folder) has no drive to leave
// out: the close writes it back as it is and the next start loads it unchanged.
TEST_F(MainWindowTest, FoldersWithoutADriveAreStoredAtCloseAsTheyAre) {
    struct StoredFolder { const char* name; const char* value; };
    const StoredFolder stored[] = {
        {"PathProject", "\\\\srv\\share\\projects"},
        {"CurrentDir", "relative\\dir"},
        {"InitialDir", "\\rooted\\without drive"},
        {"PathApp", "Q:\\Apps"},
    };
    for (const StoredFolder& folder : stored) WriteSetting("Path", folder.name, folder.value);
    // The first start loads Q:\Apps as stored. Its close stores it with the placeholder, so the
    // second start resolves it to the test folder's drive. The other three values survive both
    // rounds unchanged.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Start();
        EXPECT_EQ(Form().projectFolder, "\\\\srv\\share\\projects");
        EXPECT_EQ(Form().currentFolder, "relative\\dir");
        EXPECT_EQ(Form().initialFolder, "\\rooted\\without drive");
        EXPECT_EQ(Form().applicationFolder, start == 1 ? "Q:\\Apps" : Folder().substr(0, 2) + "\\Apps");
        CloseWindow();
        EXPECT_EQ(ReadSetting("Path", "PathProject"), "\\\\srv\\share\\projects");
        EXPECT_EQ(ReadSetting("Path", "CurrentDir"), "relative\\dir");
        EXPECT_EQ(ReadSetting("Path", "InitialDir"), "\\rooted\\without drive");
        EXPECT_EQ(ReadSetting("Path", "PathApp"), "%systemroot%\\Apps");
        form_.reset();
    }
}

TEST_F(MainWindowTest, PlacementAppliesLoadedValuesWithinTheMinimumSize) {
    // Three cases: 100/50/700 is applied exactly; 60/300/700 must end horizontally centred; a
    // stored height of 500 with a client height of 100 must end 620 tall.
    struct Case { const char* top; const char* left; const char* height; bool centred; int expectHeight; };
    for (Case c : {Case{"100", "50", "700", false, 0}, Case{"60", "300", "700", true, 0},
                   Case{"100", "50", "500", false, 620}}) {
        DeleteSettings();
        WriteSetting("Options", "Quick Start", "0");
        WriteSetting("Options\\Windows", "WindowState", "Normal");
        WriteSetting("Options\\Windows", "Top", c.top);
        WriteSetting("Options\\Windows", "Left", c.left);
        WriteSetting("Options\\Windows", "Height", c.height);
        // The client height is 100 only in the case that checks the outer height; otherwise it is
        // 640, which must be kept.
        WriteSetting("Options\\Windows", "ClientHeight", c.expectHeight ? "100" : "640");
        Start();
        RECT bounds = WindowBounds(Form().Handle());
        RECT desktop;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
        if (c.centred) {
            // Compares midpoints with a tolerance of 1 for the halving.
            EXPECT_NEAR((bounds.left + bounds.right) / 2, (desktop.left + desktop.right) / 2, 1) << c.top;
        } else {
            EXPECT_EQ(bounds.left, atoi(c.left));
            EXPECT_EQ(bounds.top, atoi(c.top));
        }
        if (c.expectHeight) EXPECT_EQ(bounds.bottom - bounds.top, c.expectHeight);
        else EXPECT_EQ(qv::ui::WindowPlacement(Form().Handle()).ClientHeight(), 640);
        form_.reset();
    }
}

TEST_F(MainWindowTest, StoredMaximizedStateSkipsPlacementAndComesBackAfterABox) {
    WriteSetting("Options", "Quick Start", "0");
    WriteSetting("Options\\Windows", "WindowState", "Maximized");
    // Top holds text that is no number; no box appears, which shows a maximised start never reads
    // it.
    WriteSetting("Options\\Windows", "Top", "not a number");  // never read
    Start();
    EXPECT_TRUE(IsZoomed(Form().Handle()));
    EXPECT_TRUE(Boxes().Boxes().empty());
    // Restoring the window and then showing any box of the program brings it back maximised.
    ShowWindow(Form().Handle(), SW_RESTORE);
    Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
    qv::ui::ShowInformation("any box of the program");
    EXPECT_TRUE(IsZoomed(Form().Handle()));
}

TEST_F(MainWindowTest, LowerCaseNormalKeepsTheDesignPlacement) {
    // The state text keeps its lower case, and the invalid Top raises no box, so no placement is
    // read.
    WriteSetting("Options\\Windows", "WindowState", "normal");
    WriteSetting("Options\\Windows", "Top", "not a number");
    Start();
    EXPECT_EQ(Form().windowStateString, "normal");
    EXPECT_TRUE(Boxes().Boxes().empty());
    EXPECT_FALSE(IsZoomed(Form().Handle()));
}

TEST_F(MainWindowTest, FontSettingsBoldReplacesTheStyleOthersAdd) {
    // An empty font name falls back to "MS Sans Serif". A stored italic leaves bold off, and the
    // size of 10 reaches the controls.
    WriteSetting("Options\\Fonts", "FontName", "");
    WriteSetting("Options\\Fonts", "FontSize", "10");
    WriteSetting("Options\\Fonts", "FontStyleItalic", "-1");
    Start();
    const qv::ui::FontSpec& font = Form().windowFont;
    EXPECT_EQ(font.name, "MS Sans Serif");
    EXPECT_EQ(font.size, 10);
    EXPECT_TRUE(font.italic);
    EXPECT_FALSE(font.bold);
    EXPECT_EQ(Form().EditLockTitle.CurrentFont().size, 10);
    EXPECT_EQ(Form().MemoMessages.CurrentFont().size, 10);
    EXPECT_EQ(Form().LabelMessage.TextColor(), RGB(128, 0, 0));
}

TEST_F(MainWindowTest, AConversionErrorEndsCreationAndTheProgramGoesOn) {
    // "abc" is no integer: one error box is shown, the steps after the font are skipped, and the
    // window still opens.
    WriteSetting("Options\\Fonts", "FontSize", "abc");
    Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
    Start();
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].text, "'abc' is not a valid integer value.");
    EXPECT_EQ(Boxes().Boxes()[0].caption, "Quorvane Artificer");
    EXPECT_EQ(Boxes().Boxes()[0].kind, qv::ui::BoxKind::Error);
    // The steps after the font were skipped: no language stored, no "Ready", and the
    // window-state text kept its first value, so the window opens maximised.
    EXPECT_FALSE(ReadSetting("Options", "Language"));
    EXPECT_EQ(Form().StatusBar1.SimpleText(), "");
    EXPECT_TRUE(IsZoomed(Form().Handle()));
}

TEST_F(MainWindowTest, AValueOfTheWrongRegistryTypeIsReportedAndStartGoesOn) {
    // A number stored where text is read is reported in one box, and the window is still shown.
    WriteDwordSetting("Options\\Fonts", "FontSize", 10);
    Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
    Start();
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    // The default error box adds no full stop after a character that sorts before it.
    EXPECT_EQ(Boxes().Boxes()[0].text, "Invalid data type for 'FontSize'");
    EXPECT_TRUE(IsWindowVisible(Form().Handle()));
}

TEST_F(MainWindowTest, CommandLineArgumentsOtherThanProjectFilesAreRefused) {
    const std::string refusal = "ERROR: Invalid filetype for QuorvaneArtificer. Filetype must be QVP";
    struct Case { std::vector<std::string> arguments; int refusals; };
    // The cases show that any argument ending in qvp, in any letter case, is taken, even without a
    // dot; "y.txt" and "vp" are each refused once.
    for (const Case& c : {Case{{"x.qvp", "y.txt"}, 1}, Case{{"Mixed.QvP"}, 0}, Case{{"vp"}, 1},
                          Case{{"projectqvp"}, 0}}) {
        // Boxes are cleared for each case, and one OK answer is queued for each expected refusal.
        Boxes().Clear();
        for (int i = 0; i < c.refusals; ++i) Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
        Start(c.arguments);
        ASSERT_EQ(static_cast<int>(Boxes().Boxes().size()), c.refusals) << c.arguments.front();
        for (const ShownBox& box : Boxes().Boxes()) {
            EXPECT_EQ(box.text, refusal);
            EXPECT_EQ(box.kind, qv::ui::BoxKind::Information);
        }
        // No case leaves the loading flag set after start.
        EXPECT_FALSE(Form().loadingFlag);
        form_.reset();
    }
}

}  // namespace
}  // namespace qvtest
