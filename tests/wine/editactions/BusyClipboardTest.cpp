// Another program holds the clipboard most of the time (a clipboard manager or viewer,
// a remote-desktop clipboard): the generation and every cut, copy and paste of the
// program's text controls still reach it. A clipboard that stays busy is reported as
// such, and costs no text.
#include <string>
#include <vector>

#include "core/Text.h"
#include "resources/ResourceIds.h"
#include "support/BusyClipboard.h"
#include "support/MainWindowFixture.h"

namespace qvtest {
namespace {

using qv::ui::Page;
using F = qv::ui::TFormQuorvaneArtificer;

constexpr const char* kCommandLine =
    "TVQVL.EXE /Hhelp.example.com /Msales@example.com /PAPP.EXE /Qshop.example.com ";

class BusyClipboardTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSetting("Options", "Quick Start", "0");
        Start();
        // Every field the page check asks for, so that the generation's lines come first.
        auto& f = Form();
        f.EditLockCallingProgram.SetText("APP.EXE");
        f.EditLockURL.SetText("shop.example.com");
        f.CheckBoxLockSecure.SetChecked(true);
        f.EditLockURLHelp.SetText("help.example.com");
        f.EditLockEmail.SetText("sales@example.com");
    }

    void Generate() {
        Form().ButtonLockGenerate.Click();
        PumpMessages();
    }

    std::vector<std::string> LogLines() { return qv::SplitLines(Form().MemoMessages.Text()); }

    // Chooses an item of the edit window's own context menu by its underlined letter, as
    // the user does: the letter waits in the queue for the menu.
    void ChooseFromContextMenu(HWND edit, char letter) {
        PostMessageA(edit, WM_CHAR, static_cast<WPARAM>(letter), 1);
        SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(-1, -1));
        PumpMessages();
    }
};

TEST_F(BusyClipboardTest, AGenerationPutsTheLineOnAClipboardThatAnotherProgramHoldsMostOfTheTime) {
    auto& f = Form();
    BusyClipboard busy;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        SetClipboardText("something else");
        f.MemoMessages.SetText("");
        busy.WaitUntilHeld();
        Generate();
        EXPECT_EQ(ClipboardText(), kCommandLine);
        const std::vector<std::string> log = LogLines();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[1], "LOCK: Generated the Lock Parameters. They are currently in the clipboard.");
        EXPECT_EQ(f.LabelMessage.Text(), "Lock parameters generated. Check Messages Page.");
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// Every road of a cut, a copy and a paste, on each kind of text control, while the
// clipboard is busy: the Edit menu's keys and commands, the edit control's own keys and
// its context menu. Ctrl+Z takes back what a road changed.
TEST_F(BusyClipboardTest, EveryCutCopyAndPasteOfTheTextControlsWaitsForTheClipboard) {
    const struct {
        const char* name;
        Page page;
        qv::ui::Control& (*control)(F&);
    } controls[] = {
        {"Lock field", Page::Lock, [](F& f) -> qv::ui::Control& { return f.EditLockTitle; }},
        {"Notes memo", Page::Notes, [](F& f) -> qv::ui::Control& { return f.MemoNotes; }},
        {"Font Name combo box", Page::Lock, [](F& f) -> qv::ui::Control& { return f.ComboBoxLockFontName; }},
    };
    enum class Way { Key, Command, ContextMenu };
    const struct {
        const char* name;
        Way way;
        UINT key;  // the key, the command or the menu letter
        bool ctrl, shift;
        const char* text;       // afterwards, "b" of "abc" selected before
        const char* clipboard;  // afterwards, "XY" before
    } roads[] = {
        {"Ctrl+C", Way::Key, 'C', true, false, "abc", "b"},
        {"Ctrl+X", Way::Key, 'X', true, false, "ac", "b"},
        {"Ctrl+V", Way::Key, 'V', true, false, "aXYc", "XY"},
        {"Ctrl+Ins", Way::Key, VK_INSERT, true, false, "abc", "b"},
        {"Shift+Del", Way::Key, VK_DELETE, false, true, "ac", "b"},
        {"Shift+Ins", Way::Key, VK_INSERT, false, true, "aXYc", "XY"},
        {"the Edit menu's Copy", Way::Command, IDM_EditCopy1, false, false, "abc", "b"},
        {"the Edit menu's Cut", Way::Command, IDM_EditCut1, false, false, "ac", "b"},
        {"the Edit menu's Paste", Way::Command, IDM_EditPaste1, false, false, "aXYc", "XY"},
        {"the context menu's Copy", Way::ContextMenu, 'c', false, false, "abc", "b"},
        {"the context menu's Cut", Way::ContextMenu, 't', false, false, "ac", "b"},
        {"the context menu's Paste", Way::ContextMenu, 'p', false, false, "aXYc", "XY"},
    };
    BusyClipboard busy;
    for (const auto& c : controls) {
        qv::ui::Control& control = c.control(Form());
        HWND edit = control.Parts().back();  // the edit itself, or a combo box's edit part
        const bool actionTarget = c.page == Page::Notes || edit == control.Handle();
        for (const auto& road : roads) {
            // The Edit menu's commands act on no combo box.
            if (road.way == Way::Command && !actionTarget) continue;
            SCOPED_TRACE(std::string(c.name) + ", " + road.name);
            SetClipboardText("XY");
            Form().ShowPage(c.page);
            control.SetText("abc");
            FocusOn(control);
            ASSERT_EQ(GetFocus(), edit);
            SendMessageA(edit, EM_SETSEL, 1, 2);
            busy.WaitUntilHeld();
            switch (road.way) {
            case Way::Key: PressKey(road.key, road.ctrl, false, road.shift); break;
            case Way::Command: Form().RunCommand(static_cast<int>(road.key)); break;
            case Way::ContextMenu: ChooseFromContextMenu(edit, static_cast<char>(road.key)); break;
            }
            EXPECT_EQ(control.Text(), road.text);
            EXPECT_EQ(ClipboardText(), road.clipboard);
            if (control.Text() == "abc") continue;
            PressKey('Z', true);
            EXPECT_EQ(control.Text(), "abc") << "Ctrl+Z did not take the change back";
        }
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// The clipboard stays busy beyond the wait: the generation goes on, and the log and the
// message line say that the line is not on the clipboard; a cut keeps its text, a paste
// changes nothing, and the clipboard keeps what it held.
TEST_F(BusyClipboardTest, AClipboardThatStaysBusyIsReportedTruthfullyAndCostsNoText) {
    auto& f = Form();
    SetClipboardText("kept");
    {
        BusyClipboard forGood(1, 1);
        Generate();
        EXPECT_EQ(f.EditGeneratedLockParameters.Text(), kCommandLine);
        EXPECT_EQ(f.LastLockParameters, kCommandLine);
        const std::vector<std::string> log = LogLines();
        ASSERT_GE(log.size(), 4u);
        EXPECT_EQ(log[1], "LOCK WARNING: Generated the Lock Parameters, but the clipboard could not be opened. They "
                          "are not in the clipboard.");
        EXPECT_EQ(log[3], std::string("LOCK: The Lock Parameters are: ") + kCommandLine);
        for (const std::string& line : log) EXPECT_EQ(line.find("currently in the clipboard"), std::string::npos);
        EXPECT_EQ(f.LabelMessage.Text(),
                  "WARNING: Lock parameters generated, but not put in the clipboard. Check Messages Page.");
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Done");

        f.ShowPage(Page::Notes);
        f.MemoNotes.SetText("one two");
        FocusOn(f.MemoNotes);
        SendMessageA(f.MemoNotes.Handle(), EM_SETSEL, 0, 3);
        PressKey('X', true);
        EXPECT_EQ(f.MemoNotes.Text(), "one two") << "a cut that could not copy removed the text";
        PressKey('V', true);
        EXPECT_EQ(f.MemoNotes.Text(), "one two");
    }
    EXPECT_EQ(ClipboardText(), "kept");
    EXPECT_TRUE(Boxes().Boxes().empty());
}

}  // namespace
}  // namespace qvtest
