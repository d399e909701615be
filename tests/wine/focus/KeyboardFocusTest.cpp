// The keyboard never gets lost: after every road (a dialog, another program, a failed
// field check, a page change) the focus is on a visible control of the page shown, the
// one the road should leave focused, the menus answer Alt and typing reaches the field.
#include "support/MainWindowFixture.h"

#include <commctrl.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

#include "FakeTvqvlRecord.h"
#include "resources/ResourceIds.h"
#include "settings/FormOptionsDirectoryDialog.h"
#include "support/FakeStarts.h"
#include "support/RealDialogs.h"

namespace qvtest {
namespace {

using qv::ui::Control;
using qv::ui::Page;
using qv::ui::TFormQuorvaneArtificer;

// Pumps this thread's messages until `done` holds or `milliseconds` have passed.
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 3000) {
    for (int waited = 0; waited < milliseconds; waited += 10) {
        PumpMessages();
        if (done()) return true;
        Sleep(10);
    }
    PumpMessages();
    return done();
}

std::string SelectedTabCaption(HWND tabs) {
    char caption[64] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = sizeof caption;
    SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(TabCtrl_GetCurSel(tabs)), reinterpret_cast<LPARAM>(&item));
    return caption;
}

// Another program's window, on a thread of its own: activating it deactivates the main window.
class OtherProgramWindow {
public:
    OtherProgramWindow() {
        thread_ = std::thread([this] {
            threadId_ = GetCurrentThreadId();
            window_ = CreateWindowExA(0, "Static", "other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 100,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
            ready_ = true;
            MSG message;
            while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
            DestroyWindow(window_);
        });
        while (!ready_) Sleep(5);
    }
    ~OtherProgramWindow() {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND Handle() const { return window_; }

private:
    std::atomic<bool> ready_{false};
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
    std::thread thread_;
};

class KeyboardFocusTest : public MainWindowTest {
public:
    // What the roads below use of the fixture.
    using MainWindowTest::Boxes;
    using MainWindowTest::Folder;
    using MainWindowTest::FocusOn;
    using MainWindowTest::PressKey;

protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSetting("Options", "Quick Start", "0");
        WriteSetting("Options", "WebBrowser", "0");  // F1 opens the help browser program
    }
    void StartFresh() {
        form_.reset();
        PumpMessages();
        Start();
        ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == Form().Handle(); }));
    }

public:
    // The user clicks the tab with this index.
    void ClickTab(int index) {
        HWND tabs = Form().PageControl1.Handle();
        RECT item{};
        TabCtrl_GetItemRect(tabs, index, &item);
        LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(tabs, WM_LBUTTONUP, 0, at);
        PumpMessages();
    }

    // Comes back to the main window as a click on its title bar does.
    void ComeBack() {
        SetForegroundWindow(Form().Handle());
        PumpUntil([this] { return GetActiveWindow() == Form().Handle() && GetFocus() != nullptr; }, 1000);
    }

protected:
    // Alt and a letter as the keyboard sends them (Alt down, the letter down and up, Alt
    // up), through the window's own key handling: returns the menu that opened (closed
    // again at once), or null. A window that hangs on the keys ends the test run.
    HMENU AltOpens(UINT letter) {
        HMENU opened = nullptr;
        auto earlier = Form().OnMenuPopup;
        Form().OnMenuPopup = [&](HMENU popup) {
            if (earlier) earlier(popup);
            if (!opened) opened = popup;
            EndMenu();
        };
        std::atomic<bool> done{false};
        std::thread watchdog([&done, letter] {
            for (int waited = 0; waited < 10000 && !done; waited += 50) Sleep(50);
            if (done) return;
            std::fprintf(stderr, "the window hangs on Alt+%c\n", static_cast<char>(letter));
            std::fflush(stderr);
            ExitProcess(3);
        });
        SendKey(VK_MENU, false, true);
        SendKey(letter, false, true);
        SendKey(letter, true, true);
        SendKey(VK_MENU, true, false);
        done = true;
        watchdog.join();
        Form().OnMenuPopup = earlier;
        return opened;
    }

    // Posts one key message to the focused control and runs it through the program's loop.
    void SendKey(UINT key, bool up, bool alt) {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_MENU] = alt ? 0x80 : 0;
        state[VK_CONTROL] = state[VK_SHIFT] = 0;
        SetKeyboardState(state);
        const bool system = alt || key == VK_MENU;
        const UINT message = system ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
        const LPARAM flags = 1 | (alt ? (1 << 29) : 0) | (up ? (3u << 30) : 0);
        PostMessageA(GetFocus() ? GetFocus() : Form().Handle(), message, key, flags);
        PumpAsTheProgramDoes();
    }

    void PumpAsTheProgramDoes() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (Form().PreTranslate(message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    static bool PageHasMnemonic(TFormQuorvaneArtificer& f, char letter) {
        HWND page = f.PageControl1.Page(f.PageControl1.ActivePageIndex());
        for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char text[256] = {};
            GetWindowTextA(child, text, sizeof text);
            const char* amp = strchr(text, '&');
            if (amp && toupper(static_cast<unsigned char>(amp[1])) == letter) return true;
        }
        return false;
    }

    bool InBottomPanel(HWND focus) {
        return focus == Form().ButtonOK.Handle() || focus == Form().ButtonCancel.Handle();
    }
};

struct Road {
    const char* name;
    // Puts the window where the road starts.
    std::function<void(KeyboardFocusTest&, TFormQuorvaneArtificer&)> arrange;
    std::function<void(KeyboardFocusTest&, TFormQuorvaneArtificer&)> walk;
    // Where the road must leave the keyboard.
    Control& (*expected)(TFormQuorvaneArtificer&);
    Page page;
    const char* messageLine;  // null: whatever the road shows
};

TEST_F(KeyboardFocusTest, EveryRoadLeavesTheFocusOnAVisibleControlOfThePageShown) {
    const char* badPrice = "ERROR: Price is invalid. Price must be in nnnn.nn format where n is a number.";
    const char* badDelay = "ERROR: Invalid delay - must be number between 1000 and 8000";
    auto productName = [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) { t.FocusOn(f.EditLockProductName); };
    auto price = [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
        f.EditLockPrice.SetText("1,000");
        t.FocusOn(f.EditLockPrice);
    };
    auto delay = [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
        f.RadioGroupSplashScreen.SetItemIndex(1);
        f.EditLockSplashScreenDelay.SetText("12a4");
        t.FocusOn(f.EditLockSplashScreenDelay);
    };
    auto withRealDialogs = [](std::function<void(KeyboardFocusTest&, TFormQuorvaneArtificer&)> open) {
        return [open](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
            RealDialogs dialogs(t.Boxes(), IDCANCEL);
            open(t, f);
            EXPECT_EQ(dialogs.Closed().size(), 1u);
        };
    };
    const Road roads[] = {
        {"font dialog cancelled", productName,
         withRealDialogs([](KeyboardFocusTest& t, TFormQuorvaneArtificer&) { t.PressKey('F', true, true); }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockProductName; }, Page::Lock, nullptr},
        {"open dialog cancelled", productName,
         withRealDialogs([](KeyboardFocusTest& t, TFormQuorvaneArtificer&) { t.PressKey('O', true); }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockProductName; }, Page::Lock, nullptr},
        {"open project dialog cancelled", productName,
         withRealDialogs([](KeyboardFocusTest& t, TFormQuorvaneArtificer&) { t.PressKey(VK_F11, true); }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockProductName; }, Page::Lock, nullptr},
        {"save as dialog cancelled", productName,
         withRealDialogs([](KeyboardFocusTest&, TFormQuorvaneArtificer& f) { f.RunCommand(IDM_FileSaveAs1); }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockProductName; }, Page::Lock, nullptr},
        {"file dialog of the CRC tool cancelled",
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
             f.ActionToolsExecute();
             t.FocusOn(f.ButtonToolsOpenFile);
         },
         withRealDialogs([](KeyboardFocusTest&, TFormQuorvaneArtificer& f) { f.ButtonToolsOpenFile.Click(); }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsOpenFile; }, Page::Tools, nullptr},
        {"another program activated and this one again", productName,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
             OtherProgramWindow other;
             SetForegroundWindow(other.Handle());
             EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() != f.Handle(); }));
             t.ComeBack();
         },
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockProductName; }, Page::Lock, nullptr},
        {"F1 opens the help browser, which takes the foreground", productName,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer&) {
             const std::string record = t.Folder() + "\\help-browser.txt";
             SetEnvironmentVariableA(kHelpBrowserVariable, record.c_str());
             SetEnvironmentVariableA(kForegroundVariable, "300");
             CopyFileA(QV_FAKE_HELP_BROWSER, (t.Folder() + "\\TVBROWSE.EXE").c_str(), FALSE);
             t.PressKey(VK_F1);
             EXPECT_EQ(WaitForStarts(record, 1).size(), 1u);
             SetEnvironmentVariableA(kForegroundVariable, nullptr);
             SetEnvironmentVariableA(kHelpBrowserVariable, nullptr);
             t.ComeBack();
         },
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockProductName; }, Page::Lock, nullptr},
        {"a box of the program closed",
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
             f.ActionToolsExecute();
             t.FocusOn(f.ButtonToolsCRCFileCheck);
         },
         withRealDialogs([](KeyboardFocusTest&, TFormQuorvaneArtificer& f) { f.ButtonToolsCRCFileCheck.Click(); }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockCallingProgram; }, Page::Lock, nullptr},
        {"about box closed", productName,
         withRealDialogs([](KeyboardFocusTest&, TFormQuorvaneArtificer& f) { f.RunCommand(IDM_HelpAbout); }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockCallingProgram; }, Page::Lock, nullptr},
        {"Settings dialog cancelled", productName,
         [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) {
             ExpectDialogsOfThisThread(true);
             f.RunCommand(IDM_ActionSettings);
             PumpMessages();
             auto* dialog = qv::settings::FormOptionsDirectoryDialog::FormOptionsDirectory;
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(GetActiveWindow(), dialog->Handle());
             dialog->ButtonCancel.Click();
             PumpMessages();
             ExpectDialogsOfThisThread(false);
         },
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockCallingProgram; }, Page::Lock, nullptr},
        {"tab picked with a bad price", price,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer&) { t.ClickTab(1); },
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockPrice; }, Page::Lock, badPrice},
        {"View key with a bad price", price,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer&) { t.PressKey('M', true, true); },
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockPrice; }, Page::Lock, badPrice},
        {"tab picked with a bad delay", delay,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer&) { t.ClickTab(5); },
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockSplashScreenDelay; }, Page::Lock, badDelay},
        {"View key with a bad delay", delay,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer&) { t.PressKey('N', true, true); },
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockSplashScreenDelay; }, Page::Lock, badDelay},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        StartFresh();
        auto& f = Form();
        road.arrange(*this, f);
        road.walk(*this, f);
        PumpMessages();

        HWND focus = GetFocus();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(IsWindowVisible(focus));
        EXPECT_TRUE(IsWindowEnabled(focus));
        EXPECT_TRUE(IsChild(f.PageControl1.Page(f.PageControl1.ActivePageIndex()), focus) || InBottomPanel(focus));
        Control& expected = road.expected(f);
        EXPECT_TRUE(expected.Focused());
        EXPECT_EQ(f.ActivePage(), road.page);
        if (road.messageLine) {
            EXPECT_EQ(f.LabelMessage.Text(), road.messageLine);
        }

        // A control's own mnemonic comes before the menu's (the Tools page's "&File").
        if (!PageHasMnemonic(f, 'F')) {
            EXPECT_EQ(AltOpens('F'), GetSubMenu(GetMenu(f.Handle()), 0));
        }
        EXPECT_EQ(AltOpens('V'), GetSubMenu(GetMenu(f.Handle()), 2));
        EXPECT_TRUE(expected.Focused());
        if (auto* edit = dynamic_cast<qv::ui::Edit*>(&expected)) {
            SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
            PressKey('7');
            EXPECT_EQ(edit->Text(), "7");
        }
        form_->Close();
        PumpMessages();
    }
}

TEST_F(KeyboardFocusTest, KeysNeverHangTheWindowWhateverHoldsTheFocus) {
    StartFresh();
    auto& f = Form();
    f.ActionMessagesExecute();
    // Whatever road might strand the focus on a control out of sight, the keys still work.
    SetFocus(f.EditLockPrice.Handle());
    EXPECT_EQ(AltOpens('V'), GetSubMenu(GetMenu(f.Handle()), 2));
    EXPECT_EQ(AltOpens('F'), GetSubMenu(GetMenu(f.Handle()), 0));
    EXPECT_TRUE(IsWindowVisible(GetFocus()));
    EXPECT_TRUE(f.MemoMessages.Focused());
}

TEST_F(KeyboardFocusTest, TheSelectedTabShowsThePageOfEachViewActionAndTabPick) {
    StartFresh();
    auto& f = Form();
    HWND tabs = f.PageControl1.Handle();
    const std::pair<UINT, const char*> viewKeys[] = {{'M', "Messages"}, {'A', "Lock Batch FIle"}, {'T', "Tools"},
                                                     {'Q', "Quick Start"}, {'N', "Notes"}, {'L', "Lock"}};
    for (const auto& [key, caption] : viewKeys) {
        PressKey(key, true, true);
        EXPECT_EQ(SelectedTabCaption(tabs), caption);
        EXPECT_TRUE(IsWindowVisible(GetFocus()));
    }
    const char* captions[] = {"Lock", "Messages", "Lock Batch FIle", "Tools", "Quick Start", "Notes"};
    for (int index : {5, 2, 4, 1, 3, 0}) {
        ClickTab(index);
        EXPECT_EQ(SelectedTabCaption(tabs), captions[index]);
        EXPECT_TRUE(IsWindowVisible(GetFocus())) << captions[index];
        EXPECT_TRUE(IsWindowVisible(f.PageControl1.Page(index)));
    }
}

}  // namespace
}  // namespace qvtest
