// Single-line fields never hold a line break, whatever road the text takes into them
// (the real clipboard, the keys, the Edit menu, messages from another thread), so a
// project saved from them opens back exactly as it was.
#include <string>
#include <string_view>

#include "ProjectFilesFixture.h"
#include "resources/ResourceIds.h"
#include "settings/FormOptionsDirectoryDialog.h"

namespace qvtest {
namespace {

using qv::ui::Page;

// What a paste and every other road bring into a field: three lines, or one line ended
// by a break (as lines copied from X programs are).
struct Sample {
    // Used as the clipboard text and for the narrow messages.
    const char* name;
    const char* text;
    // The same characters as text, for the WM_SETTEXT sent through SendMessageW.
    const wchar_t* wide;
};
// Every sample's first line is kFirstLine. The first sample mixes a lone CR with a lone LF.
constexpr Sample kSamples[] = {
    {"three lines", "12\rL05evil\nMM1extra", L"12\rL05evil\nMM1extra"},
    {"a line ended by CR LF", "12\r\n", L"12\r\n"},
    {"a line ended by LF", "12\n", L"12\n"},
};
constexpr const char* kFirstLine = "12";

// Handed to SendCall by pointer. It lives on SendFromAnotherThread's stack, which waits for the
// thread before returning.
struct SentCall {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool wide;
};

// Runs on the new thread. SendMessage to a window owned by another thread blocks until that thread
// handles the message.
DWORD WINAPI SendCall(void* parameter) {
    const SentCall& c = *static_cast<SentCall*>(parameter);
    if (c.wide) SendMessageW(c.window, c.message, c.wParam, c.lParam);
    else SendMessageA(c.window, c.message, c.wParam, c.lParam);
    return 0;
}

// Sends a message as another thread or program does: through this thread's queue,
// which is pumped meanwhile.
void SendFromAnotherThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wide) {
    // call must stay alive until the thread ends, which the loop below waits for.
    SentCall call{window, message, wParam, lParam, wide};
    HANDLE thread = CreateThread(nullptr, 0, SendCall, &call, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) PumpMessages();
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "the sending thread did not end";
    CloseHandle(thread);
}

// True if the text holds either a CR or an LF anywhere.
bool HoldsABreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

class OneLineFieldsTest : public ProjectFilesTest {
protected:
    // Runs the base teardown first, then sets the dialog expectation that a test may have turned
    // on back to false.
    void TearDown() override {
        ProjectFilesTest::TearDown();
        ExpectDialogsOfThisThread(false);
    }
};

// The field's edit window: the edit itself or a combo box's edit part.
HWND EditPart(qv::ui::Control& field) { return field.Parts().back(); }

// kind selects the switch branch in the test. Within a kind, the branch also compares name as a
// string, so names must stay exactly as written there.
struct Road {
    const char* name;
    enum Kind { Paste, EditAction, Replace, Typed } kind;
};

TEST_F(OneLineFieldsTest, EveryRoadIntoEverySingleLineFieldKeepsTheFirstLine) {
    StartOnLockPage();
    auto& f = Form();
    ExpectDialogsOfThisThread(true);  // the Settings dialog is ours
    f.RunCommand(IDM_ActionSettings);
    PumpMessages();
    // The dialog's static instance pointer. It is null if the Settings command did not open the
    // dialog.
    auto* settings = qv::settings::FormOptionsDirectoryDialog::FormOptionsDirectory;
    ASSERT_NE(settings, nullptr);
    f.ShowPage(Page::Lock);
    f.RadioGroupSplashScreen.SetItemIndex(1);  // enables the display time

    // Fields with Page::None live on the Settings dialog, which stays open for the whole loop.
    struct Field {
        const char* name;
        Page page;  // Page::None: on the Settings dialog
        qv::ui::Control* control;
        bool readOnly;
        bool actionTarget;  // the Edit menu's actions act on it
    };
    const Field fields[] = {
        {"EditLockCallingProgram", Page::Lock, &f.EditLockCallingProgram, false, true},
        {"EditLockTitle", Page::Lock, &f.EditLockTitle, false, true},
        {"EditLockProductName", Page::Lock, &f.EditLockProductName, false, true},
        {"EditLockPrice", Page::Lock, &f.EditLockPrice, false, true},
        {"EditLockURL", Page::Lock, &f.EditLockURL, false, true},
        {"EditLockURLHelp", Page::Lock, &f.EditLockURLHelp, false, true},
        {"EditLockEmail", Page::Lock, &f.EditLockEmail, false, true},
        {"EditLockContactName", Page::Lock, &f.EditLockContactName, false, true},
        {"EditLockSplashScreenDelay", Page::Lock, &f.EditLockSplashScreenDelay, false, true},
        {"EditGeneratedLockParameters", Page::Lock, &f.EditGeneratedLockParameters, true, true},
        {"ComboBoxLockFormColor", Page::Lock, &f.ComboBoxLockFormColor, false, false},
        {"ComboBoxLockFontName", Page::Lock, &f.ComboBoxLockFontName, false, false},
        {"ComboBoxLockFontSize", Page::Lock, &f.ComboBoxLockFontSize, false, false},
        {"EditToolsFileName", Page::Tools, &f.EditToolsFileName, false, true},
        {"EditToolsCRC", Page::Tools, &f.EditToolsCRC, true, true},
        {"EditQuickStartCallingProgram", Page::QuickStart, &f.EditQuickStartCallingProgram, false, true},
        {"EditQuickStartURL", Page::QuickStart, &f.EditQuickStartURL, false, true},
        {"EditPathProject", Page::None, &settings->EditPathProject, false, false},
        {"EditPathUserExe", Page::None, &settings->EditPathUserExe, false, false},
        {"EditPathApp", Page::None, &settings->EditPathApp, false, false},
    };
    const Road roads[] = {
        {"Ctrl+V", Road::EditAction},
        {"the Edit menu's Paste", Road::EditAction},
        {"Shift+Ins", Road::Paste},
        {"WM_PASTE (the context menu's paste)", Road::Paste},
        {"EM_REPLACESEL", Road::Replace},
        {"WM_SETTEXT from another thread", Road::Replace},
        {"wide WM_SETTEXT from another thread", Road::Replace},
        {"typed CR, Ctrl+Enter's LF and Ctrl+M", Road::Typed},
    };
    // The loops cover 3 samples × 20 fields × 8 roads, 480 cases in all.
    for (const Sample& sample : kSamples) {
    for (const Field& field : fields) {
        HWND part = EditPart(*field.control);
        for (const Road& road : roads) {
            SetClipboardText(sample.text);
            if (field.page != Page::None) f.ShowPage(field.page);
            // Each case starts from "old", so a road that must change nothing is detected by the
            // text staying "old".
            field.control->SetText("old");
            ASSERT_EQ(field.control->Text(), "old") << field.name;
            // The dialog's fields are on no page, so they are focused directly through their edit
            // window.
            if (field.page != Page::None) FocusOn(*field.control);
            else SetFocus(part);
            ASSERT_EQ(GetFocus(), part) << field.name;
            // Selecting everything makes a paste or replace overwrite "old", so the result is
            // "12", not "old12".
            SendMessageA(part, EM_SETSEL, 0, -1);
            const std::string what = std::string(sample.name) + " into " + field.name + " by " + road.name;

            std::string expected = kFirstLine;
            switch (road.kind) {
            case Road::EditAction:
                if (std::string_view(road.name) == "Ctrl+V") {
                    PressKey('V', true);
                    // The fields that are no targets of the actions (the Settings dialog's,
                    // the combo boxes) take the key themselves, as a paste.
                    if (!field.actionTarget) break;
                } else {
                    f.RunCommand(IDM_EditPaste1);
                }
                // The menu's Paste changes nothing on a field that is no target, and a read-only
                // target also keeps its text.
                if (field.readOnly || !field.actionTarget) expected = "old";
                break;
            case Road::Paste:
                if (std::string_view(road.name) == "Shift+Ins") {
                    // Sets the high bit of VK_SHIFT in this thread's key state, so the edit sees
                    // Shift held during WM_KEYDOWN. It is cleared right after so later cases see
                    // no Shift.
                    BYTE state[256];
                    GetKeyboardState(state);
                    state[VK_SHIFT] = 0x80;
                    SetKeyboardState(state);
                    SendMessageA(part, WM_KEYDOWN, VK_INSERT, 1);
                    state[VK_SHIFT] = 0;
                    SetKeyboardState(state);
                } else {
                    SendMessageA(part, WM_PASTE, 0, 0);
                }
                // A read-only field refuses the paste.
                if (field.readOnly) expected = "old";
                break;
            // expected stays the first line here even for read-only fields, because EM_REPLACESEL
            // and WM_SETTEXT still set their text.
            case Road::Replace:
                if (std::string_view(road.name) == "EM_REPLACESEL")
                    SendMessageA(part, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(sample.text));
                else if (std::string_view(road.name).starts_with("wide"))
                    SendFromAnotherThread(part, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sample.wide), true);
                else
                    SendFromAnotherThread(part, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sample.text), false);
                break;
            case Road::Typed:
                // Sends '1', CR, LF, '2'. The expected "12" means both breaks are dropped while
                // both digits are kept.
                for (WPARAM c : {WPARAM{'1'}, WPARAM{'\r'}, WPARAM{'\n'}, WPARAM{'2'}}) SendMessageA(part, WM_CHAR, c, 1);
                if (field.readOnly) expected = "old";
                break;
            }
            // Lets any posted follow-up messages run before the text is read.
            PumpMessages();
            const std::string text = field.control->Text();
            EXPECT_FALSE(HoldsABreak(text)) << what;
            EXPECT_EQ(text, expected) << what;
        }
    }
    }
    // Closes the Settings dialog, so it is not left open at teardown.
    settings->ButtonCancel.Click();
    PumpMessages();
}

TEST_F(OneLineFieldsTest, LinesEndedByABreakPastedIntoTheLockFieldsLeaveNoBreakInTheGeneratedLine) {
    StartOnLockPage();
    auto& f = Form();
    qv::ui::Edit* const fields[] = {&f.EditLockCallingProgram, &f.EditLockTitle, &f.EditLockProductName,
                                    &f.EditLockPrice, &f.EditLockURL, &f.EditLockURLHelp,
                                    &f.EditLockEmail, &f.EditLockContactName};
    for (const char* clipboard : {"12\r\n", "12\n"}) {
        // clipboard[2] is '\r' only for the CR LF sample.
        SCOPED_TRACE(clipboard[2] == '\r' ? "CR LF" : "LF");
        f.ShowPage(Page::Lock);
        SetClipboardText(clipboard);
        for (qv::ui::Edit* field : fields) {
            field->SetText("");
            FocusOn(*field);
            PressKey('V', true);
            EXPECT_EQ(field->Text(), "12");
        }
        f.ButtonLockGenerate.Click();
        PumpMessages();
        const std::string line = f.EditGeneratedLockParameters.Text();
        // The calling program's text follows /P in the generated line, so "/P12" shows the pasted
        // first line reached it.
        EXPECT_NE(line.find("/P12"), std::string::npos) << line;
        EXPECT_FALSE(HoldsABreak(line)) << line;
    }
}

TEST_F(OneLineFieldsTest, AProjectSavedAfterPastingThreeLinesIntoTheProductNameOpensBackAsItWas) {
    StartOnLockPage();
    auto& f = Form();
    f.EditLockCallingProgram.SetText("good.exe");
    f.MemoMessages.SetText("log line");
    f.ShowPage(Page::Lock);
    FocusOn(f.EditLockProductName);
    // Lone CRs separate the lines here, with no LF.
    SetClipboardText("pasted\rL05evil\rMM1extra");
    PressKey('V', true);
    // Another program sets a field's text.
    SendFromAnotherThread(f.EditLockTitle.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("title\r\nL07x"), false);
    // The combo box is reached through its edit part, the window that holds the text.
    SendFromAnotherThread(EditPart(f.ComboBoxLockFontName), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Arial\nMM1y"),
                          false);

    // Save, New and Open each run a file dialog, so AcceptFileDialog queues its answer before each
    // of the two that need a file.
    const std::string file = Folder() + "\\pasted.qvp";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSaveAll1);
    Run(IDM_FileNewAll1);
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileOpenAll1);

    EXPECT_EQ(f.EditLockCallingProgram.Text(), "good.exe");
    EXPECT_EQ(f.EditLockProductName.Text(), "pasted");
    EXPECT_EQ(f.EditLockTitle.Text(), "title");
    EXPECT_EQ(f.ComboBoxLockFontName.Text(), "Arial");
    // The multi-line memo keeps its own line through the round trip.
    EXPECT_EQ(SplitCrLf(f.MemoMessages.Text()), std::vector<std::string>{"log line"});
    // Saved again, the project is the same file.
    const std::string again = Folder() + "\\again.qvp";
    Boxes().AcceptFileDialog(again);
    Run(IDM_FileSaveAll1);
    // A byte-identical second save shows the open restored exactly what was saved.
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(file));
    EXPECT_TRUE(Boxes().Boxes().empty());
}

}  // namespace
}  // namespace qvtest
