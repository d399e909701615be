// The Edit menu's six actions: their targets on each page, their keys and their
// enabled states.
#include "support/MainWindowFixture.h"

#include <cstring>
#include <string>
#include <utility>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::Edit;
using qv::ui::Page;


void Select(Edit& edit, int from, int to) { SendMessageA(edit.Handle(), EM_SETSEL, from, to); }

std::pair<int, int> Selection(const Edit& edit) {
    DWORD start = 0, end = 0;
    SendMessageA(edit.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

class EditActionsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSetting("Options", "Quick Start", "0");
        Start();
    }

    // Opens the Edit menu as far as the window sees it, and gives its handle.
    HMENU OpenEditMenu() {
        HMENU edit = GetSubMenu(GetMenu(Form().Handle()), 1);
        SendMessageA(Form().Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit), MAKELPARAM(1, FALSE));
        return edit;
    }

    static bool ItemEnabled(HMENU menu, int id) {
        return (GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    }

    // Puts a text in a field and focuses it, on its page.
    void Prepare(Page page, Edit& field, const std::string& text) {
        Form().ShowPage(page);
        field.SetText(text);
        FocusOn(field);
        ASSERT_TRUE(field.Focused());
    }
};

struct FieldCase {
    const char* name;
    Page page;
    Edit qv::ui::TFormQuorvaneArtificer::*field;
};

using F = qv::ui::TFormQuorvaneArtificer;
const FieldCase kFields[] = {
    {"EditLockTitle", Page::Lock, &F::EditLockTitle},
    {"EditLockContactName", Page::Lock, &F::EditLockContactName},
    {"EditToolsFileName", Page::Tools, &F::EditToolsFileName},
    {"EditQuickStartCallingProgram", Page::QuickStart, &F::EditQuickStartCallingProgram},
    {"EditQuickStartURL", Page::QuickStart, &F::EditQuickStartURL},
};

TEST_F(EditActionsTest, DelErasesOnlyTheSelectionUndoablyAndWithoutOneIsTheFieldsOwnKey) {
    for (const FieldCase& c : kFields) {
        Edit& field = Form().*c.field;
        Prepare(c.page, field, "abc");
        // With no selection Del is the field's own key: it deletes the character after
        // the caret.
        Select(field, 1, 1);
        PressKey(VK_DELETE);
        EXPECT_EQ(field.Text(), "ac") << c.name;
        field.SetText("abc");
        Select(field, 1, 2);
        PressKey(VK_DELETE);
        EXPECT_EQ(field.Text(), "ac") << c.name;
        // The control's own undo brings the character back.
        PressKey('Z', true);
        EXPECT_EQ(field.Text(), "abc") << c.name;
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// A read-only field holds what the program made, and other commands take it up as it
// stands (the generated command line feeds the sample code, the test runs and the saved
// project). On every road Delete takes all of it, or with no selection nothing: never a
// part. Undo brings the whole text back, and the field stays read-only.
TEST_F(EditActionsTest, DeleteInAReadOnlyFieldTakesTheWholeTextOrNothingNeverAPart) {
    const struct {
        const char* name;
        Page page;
        Edit& (*field)(F&);
        const char* text;
    } fields[] = {
        {"EditGeneratedLockParameters", Page::Lock, [](F& f) -> Edit& { return f.EditGeneratedLockParameters; },
         "TVQVL.EXE /PAPP.EXE "},
        {"EditToolsCRC", Page::Tools, [](F& f) -> Edit& { return f.EditToolsCRC; }, "1A2B3C4D"},
        {"MemoToolsCode", Page::Tools, [](F& f) -> Edit& { return f.MemoToolsCode; }, "line one\r\nline two"},
    };
    constexpr int kEnd = -2;  // the text's length
    const struct {
        const char* name;
        int from, to;
    } selections[] = {
        {"no selection, caret at the start", 0, 0},
        {"no selection, caret inside", 3, 3},
        {"the first three characters", 0, 3},
        {"one character inside", 4, 5},
        {"the last character", kEnd - 1, kEnd},
        {"everything", 0, kEnd},
    };
    enum class Road { DelKey, EditMenu, Clear };
    const struct {
        const char* name;
        Road road;
        bool deletes;  // with a selection; without one no road deletes anything
    } roads[] = {
        {"Del", Road::DelKey, true},
        {"the Edit menu's Delete", Road::EditMenu, true},
        {"WM_CLEAR (the context menu's Delete)", Road::Clear, false},
    };
    for (const auto& c : fields) {
        Edit& field = c.field(Form());
        const int length = static_cast<int>(std::strlen(c.text));
        for (const auto& s : selections) {
            for (const auto& road : roads) {
                SCOPED_TRACE(std::string(c.name) + ", " + s.name + ", " + road.name);
                Prepare(c.page, field, c.text);
                const int from = s.from < 0 ? length + (s.from - kEnd) : s.from;
                const int to = s.to < 0 ? length + (s.to - kEnd) : s.to;
                Select(field, from, to);
                switch (road.road) {
                case Road::DelKey: PressKey(VK_DELETE); break;
                case Road::EditMenu: Form().RunCommand(IDM_EditDelete1); break;
                case Road::Clear: SendMessageA(field.Handle(), WM_CLEAR, 0, 0); break;
                }
                const bool deleted = road.deletes && to > from;
                EXPECT_EQ(field.Text(), deleted ? "" : c.text);
                EXPECT_TRUE(field.ReadOnly());
                if (!deleted) continue;
                PressKey('Z', true);
                EXPECT_EQ(field.Text(), c.text) << "Ctrl+Z did not bring the text back";
                EXPECT_TRUE(field.ReadOnly());
            }
        }
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(EditActionsTest, DeleteThroughTheMenuErasesOneCharacterOfALockFieldAndUndoBringsItBack) {
    auto& f = Form();
    Prepare(Page::Lock, f.EditLockCallingProgram, "KillerApp.exe");
    Select(f.EditLockCallingProgram, 6, 7);
    SendMessageA(f.Handle(), WM_COMMAND, MAKEWPARAM(IDM_EditDelete1, 0), 0);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "Killerpp.exe");
    EXPECT_EQ(Selection(f.EditLockCallingProgram), std::make_pair(6, 6));
    // Undo is offered and takes the deletion back.
    EXPECT_TRUE(ItemEnabled(OpenEditMenu(), IDM_EditUndo1));
    SendMessageA(f.Handle(), WM_COMMAND, MAKEWPARAM(IDM_EditUndo1, 0), 0);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "KillerApp.exe");
}

TEST_F(EditActionsTest, FieldActionsActOnlyOnTheFocusedField) {
    auto& f = Form();
    Prepare(Page::Lock, f.EditLockTitle, "hello world");
    f.EditLockProductName.SetText("product");
    Select(f.EditLockProductName, 0, -1);
    Select(f.EditLockTitle, 6, 11);

    PressKey('C', true);
    EXPECT_EQ(ClipboardText(), "world");
    PressKey('X', true);
    EXPECT_EQ(f.EditLockTitle.Text(), "hello ");
    PressKey('Z', true);
    EXPECT_EQ(f.EditLockTitle.Text(), "hello world");
    PressKey('A', true);
    EXPECT_EQ(Selection(f.EditLockTitle), std::make_pair(0, 11));
    SetClipboardText("new title");
    PressKey('V', true);
    EXPECT_EQ(f.EditLockTitle.Text(), "new title");
    EXPECT_EQ(f.EditLockProductName.Text(), "product");

    // The menu commands run the same actions.
    Select(f.EditLockTitle, 0, 3);
    f.RunCommand(IDM_EditDelete1);
    EXPECT_EQ(f.EditLockTitle.Text(), " title");
    EXPECT_EQ(f.EditLockProductName.Text(), "product");
}

TEST_F(EditActionsTest, TheActionsChangeNothingWhileAControlThatIsNoTargetHasTheFocus) {
    auto& f = Form();
    SetClipboardText("pasted");
    Prepare(Page::Lock, f.EditLockTitle, "abc");
    Select(f.EditLockTitle, 0, 3);
    // Every action enabled by the title field...
    HMENU menu = OpenEditMenu();
    for (int id : {IDM_EditCut1, IDM_EditCopy1, IDM_EditPaste1, IDM_EditDelete1, IDM_EditSelectAll1})
        EXPECT_TRUE(ItemEnabled(menu, id)) << id;
    // ...then the focus moves to the font-name combo box: no target has the focus.
    FocusOn(f.ComboBoxLockFontName);
    f.ComboBoxLockFontName.SetText("Arial");
    for (int id : {IDM_EditDelete1, IDM_EditSelectAll1, IDM_EditCut1, IDM_EditPaste1, IDM_EditUndo1})
        f.RunCommand(id);
    EXPECT_EQ(f.ComboBoxLockFontName.Text(), "Arial");
    EXPECT_EQ(f.EditLockTitle.Text(), "abc");
    EXPECT_EQ(ClipboardText(), "pasted");
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// The editing keys on every kind of text control: an action takes its key when it acts
// (an enabled action with a target); otherwise the focused control has the key, as in
// any window, so Del with no selection deletes the character after the caret and the
// Lock page's combo boxes, which are no targets, edit their text with the keys. What a
// key changed, Ctrl+Z takes back.
TEST_F(EditActionsTest, EachEditingKeyActsOnTheFocusedTextControlWithOrWithoutASelection) {
    struct Control {
        const char* name;
        Page page;
        qv::ui::Control& (*control)(F&);
    };
    const Control controls[] = {
        {"Lock field", Page::Lock, [](F& f) -> qv::ui::Control& { return f.EditLockTitle; }},
        {"Quick Start field", Page::QuickStart, [](F& f) -> qv::ui::Control& { return f.EditQuickStartURL; }},
        {"Notes memo", Page::Notes, [](F& f) -> qv::ui::Control& { return f.MemoNotes; }},
        {"Color combo box", Page::Lock, [](F& f) -> qv::ui::Control& { return f.ComboBoxLockFormColor; }},
        {"Font Name combo box", Page::Lock, [](F& f) -> qv::ui::Control& { return f.ComboBoxLockFontName; }},
        {"Font Size combo box", Page::Lock, [](F& f) -> qv::ui::Control& { return f.ComboBoxLockFontSize; }},
    };
    constexpr std::pair<int, int> kNone{1, 1}, kMiddle{1, 2};
    const struct {
        const char* key;
        UINT code;
        bool ctrl;
        std::pair<int, int> selection;  // of "abc"
        const char* text;               // afterwards
        const char* clipboard;          // afterwards ("XY" before)
        std::pair<int, int> selected;   // afterwards; {-1, -1}: not looked at
    } keys[] = {
        {"Del", VK_DELETE, false, kNone, "ac", "XY", {1, 1}},
        {"Del", VK_DELETE, false, kMiddle, "ac", "XY", {1, 1}},
        {"Ctrl+C", 'C', true, kNone, "abc", "XY", {1, 1}},
        {"Ctrl+C", 'C', true, kMiddle, "abc", "b", {1, 2}},
        {"Ctrl+X", 'X', true, kNone, "abc", "XY", {1, 1}},
        {"Ctrl+X", 'X', true, kMiddle, "ac", "b", {1, 1}},
        {"Ctrl+V", 'V', true, kNone, "aXYbc", "XY", {3, 3}},
        {"Ctrl+V", 'V', true, kMiddle, "aXYc", "XY", {3, 3}},
        {"Ctrl+A", 'A', true, kNone, "abc", "XY", {0, 3}},
        {"Ctrl+A", 'A', true, kMiddle, "abc", "XY", {0, 3}},
        {"Insert alone", VK_INSERT, false, kNone, "abc", "XY", {1, 1}},
        {"Insert alone", VK_INSERT, false, kMiddle, "abc", "XY", {1, 2}},
    };
    for (const Control& c : controls) {
        qv::ui::Control& control = c.control(Form());
        HWND edit = control.Parts().back();  // the edit itself, or a combo box's edit part
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(c.name) + ", " + k.key + (k.selection == kNone ? ", no selection" : ", b selected"));
            SetClipboardText("XY");
            Form().ShowPage(c.page);
            control.SetText("abc");
            FocusOn(control);
            ASSERT_EQ(GetFocus(), edit);
            SendMessageA(edit, EM_SETSEL, k.selection.first, k.selection.second);
            PressKey(k.code, k.ctrl);
            EXPECT_EQ(control.Text(), k.text);
            EXPECT_EQ(ClipboardText(), k.clipboard);
            DWORD start = 0, end = 0;
            SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(std::make_pair(static_cast<int>(start), static_cast<int>(end)), k.selected);
            if (control.Text() == "abc") continue;
            PressKey('Z', true);
            EXPECT_EQ(control.Text(), "abc") << "Ctrl+Z did not take the key's change back";
        }
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

struct MemoPageCase {
    Page page;
    qv::ui::Memo F::*memo;
    qv::ui::Button F::*button;
};

const MemoPageCase kMemoPages[] = {
    {Page::Messages, &F::MemoMessages, &F::ButtonMessagesClear},
    {Page::LockBatchFile, &F::MemoLockBatchFile, &F::ButtonLockBatchFileSave},
    {Page::Notes, &F::MemoNotes, &F::ButtonNotesClear},
};

TEST_F(EditActionsTest, MemoPagesActOnTheirMemoWhateverHasTheFocus) {
    for (const MemoPageCase& c : kMemoPages) {
        auto& memo = Form().*c.memo;
        SetClipboardText("XY");
        Prepare(c.page, memo, "one two\r\nthree");
        Select(memo, 4, 4);
        OpenEditMenu();  // paste enabled by the memo
        FocusOn(Form().*c.button);
        PressKey('V', true);
        EXPECT_EQ(memo.Text(), "one XYtwo\r\nthree") << static_cast<int>(c.page);

        // One word selected: Del erases that word, with the focus in the memo or not,
        // and Undo brings it back.
        FocusOn(memo);
        Select(memo, 0, 4);
        PressKey(VK_DELETE);
        EXPECT_EQ(memo.Text(), "XYtwo\r\nthree") << static_cast<int>(c.page);
        memo.SetText("one two");
        Select(memo, 0, 3);
        OpenEditMenu();
        FocusOn(Form().*c.button);
        PressKey(VK_DELETE);
        EXPECT_EQ(memo.Text(), " two") << static_cast<int>(c.page);
        FocusOn(memo);
        PressKey('Z', true);
        EXPECT_EQ(memo.Text(), "one two") << static_cast<int>(c.page);
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(EditActionsTest, UndoOnAnEmptyNotesMemoDisablesSelectAllAndUndoUntilATextControlHasTheFocus) {
    auto& f = Form();
    f.ShowPage(Page::Notes);
    f.MemoNotes.SetText("");
    FocusOn(f.ButtonNotesSave);
    f.RunCommand(IDM_EditUndo1);

    f.MemoNotes.SetText("some notes");
    Select(f.MemoNotes, 0, 0);
    PressKey('A', true);
    EXPECT_EQ(Selection(f.MemoNotes), std::make_pair(0, 0)) << "Select All still enabled";
    HMENU menu = OpenEditMenu();
    EXPECT_FALSE(ItemEnabled(menu, IDM_EditSelectAll1));
    EXPECT_FALSE(ItemEnabled(menu, IDM_EditUndo1));
    EXPECT_TRUE(ItemEnabled(menu, IDM_EditDelete1));

    // The memo with the focus enables them again.
    FocusOn(f.MemoNotes);
    PressKey('A', true);
    EXPECT_EQ(Selection(f.MemoNotes), std::make_pair(0, 10));
    EXPECT_TRUE(ItemEnabled(OpenEditMenu(), IDM_EditSelectAll1));
}

TEST_F(EditActionsTest, UndoOnAMemoPageTakesItsStatesFromTheMemoBeforeUndoing) {
    auto& f = Form();
    Prepare(Page::Notes, f.MemoNotes, "first");
    Select(f.MemoNotes, 5, 5);
    SendMessageA(f.MemoNotes.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(" second"));
    SendMessageA(f.MemoNotes.Handle(), EM_SETMODIFY, TRUE, 0);
    FocusOn(f.ButtonNotesClear);
    f.RunCommand(IDM_EditUndo1);
    EXPECT_EQ(f.MemoNotes.Text(), "first");
    HMENU menu = OpenEditMenu();
    EXPECT_TRUE(ItemEnabled(menu, IDM_EditUndo1));
    EXPECT_TRUE(ItemEnabled(menu, IDM_EditSelectAll1));
}

TEST_F(EditActionsTest, AGrayedMenuItemDoesNotHoldBackItsKey) {
    auto& f = Form();
    Prepare(Page::Lock, f.EditLockTitle, "abc");
    Select(f.EditLockTitle, 1, 1);
    EXPECT_FALSE(ItemEnabled(OpenEditMenu(), IDM_EditDelete1));
    // The menu closes; a selection is made: Del is brought up to date and runs.
    Select(f.EditLockTitle, 0, 1);
    PressKey(VK_DELETE);
    EXPECT_EQ(f.EditLockTitle.Text(), "bc");
}

TEST_F(EditActionsTest, WithNoPageActiveEachActionNamesItselfInABox) {
    struct Case { int command; const char* text; };
    const Case cases[] = {
        {IDM_EditUndo1, "Unknown Page. Cannot perform Undo operation."},
        {IDM_EditCut1, "Unknown Page. Cannot perform Cut operation."},
        {IDM_EditCopy1, "Unknown Page. Cannot perform Copy operation."},
        {IDM_EditPaste1, "Unknown Page. Cannot perform Paste operation."},
        {IDM_EditDelete1, "Unknown Page. Cannot perform Delete operation."},
        {IDM_EditSelectAll1, "Unknown Page. Cannot perform Select All operation."},
    };
    auto& f = Form();
    f.EditLockTitle.SetText("kept");
    for (const Case& c : cases) {
        Boxes().Clear();
        FocusOn(f.ButtonCancel);
        f.PageControl1.SetActivePageIndex(-1);
        ASSERT_EQ(f.ActivePage(), Page::None);
        Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
        f.RunCommand(c.command);
        ASSERT_EQ(Boxes().Boxes().size(), 1u) << c.text;
        EXPECT_EQ(Boxes().Boxes()[0].kind, qv::ui::BoxKind::Information);
        EXPECT_EQ(Boxes().Boxes()[0].text, c.text);
    }
    EXPECT_EQ(f.EditLockTitle.Text(), "kept");
}

}  // namespace
}  // namespace qvtest
