// Pages: the View actions and their keys, check marks, focus, the memo pages.
#include "support/MainWindowFixture.h"

#include <commctrl.h>

#include "core/Text.h"
#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::Page;

// Quick Start is turned off before Start, because it is read only at start-up, so every test here
// begins on the Lock page.
class PagesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSetting("Options", "Quick Start", "0");
        Start();
    }
    // ViewItemChecked adds 0 or 1 for each of the six View items, so a result of 1 means exactly
    // one item carries a check mark.
    int CheckedViewItems() {
        int checked = 0;
        for (int id : kViewItems) checked += ViewItemChecked(id);
        return checked;
    }
    static constexpr int kViewItems[] = {IDM_ActionPageLock, IDM_ActionMessages, IDM_ActionLockBatchFile,
                                         IDM_ActionTools,    IDM_ActionQuickStart, IDM_ActionPageNotes};
};

// Each key moves on from the page the previous case left up. The cases end on 'L', which brings
// the Lock page back.
TEST_F(PagesTest, EachViewKeyShowsItsPageChecksItsItemAndFocusesItsField) {
    auto& f = Form();
    struct Case { UINT key; Page page; int item; qv::ui::Control* focus; };
    const Case cases[] = {
        {'M', Page::Messages, IDM_ActionMessages, &f.MemoMessages},
        {'A', Page::LockBatchFile, IDM_ActionLockBatchFile, &f.MemoLockBatchFile},
        {'T', Page::Tools, IDM_ActionTools, &f.ButtonToolsTestLock},
        {'Q', Page::QuickStart, IDM_ActionQuickStart, &f.EditQuickStartCallingProgram},
        {'N', Page::Notes, IDM_ActionPageNotes, &f.MemoNotes},
        {'L', Page::Lock, IDM_ActionPageLock, &f.EditLockCallingProgram},
    };
    for (const Case& c : cases) {
        PressKey(c.key, true, true);
        EXPECT_EQ(f.ActivePage(), c.page) << static_cast<char>(c.key);
        EXPECT_TRUE(ViewItemChecked(c.item)) << static_cast<char>(c.key);
        EXPECT_EQ(CheckedViewItems(), 1);
        EXPECT_TRUE(c.focus->Focused()) << static_cast<char>(c.key);
    }
}

// TabCtrl_SetCurSel sends no TCN_SELCHANGE, so the notification is sent to the tab control's
// parent by hand. Picking index 5 and then 0 ends on Lock, with one check mark.
TEST_F(PagesTest, PickingATabMovesTheCheckMarkButNotTheFocus) {
    auto& f = Form();
    HWND tabs = f.PageControl1.Handle();
    for (int index : {5, 0}) {
        TabCtrl_SetCurSel(tabs, index);
        // The header holds the tab control's handle, its id and the notification code.
        NMHDR header{tabs, static_cast<UINT_PTR>(IDC_PageControl1), static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageA(GetParent(tabs), WM_NOTIFY, IDC_PageControl1, reinterpret_cast<LPARAM>(&header));
    }
    EXPECT_EQ(f.ActivePage(), Page::Lock);
    EXPECT_TRUE(ViewItemChecked(IDM_ActionPageLock));
    EXPECT_EQ(CheckedViewItems(), 1);
}

// All controls get the 12-point window font first, so the 8 points that the Quick Start field
// keeps come from the page, not from the font in use before.
TEST_F(PagesTest, TheQuickStartPageKeepsEightPointsWhateverTheWindowFont) {
    auto& f = Form();
    f.windowFont.size = 12;
    for (qv::ui::Control* control : f.AllControls()) control->ApplyWindowFont(f.windowFont);
    f.ActionQuickStartExecute();
    EXPECT_EQ(f.EditQuickStartCallingProgram.CurrentFont().size, 8);
    EXPECT_EQ(f.EditLockCallingProgram.CurrentFont().size, 12);
}

TEST_F(PagesTest, ClearEmptiesTheMemoWithoutAQuestion) {
    auto& f = Form();
    f.MemoMessages.AppendLine("one");
    f.ButtonMessagesClear.Click();
    EXPECT_EQ(f.MemoMessages.Text(), "");
    EXPECT_EQ(f.StatusBar1.SimpleText(), "");
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// Each save proposes its own file name and opens in the folder left by the save before it. The
// save then makes the target folder current, with a trailing backslash. "first\r\nsecond" is
// written as "first\r\nsecond\r\n", text that already ends in CRLF gets no second one, and an
// empty memo writes an empty file.
TEST_F(PagesTest, SaveWritesEachLineWithCrLfAndMovesTheCurrentFolder) {
    auto& f = Form();
    TempDir target;
    struct Case { qv::ui::Memo* memo; qv::ui::Button* save; const char* proposed; const char* text; const char* bytes; };
    const Case cases[] = {
        {&f.MemoMessages, &f.ButtonMessagesSave, "QuorvaneMessages.txt", "first\r\nsecond", "first\r\nsecond\r\n"},
        {&f.MemoLockBatchFile, &f.ButtonLockBatchFileSave, "TVQVLOCK.BAT", "@ECHO OFF\r\n", "@ECHO OFF\r\n"},
        {&f.MemoNotes, &f.ButtonNotesSave, "ArtificerNotes.txt", "", ""},
    };
    for (const Case& c : cases) {
        // The folder is read again for each case, since the previous save moved it.
        std::string before = f.currentFolder;
        c.memo->SetText(c.text);
        std::string file = target.File(c.proposed);
        Boxes().AcceptFileDialog(file);
        c.save->Click();
        const auto& request = Boxes().FileDialogs().back();
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.fileName, c.proposed);
        EXPECT_EQ(request.initialDir, before);
        EXPECT_EQ(ReadWholeFile(file), c.bytes) << c.proposed;
        EXPECT_EQ(f.currentFolder, target.Path() + "\\");
        EXPECT_EQ(f.StatusBar1.SimpleText(), "");
    }
}

// After the cancel, no notes file exists under its proposed name in the unchanged folder.
TEST_F(PagesTest, CancellingSaveWritesNothingAndKeepsTheFolder) {
    auto& f = Form();
    std::string before = f.currentFolder;
    Boxes().CancelFileDialog();
    f.ButtonNotesSave.Click();
    EXPECT_EQ(f.currentFolder, before);
    EXPECT_EQ(f.StatusBar1.SimpleText(), "");
    EXPECT_EQ(GetFileAttributesA((before + "\\ArtificerNotes.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Each line is 1000 characters plus CRLF, so 100 lines make 100 × 1002 = 100200 characters, well
// past 32K.
TEST_F(PagesTest, MemosHoldMoreThanTheEditControlsDefaultLimit) {
    auto& f = Form();
    std::string line(1000, 'x');
    for (int i = 0; i < 100; ++i) f.MemoNotes.AppendLine(line);
    EXPECT_EQ(f.MemoNotes.LineCount(), 100);
    EXPECT_EQ(f.MemoNotes.Text().size(), 100u * 1002u);
    // Typing (a replacement of the selection) is not held to 32K either.
    SendMessageA(f.MemoNotes.Handle(), EM_SETSEL, -1, -1);
    // A wParam of TRUE lets the replacement be undone.
    SendMessageA(f.MemoNotes.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("tail"));
    EXPECT_TRUE(qv::StartsWith(f.MemoNotes.Text().substr(100u * 1002u), "tail"));
}

// "typed" has no break, so it gets one before "next". AppendLine("") adds a lone CRLF, and the
// text has three lines, not four.
TEST_F(PagesTest, AppendLineAddsABreakOnlyWhenTheTextLacksOne) {
    auto& f = Form();
    f.MemoNotes.SetText("typed");
    f.MemoNotes.AppendLine("next");
    f.MemoNotes.AppendLine("");
    EXPECT_EQ(f.MemoNotes.Text(), "typed\r\nnext\r\n\r\n");
    EXPECT_EQ(f.MemoNotes.LineCount(), 3);
}

// The box takes the focus to another window and gives it back. Only the activation, which moves
// the focus to the Lock page's first field, counts as an exit. Focusing the same field again does
// not count, and moving it to the product name counts the second exit.
TEST_F(PagesTest, ExitHandlersRunWhenTheFocusMovesWithinTheWindowOnly) {
    auto& f = Form();
    int exits = 0;
    f.EditLockTitle.OnExit = [&] { ++exits; };
    FocusOn(f.EditLockTitle);
    Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
    qv::ui::ShowInformation("a box takes the focus away and gives it back");
    EXPECT_EQ(exits, 1);  // the activation brought up the Lock page's first field
    FocusOn(f.EditLockTitle);
    FocusOn(f.EditLockProductName);
    EXPECT_EQ(exits, 2);
}

}  // namespace
}  // namespace qvtest
