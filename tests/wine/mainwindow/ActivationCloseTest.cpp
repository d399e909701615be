// Activation after the program's own windows, and the close road.
#include "support/MainWindowFixture.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::Page;

// The program's own box is answered in advance; closing it activates the main window again, which
// brings up Quick Start even though Notes was the page in front.
TEST_F(MainWindowTest, ReturningFromTheProgramsOwnBoxBringsUpTheStartPagesAgain) {
    Start();
    Form().ActionNotesExecute();
    ASSERT_EQ(Form().ActivePage(), Page::Notes);
    Boxes().AnswerBox(BoxAnswer::Ok);
    qv::ui::ShowInformation("a box of the program");
    EXPECT_EQ(Form().ActivePage(), Page::QuickStart);

    WriteSetting("Options", "Quick Start", "0");  // read only at the next start
    // The setting written just above is read only at start-up, so this second box still returns to
    // Quick Start, the page rule chosen when Start ran.
    Form().ActionNotesExecute();
    Boxes().AnswerBox(BoxAnswer::Ok);
    qv::ui::ShowInformation("another box");
    EXPECT_EQ(Form().ActivePage(), Page::QuickStart);
}

// A file dialog, unlike the program's own box, does not send the window back to its start page, so
// Notes stays in front after the cancelled save, and exactly one file dialog was requested.
TEST_F(MainWindowTest, CommonDialogsDoNotCountAsTheProgramsOwnWindows) {
    WriteSetting("Options", "Quick Start", "0");
    Start();
    EXPECT_EQ(Form().ActivePage(), Page::Lock);
    EXPECT_TRUE(Form().EditLockCallingProgram.Focused());
    Form().ActionNotesExecute();
    // The cancel is queued before the click that opens the dialog.
    Boxes().CancelFileDialog();
    Form().ButtonNotesSave.Click();
    EXPECT_EQ(Form().ActivePage(), Page::Notes);
    EXPECT_EQ(Boxes().FileDialogs().size(), 1u);
}

TEST_F(MainWindowTest, ClosingWithoutACommandLineAsksNothingAndStoresPlacementAndFolders) {
    WriteSetting("Options", "Quick Start", "0");
    WriteSetting("Path", "PathApp", "Q:\\Apps");
    Start();
    // The bounds are taken before the close so that the stored Top and Width can be compared with
    // the window's last placement.
    RECT bounds;
    GetWindowRect(Form().Handle(), &bounds);
    CloseWindow();
    EXPECT_TRUE(Form().Closed());
    EXPECT_TRUE(Boxes().Boxes().empty());
    EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Normal");
    EXPECT_EQ(ReadSetting("Options\\Windows", "Top"), std::to_string(bounds.top));
    EXPECT_EQ(ReadSetting("Options\\Windows", "Width"), std::to_string(bounds.right - bounds.left));
    // For these values only their presence is checked, not their values.
    for (const char* name : {"PanelTabSheetHeight", "PanelTabSheetWidth", "ClientWidth", "ClientHeight"})
        EXPECT_TRUE(ReadSetting("Options\\Windows", name)) << name;
    // The first two characters of a stored folder, its drive, are replaced by the placeholder:
    // "Q:\Apps" is stored as "%systemroot%\Apps".
    EXPECT_EQ(ReadSetting("Path", "PathApp"), "%systemroot%\\Apps");
    EXPECT_EQ(ReadSetting("Path", "CurrentDir"), "%systemroot%" + Folder().substr(2));
}

// A generated command line makes the close ask one question; the queued No still lets the close
// finish and write the window state.
TEST_F(MainWindowTest, ClosingWithACommandLineAsksToSave) {
    WriteSetting("Options", "Quick Start", "0");
    Start();
    Form().EditGeneratedLockParameters.SetText("TVQVL.EXE /PAPP.EXE ");
    Boxes().AnswerBox(BoxAnswer::No);
    CloseWindow();
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].kind, qv::ui::BoxKind::Question);
    EXPECT_EQ(Boxes().Boxes()[0].text, "Do you want to save the current project before closing the application?");
    EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Normal");
}

// Closing while maximised keeps the stored Top of 77 and writes no Width.
TEST_F(MainWindowTest, ClosingWhileMaximisedKeepsTheStoredPlacement) {
    WriteSetting("Options\\Windows", "WindowState", "Maximized");
    WriteSetting("Options\\Windows", "Top", "77");
    Start();
    CloseWindow();
    EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Maximized");
    EXPECT_EQ(ReadSetting("Options\\Windows", "Top"), "77");
    EXPECT_FALSE(ReadSetting("Options\\Windows", "Width"));
}

// Messages are pumped after the click, before Closed is checked.
TEST_F(MainWindowTest, TheCloseButtonClosesAsTheCloseBoxDoes) {
    Start();
    Form().ButtonCancel.Click();
    PumpMessages();
    EXPECT_TRUE(Form().Closed());
    EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Normal");
}

}  // namespace
}  // namespace qvtest
