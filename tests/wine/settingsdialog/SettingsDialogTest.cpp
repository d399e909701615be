// The Settings dialog opened from the real main window: what it reads on opening, what
// OK stores, what it writes into the main window at once, its folder picker, several
// dialogs at once, and the main window's activation when the user leaves one.
#include "support/MainWindowFixture.h"
#include "support/LayoutChecks.h"

#include <functional>

#include "resources/ResourceIds.h"
#include "settings/FormOptionsDirectoryDialog.h"

namespace qvtest {
namespace {

using qv::settings::TFormOptionsDirectory;
namespace module = qv::settings::FormOptionsDirectoryDialog;
using qv::ui::Page;

// A missing key is ignored and a missing value makes the delete fail quietly, so a case can delete
// a setting that was never written.
void DeleteSetting(const std::string& subKey, const std::string& name) {
    HKEY key;
    std::string path = std::string(kSettingsKey) + "\\" + subKey;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, name.c_str());
    RegCloseKey(key);
}

// The folder picker as a user drives it: moves through `moves` (the dialog makes each
// folder the process's current folder and reports the move), then answers as scripted.
class FolderMovingInteraction : public qv::ui::Interaction {
public:
    // Installs itself in place of the scripted interaction for as long as it lives; the destructor
    // puts answers_ back, so this object must not outlive it.
    explicit FolderMovingInteraction(ScriptedInteraction& answers) : answers_(answers) {
        qv::ui::InstallInteraction(this);
    }
    ~FolderMovingInteraction() override { qv::ui::InstallInteraction(&answers_); }

    std::vector<std::string> moves;

    bool RunFileDialog(HWND owner, const qv::ui::FileDialogRequest& request, std::string& chosen) override {
        for (const std::string& folder : moves) {
            // Makes each folder current and then reports the move, as the dialog itself would. The
            // scripted answer comes only after all the moves.
            SetCurrentDirectoryA(folder.c_str());
            if (request.onFolderChange) request.onFolderChange();
        }
        return answers_.RunFileDialog(owner, request, chosen);
    }
    // The other dialogs go straight to the scripted interaction, so its records stay complete
    // while this object is installed.
    qv::ui::BoxAnswer ShowBox(HWND owner, const qv::ui::BoxRequest& request) override {
        return answers_.ShowBox(owner, request);
    }
    bool RunFontDialog(HWND owner, qv::ui::FontDialogRequest& request) override {
        return answers_.RunFontDialog(owner, request);
    }
    HDC RunPrintDialog(HWND owner) override { return answers_.RunPrintDialog(owner); }
    void RunPrintSetupDialog(HWND owner) override { answers_.RunPrintSetupDialog(owner); }

private:
    ScriptedInteraction& answers_;
};

class SettingsDialogTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ForgetEarlierDialogs();
        // Switched off again in TearDown only after the base TearDown has closed the main window
        // and its dialogs.
        ExpectDialogsOfThisThread(true);  // the Settings dialogs are ours
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        ExpectDialogsOfThisThread(false);
    }

    // The module's values as at the start of a program run.
    static void ForgetEarlierDialogs() {
        // The module keeps these values from one dialog to the next within a run, so each test and
        // each case starts them empty.
        for (std::string* value : {&module::initialFolder, &module::currentFolder, &module::applicationFolder,
                                   &module::userProgramFolder, &module::projectFolder})
            value->clear();
        module::startupPageChoice = false;
    }

    // Runs the Settings command and returns the dialog it opened.
    TFormOptionsDirectory& Open() {
        // Compared with the pointer held before the command, so a dialog that was already open
        // cannot pass as the new one.
        TFormOptionsDirectory* before = module::FormOptionsDirectory;
        Form().RunCommand(IDM_ActionSettings);
        PumpMessages();
        TFormOptionsDirectory* dialog = module::FormOptionsDirectory;
        EXPECT_NE(dialog, nullptr);
        EXPECT_NE(dialog, before);
        return *dialog;
    }

    void Leave(TFormOptionsDirectory& dialog, bool ok) {
        (ok ? dialog.ButtonOK : dialog.ButtonCancel).Click();
        PumpMessages();
    }

    // Drive takes the first two characters of the fixture folder, e.g. "C:" for "C:\work".
    // Placeholder puts %systemroot% in place of those two characters.
    std::string Drive() const { return Folder().substr(0, 2); }
    std::string Placeholder(const std::string& folder) const { return "%systemroot%" + folder.substr(2); }
};

// With no stored Quick Start value the dialog shows index 0 even though the main window's own flag
// is true, and OK then writes "0".
TEST_F(SettingsDialogTest, FirstDialogOfARunPreselectsNoWithoutAStoredChoiceAndOkStoresFalse) {
    Start();
    ASSERT_TRUE(Form().startupPageFlag);  // the main window's own default is true
    TFormOptionsDirectory& dialog = Open();
    HWND handle = dialog.Handle();
    EXPECT_TRUE(IsWindowVisible(handle));
    EXPECT_EQ(GetWindow(handle, GW_OWNER), Form().Handle());
    char caption[128] = {};
    GetWindowTextA(handle, caption, sizeof caption);
    EXPECT_STREQ(caption, "Quorvane Artificer Settings");
    EXPECT_EQ(dialog.RadioGroupQuickStart.ItemIndex(), 0);
    EXPECT_FALSE(dialog.RadioGroupBrowser.Visible());

    Leave(dialog, true);
    EXPECT_EQ(ReadSetting("Options", "Quick Start"), "0");
    // OK destroys the dialog window and clears the module's pointer.
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(module::FormOptionsDirectory, nullptr);
}

TEST_F(SettingsDialogTest, OpeningResolvesTheStoredFoldersWithTheirFallbacks) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> stored;  // nullptr value: not stored
        std::string app, user, project;                           // "D:" stands for the current drive
    };
    // Each case starts with InitialDir, CurrentDir, PathApp and PathProject stored and PathUser
    // deleted, then applies its own changes. A missing project folder falls back to the initial
    // folder and then to the current folder. A missing application folder falls back to the
    // current folder. Only the lower-case marker is replaced, every occurrence of it, and a drive
    // path stays unchanged.
    const std::vector<Case> cases = {
        {"as stored", {}, "D:\\App", "", "D:\\Proj"},
        {"no project folder: the initial folder", {{"PathProject", nullptr}}, "D:\\App", "", "D:\\Init"},
        {"no project or initial folder: the current folder",
         {{"PathProject", nullptr}, {"InitialDir", ""}}, "D:\\App", "", "D:\\Cur"},
        {"no application folder: the current folder", {{"PathApp", ""}}, "D:\\Cur", "", "D:\\Proj"},
        {"the marker in other letter case is no marker",
         {{"PathApp", ""}, {"CurrentDir", "%SYSTEMROOT%\\Cur"}}, "%SYSTEMROOT%\\Cur", "", "D:\\Proj"},
        {"every marker replaced", {{"PathUser", "%systemroot%\\A;%systemroot%\\B"}}, "D:\\App", "D:\\A;D:\\B",
         "D:\\Proj"},
        {"a drive letter stays", {{"PathProject", "G:\\X\\"}}, "D:\\App", "", "G:\\X\\"},
    };
    Start();
    // Replaces every "D:" so that the expected values hold on whatever drive the fixture folder is
    // on. Drive() is two characters as well, so resuming at at + 2 skips the text just put in.
    auto onDrive = [this](std::string folder) {
        for (std::size_t at = folder.find("D:"); at != std::string::npos; at = folder.find("D:", at + 2))
            folder.replace(at, 2, Drive());
        return folder;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetEarlierDialogs();
        WriteSetting("Path", "InitialDir", "%systemroot%\\Init");
        WriteSetting("Path", "CurrentDir", "%systemroot%\\Cur");
        WriteSetting("Path", "PathApp", "%systemroot%\\App");
        WriteSetting("Path", "PathProject", "%systemroot%\\Proj");
        DeleteSetting("Path", "PathUser");
        for (const auto& [name, value] : c.stored) {
            if (value) WriteSetting("Path", name, value);
            else DeleteSetting("Path", name);
        }
        // A value no case expects, so the check below proves the dialog wrote the project folder
        // on opening.
        Form().projectFolder = "untouched";
        TFormOptionsDirectory& dialog = Open();
        EXPECT_EQ(dialog.EditPathApp.Text(), onDrive(c.app));
        EXPECT_EQ(dialog.EditPathUserExe.Text(), onDrive(c.user));
        EXPECT_EQ(dialog.EditPathProject.Text(), onDrive(c.project));
        EXPECT_EQ(Form().projectFolder, onDrive(c.project));  // written at once, not at OK
        Leave(dialog, false);
    }
}

TEST_F(SettingsDialogTest, ValuesMissingFromTheRegistryKeepTheLastDialogsValues) {
    Start();
    WriteSetting("Path", "PathUser", "%systemroot%\\User");
    // The first dialog leaves its resolved user folder in the module. The second opening finds no
    // PathUser and keeps that folder.
    Leave(Open(), false);
    DeleteSetting("Path", "PathUser");
    TFormOptionsDirectory& dialog = Open();
    EXPECT_EQ(dialog.EditPathUserExe.Text(), Drive() + "\\User");
    Leave(dialog, false);
}

TEST_F(SettingsDialogTest, OkStoresEveryFolderWithoutItsDriveAndTheNextOpeningUsesTheCurrentDrive) {
    Start();
    TFormOptionsDirectory& dialog = Open();
    dialog.EditPathProject.SetText("D:\\Projects\\");
    EXPECT_EQ(Form().projectFolder, "D:\\Projects\\");
    Leave(dialog, true);

    // The drive of the typed folder is stored as the marker, although the drive typed was not the
    // current one.
    EXPECT_EQ(ReadSetting("Path", "PathProject"), "%systemroot%\\Projects\\");
    EXPECT_EQ(ReadSetting("Path", "PathUser"), "%systemroot%");  // never set
    for (const char* name : {"InitialDir", "CurrentDir", "PathApp"})
        EXPECT_EQ(ReadSetting("Path", name), Placeholder(Folder())) << name;
    // OK leaves the main window's own folders alone.
    EXPECT_EQ(Form().initialFolder, Folder());

    // The next opening resolves the markers to the current drive. The stored bare "%systemroot%"
    // becomes just the drive.
    TFormOptionsDirectory& next = Open();
    EXPECT_EQ(next.EditPathProject.Text(), Drive() + "\\Projects\\");
    EXPECT_EQ(next.EditPathUserExe.Text(), Drive());
    EXPECT_EQ(next.EditPathApp.Text(), Folder());
    Leave(next, false);
}

// Only a drive path is stored without its drive; a network path or a relative folder is
// stored as it is, so the next start and the next dialog get it back unchanged.
TEST_F(SettingsDialogTest, OkStoresFoldersWithoutADriveAsTheyAre) {
    const std::string network = "\\\\srv\\share\\projects", relative = "relative\\dir";
    Start();
    TFormOptionsDirectory& dialog = Open();
    dialog.EditPathProject.SetText(network);
    dialog.EditPathUserExe.SetText(relative);
    Leave(dialog, true);
    EXPECT_EQ(ReadSetting("Path", "PathProject"), network);
    EXPECT_EQ(ReadSetting("Path", "PathUser"), relative);
    EXPECT_EQ(ReadSetting("Path", "InitialDir"), Placeholder(Folder()));

    // The next start, without the first run's close in between.
    form_.reset();
    ForgetEarlierDialogs();
    Start();
    EXPECT_EQ(Form().projectFolder, network);
    TFormOptionsDirectory& next = Open();
    EXPECT_EQ(next.EditPathProject.Text(), network);
    EXPECT_EQ(next.EditPathUserExe.Text(), relative);
    Leave(next, true);
    // Closing the main window writes its folders again, and the network and relative paths still
    // stay as they are.
    CloseWindow();
    EXPECT_EQ(ReadSetting("Path", "PathProject"), network);
    EXPECT_EQ(ReadSetting("Path", "PathUser"), relative);
}

TEST_F(SettingsDialogTest, SetPathTakesTheLastFolderMovedToWhateverTheAnswer) {
    Start();
    const std::string first = folder_.File("first"), second = folder_.File("second");
    CreateDirectoryA(first.c_str(), nullptr);
    CreateDirectoryA(second.c_str(), nullptr);
    struct Case {
        const char* what;
        std::vector<std::string> moves;
        std::optional<std::string> answer;  // nullopt: cancelled
        std::string expected;
    };
    // Set Path takes the last folder the picker moved to, not the chosen file. With no move it
    // takes the module's current folder copy, which here is the fixture folder.
    const std::vector<Case> cases = {
        {"moved nowhere: the current folder copy", {}, std::nullopt, Folder()},
        {"moved twice, then cancelled", {first, second}, std::nullopt, second},
        {"moved, then a file elsewhere chosen", {first}, std::string("Z:\\Elsewhere\\file.txt"), first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetEarlierDialogs();
        // Each case starts in the fixture folder, because an earlier case moved the process's
        // current folder.
        SetCurrentDirectoryA(Folder().c_str());
        WriteSetting("Path", "PathProject", "%systemroot%\\Proj");
        TFormOptionsDirectory& dialog = Open();
        Boxes().Clear();
        // Created after Open and destroyed at the end of each case, so it is installed only while
        // Set Path runs.
        FolderMovingInteraction picker(Boxes());
        picker.moves = c.moves;
        if (c.answer) Boxes().AcceptFileDialog(*c.answer);
        else Boxes().CancelFileDialog();
        dialog.ButtonProjPath.Click();
        ASSERT_EQ(Boxes().FileDialogs().size(), 1u);
        // The picker starts in the project folder that was resolved from the stored marker on
        // opening.
        EXPECT_EQ(Boxes().FileDialogs()[0].initialDir, Drive() + "\\Proj");
        EXPECT_EQ(Boxes().FileDialogs()[0].filter, "");
        EXPECT_EQ(dialog.EditPathProject.Text(), c.expected);
        EXPECT_EQ(Form().projectFolder, c.expected);
        Leave(dialog, false);
    }
    // Restores the current folder, which the last case left at first.
    SetCurrentDirectoryA(Folder().c_str());
}

TEST_F(SettingsDialogTest, DoubleClickOnTheProjectFieldTakesTheChosenFilesFolder) {
    Start();
    TFormOptionsDirectory& dialog = Open();
    const std::string before = dialog.EditPathProject.Text();
    Boxes().CancelFileDialog();
    // A double click opens the picker in the current folder copy. Cancelling leaves the field as
    // it was; an accepted file sets the field to that file's folder, with a trailing backslash.
    SendMessageA(dialog.EditPathProject.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    ASSERT_EQ(Boxes().FileDialogs().size(), 1u);
    EXPECT_EQ(Boxes().FileDialogs()[0].initialDir, Folder());  // the current folder copy
    EXPECT_EQ(dialog.EditPathProject.Text(), before);

    Boxes().AcceptFileDialog("Q:\\Work\\Sub\\file.qvp");
    SendMessageA(dialog.EditPathProject.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_EQ(dialog.EditPathProject.Text(), "Q:\\Work\\Sub\\");
    EXPECT_EQ(Form().projectFolder, "Q:\\Work\\Sub\\");

    // The current folder copy followed: Set Path without moving now yields that folder.
    Boxes().CancelFileDialog();
    // The text typed in the field does not count: Set Path without moves takes the current folder
    // copy, which the accepted double click had set to the file's folder.
    dialog.EditPathProject.SetText("R:\\");
    dialog.ButtonProjPath.Click();
    EXPECT_EQ(dialog.EditPathProject.Text(), "Q:\\Work\\Sub\\");
    Leave(dialog, false);
}

// Cancel stores no setting. The main window, however, got the typed project folder at once and
// stores it, with the drive replaced by the marker, when it closes.
TEST_F(SettingsDialogTest, CancelStoresNothingButTheMainWindowKeepsAndLaterStoresTheNewFolder) {
    Start();
    const auto storedProject = ReadSetting("Path", "PathProject");
    TFormOptionsDirectory& dialog = Open();
    HWND handle = dialog.Handle();
    dialog.EditPathProject.SetText("E:\\New\\");
    dialog.RadioGroupQuickStart.SetItemIndex(1);
    Leave(dialog, false);

    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(ReadSetting("Path", "PathProject"), storedProject);
    // Cancel stores nothing at all, not even the values that OK writes as defaults.
    EXPECT_FALSE(ReadSetting("Path", "PathUser"));
    EXPECT_FALSE(ReadSetting("Options", "Quick Start"));
    EXPECT_EQ(Form().projectFolder, "E:\\New\\");
    CloseWindow();
    EXPECT_EQ(ReadSetting("Path", "PathProject"), "%systemroot%\\New\\");
}

// Both dialogs work on the module's shared values. The first OK turns the project folder into its
// marker form in place. The second OK stores the values as they now stand, so the marker is not
// converted a second time.
TEST_F(SettingsDialogTest, TwoDialogsAtOnceShareTheirValuesAndASecondOkDoesNotConvertTwice) {
    Start();
    TFormOptionsDirectory& first = Open();
    HWND firstHandle = first.Handle();
    TFormOptionsDirectory& second = Open();
    HWND secondHandle = second.Handle();
    ASSERT_NE(firstHandle, secondHandle);
    for (HWND handle : {firstHandle, secondHandle}) {
        EXPECT_TRUE(IsWindowVisible(handle));
        EXPECT_EQ(GetWindow(handle, GW_OWNER), Form().Handle());
    }

    first.EditPathProject.SetText("D:\\One\\");
    Leave(first, true);
    EXPECT_FALSE(IsWindow(firstHandle));
    EXPECT_TRUE(IsWindowVisible(secondHandle));
    // The module's pointer falls back to the dialog that is still open.
    EXPECT_EQ(module::FormOptionsDirectory, &second);
    EXPECT_EQ(ReadSetting("Path", "PathProject"), "%systemroot%\\One\\");

    // The second OK stores the shared values as they now stand, already without drive.
    Leave(second, true);
    EXPECT_EQ(ReadSetting("Path", "PathProject"), "%systemroot%\\One\\");
    EXPECT_EQ(ReadSetting("Path", "PathUser"), "%systemroot%");
    EXPECT_EQ(ReadSetting("Path", "InitialDir"), Placeholder(Folder()));

    TFormOptionsDirectory& third = Open();
    EXPECT_EQ(third.EditPathProject.Text(), Drive() + "\\One\\");
    HWND thirdHandle = third.Handle();
    // A dialog still open when the program ends goes with the main window.
    CloseWindow();
    EXPECT_FALSE(IsWindow(thirdHandle));
    EXPECT_EQ(module::FormOptionsDirectory, nullptr);
}

// The close box hides the dialog without firing OnOK or OnCancel and stores nothing. The dialog
// stays the module's current one until the main window closes it.
TEST_F(SettingsDialogTest, TheCloseBoxOnlyHidesTheDialog) {
    Start();
    TFormOptionsDirectory& dialog = Open();
    HWND handle = dialog.Handle();
    bool fired = false;
    dialog.OnOK = dialog.OnCancel = [&](TFormOptionsDirectory&) { fired = true; };
    dialog.EditPathProject.SetText("E:\\Hidden\\");
    SendMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpMessages();
    EXPECT_TRUE(IsWindow(handle));
    EXPECT_FALSE(IsWindowVisible(handle));
    EXPECT_FALSE(fired);
    EXPECT_EQ(module::FormOptionsDirectory, &dialog);
    EXPECT_FALSE(ReadSetting("Path", "PathUser"));
    EXPECT_FALSE(ReadSetting("Options", "Quick Start"));
    CloseWindow();
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(SettingsDialogTest, OkAndCancelFireTheirEventAfterHidingTheDialog) {
    Start();
    for (bool ok : {true, false}) {
        TFormOptionsDirectory& dialog = Open();
        std::vector<std::string> fired;
        auto record = [&fired](const char* which) {
            // Records which event fired and whether the dialog was still visible at that moment.
            return [&fired, which](TFormOptionsDirectory& sender) {
                fired.push_back(std::string(which) + (IsWindowVisible(sender.Handle()) ? " visible" : " hidden"));
            };
        };
        dialog.OnOK = record("OK");
        dialog.OnCancel = record("Cancel");
        Leave(dialog, ok);
        EXPECT_EQ(fired, std::vector<std::string>{ok ? "OK hidden" : "Cancel hidden"});
    }
}

TEST_F(SettingsDialogTest, LeavingTheDialogBringsUpTheMainWindowsStartPagesAgain) {
    const std::vector<std::pair<const char*, std::function<void(TFormOptionsDirectory&)>>> ways = {
        {"OK", [](TFormOptionsDirectory& d) { d.ButtonOK.Click(); }},
        {"Cancel", [](TFormOptionsDirectory& d) { d.ButtonCancel.Click(); }},
        {"close box", [](TFormOptionsDirectory& d) { SendMessageA(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Enter", [this](TFormOptionsDirectory&) { PressKey(VK_RETURN); }},
        {"Escape", [this](TFormOptionsDirectory&) { PressKey(VK_ESCAPE); }},
    };
    Start();
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        // Switches the main window to the Notes page first, so finding QuickStart afterwards shows
        // that leaving the dialog brought it up.
        Form().ActionNotesExecute();
        TFormOptionsDirectory& dialog = Open();
        // The key presses go to the active window, so the dialog must be active for Enter and
        // Escape to reach it.
        ASSERT_EQ(GetActiveWindow(), dialog.Handle());
        EXPECT_EQ(Form().ActivePage(), Page::Notes);
        HWND handle = dialog.Handle();
        leave(dialog);
        PumpMessages();
        EXPECT_FALSE(IsWindowVisible(handle));
        EXPECT_EQ(Form().ActivePage(), Page::QuickStart);
    }
}

TEST_F(SettingsDialogTest, TheStoredStartupChoiceIsPreselectedAndOkStoresWhatTheDialogShows) {
    WriteSetting("Options", "Quick Start", "-1");
    Start();
    TFormOptionsDirectory& dialog = Open();
    // A stored "-1" selects index 1, and OK writes the same text back.
    EXPECT_EQ(dialog.RadioGroupQuickStart.ItemIndex(), 1);
    Leave(dialog, true);
    EXPECT_EQ(ReadSetting("Options", "Quick Start"), "-1");

    // The Quick Start page's check box turns the page off; the dialog then shows "No" and
    // its OK keeps it off, although the last dialog chose "Yes".
    WriteSetting("Options", "Quick Start", "0");
    TFormOptionsDirectory& next = Open();
    EXPECT_EQ(next.RadioGroupQuickStart.ItemIndex(), 0);
    Leave(next, true);
    EXPECT_EQ(ReadSetting("Options", "Quick Start"), "0");

    TFormOptionsDirectory& chosen = Open();
    chosen.RadioGroupQuickStart.SetItemIndex(1);
    Leave(chosen, true);
    EXPECT_EQ(ReadSetting("Options", "Quick Start"), "-1");
}

TEST_F(SettingsDialogTest, OnlyAStoredHelpBrowserChoiceIsWrittenBackAndGivenToTheMainWindow) {
    struct Case {
        std::optional<std::string> stored;
        int shown;
        std::optional<std::string> storedAfter;
        int browserChoiceAfter;  // 42: left alone
    };
    // Only a stored "0" is passed to the main window's browserChoice. Other values stay stored
    // unchanged and leave browserChoice at 42. The dialog shows 1 for "1", "5" or no value, and -1
    // (nothing selected) for "-3".
    const Case cases[] = {
        {std::string("0"), 0, std::string("0"), 0},
        {std::string("1"), 1, std::string("1"), 42},
        {std::string("5"), 1, std::string("5"), 42},
        {std::string("-3"), -1, std::string("-3"), 42},
        {std::nullopt, 1, std::nullopt, 42},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        if (c.stored) WriteSetting("Options", "WebBrowser", *c.stored);
        else DeleteSetting("Options", "WebBrowser");
        Form().browserChoice = 42;
        TFormOptionsDirectory& dialog = Open();
        EXPECT_EQ(dialog.RadioGroupBrowser.ItemIndex(), c.shown);
        // Opening never writes a missing value back.
        EXPECT_EQ(ReadSetting("Options", "WebBrowser"), c.storedAfter);
        EXPECT_EQ(Form().browserChoice, c.browserChoiceAfter);
        Leave(dialog, false);
    }
}

TEST_F(SettingsDialogTest, TheShortcutOpensTheDialogInTheMainWindowsFont) {
    WriteSetting("Options\\Fonts", "FontName", "Arial");
    WriteSetting("Options\\Fonts", "FontSize", "11");
    Start();
    // The shortcut opens the dialog directly, not through Open(), so the module's pointer is read
    // here instead.
    PressKey('S', true, true);
    TFormOptionsDirectory* dialog = module::FormOptionsDirectory;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->EditPathProject.CurrentFont(), Form().windowFont);
    EXPECT_EQ(dialog->RadioGroupQuickStart.CurrentFont(), Form().windowFont);
    EXPECT_EQ(dialog->ButtonOK.CurrentFont().name, "Arial");
    EXPECT_TRUE(dialog->LabelSettingsTitle.CurrentFont().bold);
    Leave(*dialog, false);
}


// The dialog is laid out for the window's font as the main window's pages are: it keeps
// its 544 by 404 pixels, centred, while its contents fit, and grows where they do not,
// staying on the work area. Every text shows whole and no control covers another.
TEST_F(SettingsDialogTest, EveryTextIsWholeAndNothingOverlapsInTheWindowsFont) {
    // Only the 8-point fonts must keep the designed 544 by 404 pixels; the 12- and 16-point fonts
    // must make the dialog grow.
    const StoredFont fonts[] = {{8}, {8, true, true}, {12}, {12, true, true}, {16}, {16, true, true}};
    for (const StoredFont& font : fonts) {
        SCOPED_TRACE(Describe(font));
        // Each font starts from an empty settings key, so nothing stored in the previous round
        // carries over.
        DeleteSettings();
        StoreFont(font);
        Start();
        TFormOptionsDirectory& dialog = Open();
        HWND handle = dialog.Handle();
        // Paints the dialog and all its children at once, so that the drawing checks below see
        // finished output.
        RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpMessages();

        RECT work{};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        const RECT bounds = ScreenRect(handle, false);
        const LONG width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        if (font.points == 8) {
            EXPECT_EQ(width, 544);
            EXPECT_EQ(height, 404);
        } else {
            EXPECT_GE(width, 544);
            EXPECT_GE(height, 404);
            EXPECT_GT(width * height, 544 * 404);  // the design is too small for these fonts
        }
        EXPECT_TRUE(Inside(bounds, work));
        // Compares the sums of opposite edges with those of the work area, so a centred dialog
        // passes within one pixel of rounding.
        EXPECT_NEAR(bounds.left + bounds.right, work.left + work.right, 1);
        EXPECT_NEAR(bounds.top + bounds.bottom, work.top + work.bottom, 1);

        ExpectEveryControlWhole(handle);
        ExpectNoOverlap(handle);
        for (HWND child = GetWindow(handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (IsWindowVisible(child)) ExpectWholeInk(child);
        }
        // The bold title stands across the top, above every other control.
        const RECT title = qv::ui::PlaceIn(dialog.LabelSettingsTitle.Handle(), handle);
        for (HWND child = GetWindow(handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (IsWindowVisible(child) && child != dialog.LabelSettingsTitle.Handle()) {
                EXPECT_LE(title.bottom, qv::ui::PlaceIn(child, handle).top) << NameOf(child);
            }
        }
        // The hidden fields, their buttons and the browser choice stay hidden.
        for (const qv::ui::Control* hidden : {static_cast<const qv::ui::Control*>(&dialog.EditPathUserExe),
                                              static_cast<const qv::ui::Control*>(&dialog.EditPathApp),
                                              static_cast<const qv::ui::Control*>(&dialog.ButtonUserPath),
                                              static_cast<const qv::ui::Control*>(&dialog.ButtonAppPath),
                                              static_cast<const qv::ui::Control*>(&dialog.RadioGroupBrowser)})
            EXPECT_FALSE(hidden->Visible()) << NameOf(hidden->Handle());
        Leave(dialog, false);
        // Destroys the main window, so that the next round's Start reads the newly stored font.
        form_.reset();
    }
}

}  // namespace
}  // namespace qvtest
