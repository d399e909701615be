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
#include <map>
#include <thread>

#include "FakeTvqvlRecord.h"
#include "resources/ResourceIds.h"
#include "settings/FormOptionsDirectoryDialog.h"
#include "support/FakeStarts.h"
#include "support/RealDialogs.h"

namespace qvtest {
namespace {

using qv::settings::TFormOptionsDirectory;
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

// The letter that a caption drawn with prefixes shows underlined, upper-cased: the one
// after the first single "&" ("&&" shows one plain "&"); 0 when there is none.
char UnderlinedLetter(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// The letter that a control shows underlined, read from what the user sees rather than
// from the program's key handling: the system underlines the character after a single
// "&" in the captions of buttons (push buttons, check boxes, radio buttons, group boxes)
// and of text labels, unless a label says SS_NOPREFIX. Fields, lists and other controls
// show their text as it is. 0 when the control shows none.
char ShownMnemonic(HWND control) {
    const std::string cls = ClassOf(control);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    bool underlines = false;
    if (lstrcmpiA(cls.c_str(), "Button") == 0) {
        underlines = (style & BS_TYPEMASK) != BS_OWNERDRAW;
    } else if (lstrcmpiA(cls.c_str(), "Static") == 0) {
        const LONG kind = style & SS_TYPEMASK;
        const bool text = kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE ||
                          kind == SS_LEFTNOWORDWRAP;
        underlines = text && !(style & SS_NOPREFIX);
    }
    return underlines ? UnderlinedLetter(WindowText(control)) : 0;
}

BOOL CALLBACK AddShownMnemonic(HWND child, LPARAM letters) {
    if (IsWindowVisible(child))
        if (char m = ShownMnemonic(child)) *reinterpret_cast<std::string*>(letters) += m;
    return TRUE;
}

// The letters that the window's visible controls show underlined.
std::string ShownMnemonics(HWND window) {
    std::string letters;
    EnumChildWindows(window, AddShownMnemonic, reinterpret_cast<LPARAM>(&letters));
    return letters;
}

// Runs the thread's queue as the program's message loop does: each message offered to the
// window's key handling first.
void PumpThroughTheProgram(TFormQuorvaneArtificer& form) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (form.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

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

    // Posts one key message to the focused control, with Alt or Ctrl held as given, and
    // runs it through the program's loop.
    void SendKey(UINT key, bool up, bool alt, bool ctrl = false) {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_MENU] = alt ? 0x80 : 0;
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        state[VK_SHIFT] = 0;
        SetKeyboardState(state);
        const bool system = alt || key == VK_MENU;
        const UINT message = system ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
        const LPARAM flags = 1 | (alt ? (1 << 29) : 0) | (up ? (3u << 30) : 0);
        PostMessageA(GetFocus() ? GetFocus() : Form().Handle(), message, key, flags);
        PumpThroughTheProgram(Form());
    }


    static bool PageHasMnemonic(TFormQuorvaneArtificer& f, char letter) {
        HWND page = f.PageControl1.Page(f.PageControl1.ActivePageIndex());
        for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (ShownMnemonic(child) == letter) return true;
        return false;
    }

    bool InBottomPanel(HWND focus) {
        return focus == Form().ButtonOK.Handle() || focus == Form().ButtonCancel.Handle();
    }

public:
    // One key as the keyboard sends it (down, then up), alone or under Alt, through the
    // program's own loop. Under Alt, a key that opens a menu is reported as a failure.
    void Type(UINT key, bool alt = false) {
        if (alt) {
            EXPECT_EQ(AltOpens(key), nullptr) << "Alt+" << static_cast<char>(key) << " opened a menu";
            return;
        }
        SendKey(key, false, false);
        SendKey(key, true, false);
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
    // The Settings dialog, opened from the menu command and left as the user leaves it.
    auto settingsLeftBy = [](std::function<void(TFormOptionsDirectory&)> leave) {
        return [leave](KeyboardFocusTest&, TFormQuorvaneArtificer& f) {
            ExpectDialogsOfThisThread(true);
            f.RunCommand(IDM_ActionSettings);
            PumpMessages();
            auto* dialog = qv::settings::FormOptionsDirectoryDialog::FormOptionsDirectory;
            ASSERT_NE(dialog, nullptr);
            const HWND handle = dialog->Handle();
            EXPECT_EQ(GetActiveWindow(), handle);
            leave(*dialog);
            EXPECT_FALSE(IsWindowVisible(handle));
            ExpectDialogsOfThisThread(false);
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
        {"print setup dialog cancelled", productName,
         withRealDialogs([](KeyboardFocusTest&, TFormQuorvaneArtificer& f) { f.RunCommand(IDM_FilePrintSetup1); }),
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
        {"Settings dialog cancelled", productName, settingsLeftBy([](TFormOptionsDirectory& d) {
             ClickAsTheUser(d.ButtonCancel.Handle());
         }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockCallingProgram; }, Page::Lock, nullptr},
        {"Settings dialog confirmed", productName, settingsLeftBy([](TFormOptionsDirectory& d) {
             ClickAsTheUser(d.ButtonOK.Handle());
         }),
         [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockCallingProgram; }, Page::Lock, nullptr},
        {"Settings dialog closed by its close box", productName, settingsLeftBy([](TFormOptionsDirectory& d) {
             PostMessageA(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
             PumpMessages();
         }),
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

// A mnemonic that a page's control shares with the bottom panel goes to the page's
// control: the page comes before the bottom panel, wherever the focus is on the page.
struct SharedMnemonic {
    const char* page;
    Page shown;
    UINT viewKey;  // with Ctrl+Alt
    char letter;
    Control& (*pageButton)(TFormQuorvaneArtificer&);  // holds the focus for the letter alone
    void (*arrange)(KeyboardFocusTest&, TFormQuorvaneArtificer&);
    void (*pressed)(KeyboardFocusTest&, TFormQuorvaneArtificer&);  // what the page's control does
};

void FillMemos(KeyboardFocusTest&, TFormQuorvaneArtificer& f) {
    for (qv::ui::Memo* memo : {&f.MemoMessages, &f.MemoLockBatchFile, &f.MemoNotes}) memo->SetText("my notes");
}

const SharedMnemonic kSharedMnemonics[] = {
    {"Tools", Page::Tools, 'T', 'C', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsTestLock; },
     [](KeyboardFocusTest& t, TFormQuorvaneArtificer&) { t.Boxes().AllowUnscriptedBoxes(true); },  // the error box
     [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
         EXPECT_EQ(f.LabelMessage.Text(), "File does not exist.");
         ASSERT_FALSE(t.Boxes().Boxes().empty());
         EXPECT_EQ(t.Boxes().Boxes().back().text, "File does not exist.");
     }},
    {"Messages", Page::Messages, 'M', 'C', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonMessagesSave; },
     FillMemos, [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) { EXPECT_EQ(f.MemoMessages.Text(), ""); }},
    {"Lock Batch File", Page::LockBatchFile, 'A', 'C',
     [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonLockBatchFileSave; }, FillMemos,
     [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) { EXPECT_EQ(f.MemoLockBatchFile.Text(), ""); }},
    {"Notes", Page::Notes, 'N', 'C', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonNotesSave; },
     FillMemos, [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) { EXPECT_EQ(f.MemoNotes.Text(), ""); }},
    {"Quick Start", Page::QuickStart, 'Q', 'A',
     [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonQuickStartTestLock; },
     [](KeyboardFocusTest&, TFormQuorvaneArtificer&) {},
     [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) {
         // The page's own All checks its fields first; the bottom one would start a generation.
         EXPECT_EQ(f.LabelMessage.Text(), "ERROR: Calling Program is missing.");
         EXPECT_EQ(f.MemoMessages.Text().find("LOCK START"), std::string::npos);
     }},
};

TEST_F(KeyboardFocusTest, AMnemonicGoesToThePageBeforeTheBottomPanel) {
    for (const SharedMnemonic& row : kSharedMnemonics) {
        for (bool alt : {true, false}) {
            SCOPED_TRACE(std::string(row.page) + (alt ? ": Alt+" : ": ") + row.letter);
            StartFresh();
            auto& f = Form();
            Boxes().Clear();
            Boxes().AllowUnscriptedBoxes(false);
            PressKey(row.viewKey, true, true);
            ASSERT_EQ(f.ActivePage(), row.shown);
            row.arrange(*this, f);
            // Alt+letter from where the page action left the focus; the letter alone from a
            // button after the matching one (or the matching one itself).
            if (!alt) FocusOn(row.pageButton(f));
            Type(static_cast<UINT>(row.letter), alt);
            if (f.Closed()) {
                ADD_FAILURE() << "the bottom panel's button took the key: the window closed";
                continue;
            }
            row.pressed(*this, f);
            form_->Close();
            PumpMessages();
        }
    }
}

TEST_F(KeyboardFocusTest, TheTableHoldsEveryMnemonicThatAPageSharesWithTheBottomPanel) {
    StartFresh();
    auto& f = Form();
    std::string bottom;
    for (Control* button : {static_cast<Control*>(&f.ButtonOK), static_cast<Control*>(&f.ButtonCancel)})
        bottom += ShownMnemonic(button->Handle());
    for (int index = 0; index < 6; ++index) {
        for (HWND c = GetWindow(f.PageControl1.Page(index), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            const char m = ShownMnemonic(c);
            if (!m || bottom.find(m) == std::string::npos) continue;
            bool listed = false;
            for (const SharedMnemonic& row : kSharedMnemonics) listed |= static_cast<int>(row.shown) == index && row.letter == m;
            EXPECT_TRUE(listed) << "page " << index << " shares '" << m << "' with the bottom panel";
        }
    }
}

// An Alt+letter, or a letter alone on a button, presses a control only when a visible
// control shows that letter underlined. Texts that hold an "&" but show it as typed
// (fields, and the message line, which shows file names as they are) give no mnemonic:
// the key leaves the focus where it was, and a menu of that letter opens as usual.
TEST_F(KeyboardFocusTest, ALetterThatNoControlShowsUnderlinedPressesNoControl) {
    StartFresh();
    auto& f = Form();
    f.EditLockTitle.SetText("&Help R&D");
    f.EditToolsFileName.SetText("C:\\&Net\\B&W.exe");
    f.EditQuickStartCallingProgram.SetText("&Options.exe");
    std::string menus;
    HMENU bar = GetMenu(f.Handle());
    for (int item = 0; item < GetMenuItemCount(bar); ++item) {
        char caption[64] = {};
        GetMenuStringA(bar, static_cast<UINT>(item), caption, sizeof caption, MF_BYPOSITION);
        menus += UnderlinedLetter(caption);
    }
    ASSERT_EQ(menus, "FEVONH");
    const char* pages[] = {"Lock", "Messages", "Lock Batch FIle", "Tools", "Quick Start", "Notes"};
    for (int index = 0; index < 6; ++index) {
        ClickTab(index);
        f.SetMessageLine("Saved G&H\\M&N\\R&D\\U&V\\&W&Z.qvp");
        const std::string shown = ShownMnemonics(f.Handle());
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (shown.find(letter) != std::string::npos) continue;
            SCOPED_TRACE(std::string(pages[index]) + ": Alt+" + letter);
            HWND before = GetFocus();
            ASSERT_NE(before, nullptr);
            const HMENU opened = AltOpens(static_cast<UINT>(letter));
            const bool hasMenu = menus.find(letter) != std::string::npos;
            EXPECT_EQ(opened != nullptr, hasMenu);
            EXPECT_EQ(GetFocus(), before) << "a control that shows no &" << letter << " took the key: the focus "
                                          << "went from \"" << WindowText(before) << "\" to \""
                                          << WindowText(GetFocus()) << "\"";
            ASSERT_FALSE(f.Closed());
        }
        // The letter alone while a button holds the focus.
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (shown.find(letter) != std::string::npos) continue;
            SCOPED_TRACE(std::string(pages[index]) + ": " + letter + " on a button");
            FocusOn(f.ButtonCancel);
            Type(static_cast<UINT>(letter));
            EXPECT_TRUE(f.ButtonCancel.Focused()) << "a control that shows no &" << letter << " took the key: the "
                                                  << "focus went to \"" << WindowText(GetFocus()) << "\"";
            ASSERT_FALSE(f.Closed());
        }
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(KeyboardFocusTest, ALetterTypedIntoAFieldStaysTextAndAltTakesTheControlsOrTheMenu) {
    StartFresh();
    auto& f = Form();
    // Typing: the shared letters reach the fields; nothing is pressed.
    const struct { UINT viewKey; Control& (*field)(TFormQuorvaneArtificer&); } fields[] = {
        {'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.EditToolsFileName; }},
        {'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.MemoNotes; }},
        {'Q', [](TFormQuorvaneArtificer& f) -> Control& { return f.EditQuickStartCallingProgram; }},
    };
    for (const auto& row : fields) {
        PressKey(row.viewKey, true, true);
        Control& field = row.field(f);
        FocusOn(field);
        Type('C');
        Type('A');
        EXPECT_EQ(field.Text(), "ca");
        EXPECT_TRUE(field.Focused());
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
    // Alt: a control of the page before the menu of the same letter, the menu otherwise.
    PressKey('T', true, true);
    EXPECT_EQ(AltOpens('E'), GetSubMenu(GetMenu(f.Handle()), 1));
    Boxes().CancelFileDialog();
    Type('F', true);
    EXPECT_EQ(Boxes().FileDialogs().size(), 1u);
    EXPECT_FALSE(f.Closed());
}

// Enter runs the visible default button of the page shown, as a click on it does, unless
// the focused control takes Enter itself.
TEST_F(KeyboardFocusTest, EnterRunsThePagesDefaultButtonUnlessTheFocusedControlTakesIt) {
    const struct {
        const char* name;
        UINT viewKey;
        Control& (*focus)(TFormQuorvaneArtificer&);
        bool dropDown;    // the focused combo box shows its list
        bool saveDialog;  // the road opens the save dialog (cancelled)
        void (*check)(KeyboardFocusTest&, TFormQuorvaneArtificer&);
    } rows[] = {
        {"Lock page field", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockTitle; }, false, false,
         [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) {
             EXPECT_EQ(f.EditGeneratedLockParameters.Text(), "TVQVL.EXE /PAPP.EXE ");
         }},
        {"Lock page check box", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.CheckBoxLockSecure; }, false,
         false,
         [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) {
             EXPECT_EQ(f.EditGeneratedLockParameters.Text(), "TVQVL.EXE /PAPP.EXE ");
             EXPECT_FALSE(f.CheckBoxLockSecure.Checked());
         }},
        {"dropped-down list: Enter closes it", 'L',
         [](TFormQuorvaneArtificer& f) -> Control& { return f.ComboBoxLockFormColor; }, true, false,
         [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) {
             EXPECT_EQ(SendMessageA(f.ComboBoxLockFormColor.Handle(), CB_GETDROPPEDSTATE, 0, 0), 0);
             EXPECT_EQ(f.EditGeneratedLockParameters.Text(), "");
         }},
        {"memo: a new line", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.MemoNotes; }, false, false,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
             EXPECT_EQ(f.MemoNotes.Text(), "\r\n");
             EXPECT_TRUE(t.Boxes().FileDialogs().empty());
         }},
        {"memo page's tabs: its Save", 'M', [](TFormQuorvaneArtificer& f) -> Control& { return f.PageControl1; },
         false, true,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer&) {
             ASSERT_EQ(t.Boxes().FileDialogs().size(), 1u);
             EXPECT_EQ(t.Boxes().FileDialogs()[0].fileName, "QuorvaneMessages.txt");
         }},
        {"focused button pressed itself", 'A',
         [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonLockBatchFileClear; }, false, false,
         [](KeyboardFocusTest& t, TFormQuorvaneArtificer& f) {
             EXPECT_EQ(f.MemoLockBatchFile.Text(), "");
             EXPECT_TRUE(t.Boxes().FileDialogs().empty());
         }},
        {"Tools button", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsTestLock; }, false, false,
         [](KeyboardFocusTest&, TFormQuorvaneArtificer& f) {
             EXPECT_EQ(f.LabelMessage.Text(),
                       "ERROR: You have not generated the Lock parameters yet. Press the ALL button.");
             EXPECT_EQ(f.EditGeneratedLockParameters.Text(), "");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartFresh();
        auto& f = Form();
        f.EditLockCallingProgram.SetText("APP.EXE");
        f.MemoLockBatchFile.SetText("batch");
        Boxes().Clear();
        if (row.saveDialog) Boxes().CancelFileDialog();
        PressKey(row.viewKey, true, true);
        Control& focus = row.focus(f);
        FocusOn(focus);
        if (row.dropDown) {
            SendMessageA(focus.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
            ASSERT_NE(SendMessageA(focus.Handle(), CB_GETDROPPEDSTATE, 0, 0), 0);
        }
        Type(VK_RETURN);
        ASSERT_FALSE(f.Closed());
        row.check(*this, f);
        f.EditGeneratedLockParameters.SetText("");  // no question on closing
        form_->Close();
        PumpMessages();
    }
}

// Leaving a bad price puts the focus back on it, but a click on OK still generates (the
// check's message then gives way to the generation's). Enter there does what the click does.
TEST_F(KeyboardFocusTest, EnterWithABadPriceDoesWhatAClickOnOkDoes) {
    std::string outcome[2];
    for (bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "click");
        StartFresh();
        auto& f = Form();
        f.EditLockCallingProgram.SetText("APP.EXE");
        PressKey('L', true, true);
        f.EditLockPrice.SetText("1,000");
        FocusOn(f.EditLockPrice);
        if (enter) {
            Type(VK_RETURN);
        } else {
            HWND ok = f.ButtonLockGenerate.Handle();
            PostMessageA(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
            PostMessageA(ok, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
            PumpThroughTheProgram(Form());
        }
        outcome[enter] = f.EditGeneratedLockParameters.Text() + "|" + f.LabelMessage.Text() + "|" +
                         (f.EditLockPrice.Focused() ? "price" : "elsewhere");
        f.EditGeneratedLockParameters.SetText("");  // no question on closing
        form_->Close();
        PumpMessages();
    }
    EXPECT_EQ(outcome[1], outcome[0]);
    EXPECT_EQ(outcome[1], "TVQVL.EXE /$1,000 /PAPP.EXE |Lock parameters generated. Check Messages Page.|price");
}

// A window that shows the focus when it has it: a field, a list, a button, a check box, a
// radio item or the tab strip. Labels (the message line among them), group boxes and the
// status bar show no focus mark.
bool ShowsTheFocus(HWND window) {
    const std::string cls = ClassOf(window);
    if (lstrcmpiA(cls.c_str(), "Button") == 0) return !qv::ui::IsGroupBox(window);
    for (const char* taker : {"Edit", "ComboBox", WC_TABCONTROLA})
        if (lstrcmpiA(cls.c_str(), taker) == 0) return true;
    return false;
}

// An arrow key on a control that does not take arrows itself moves the focus within the
// control's group, as in a dialog made from a resource script, but only onto a control
// that shows the focus: never onto a label, a group box, the message line or the status
// bar. It stays on the page shown (or in the bottom panel), and a radio item passes the
// focus and the selection to the next or previous item of its group, raising the group's
// click.
TEST_F(KeyboardFocusTest, ArrowKeysMoveTheFocusOnlyAmongControlsThatShowIt) {
    const struct {
        const char* name;
        UINT viewKey;
        Control& (*control)(TFormQuorvaneArtificer&);
        UINT key;
        int item;  // radio rows: the item that holds the focus and the selection; -1 otherwise
    } rows[] = {
        {"Lock: SSL, Right", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.CheckBoxLockSecure; }, VK_RIGHT, -1},
        {"Lock: SSL, Up", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.CheckBoxLockSecure; }, VK_UP, -1},
        {"Lock: OK, Right", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonLockGenerate; }, VK_RIGHT, -1},
        {"Lock: OK, Left", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonLockGenerate; }, VK_LEFT, -1},
        {"Lock: Bevel Inner, Down", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.RadioGroupLockBevelInner; }, VK_DOWN, 0},
        {"Lock: Bevel Outer, Up from the first", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.RadioGroupLockBevelOuter; }, VK_UP, 0},
        {"Lock: Bevel Width, Right from the last", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.RadioGroupLockBevelWidth; }, VK_RIGHT, 3},
        {"Lock: splash Display, Right", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.RadioGroupSplashScreen; }, VK_RIGHT, 0},
        {"Messages: Save, Right", 'M', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonMessagesSave; }, VK_RIGHT, -1},
        {"Messages: Save, Left", 'M', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonMessagesSave; }, VK_LEFT, -1},
        {"Messages: Clear, Right", 'M', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonMessagesClear; }, VK_RIGHT, -1},
        {"Lock Batch File: Save, Up", 'A', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonLockBatchFileSave; }, VK_UP, -1},
        {"Lock Batch File: Clear, Down", 'A', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonLockBatchFileClear; }, VK_DOWN, -1},
        {"Tools: Code, Right", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsCode; }, VK_RIGHT, -1},
        {"Tools: Code, Left", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsCode; }, VK_LEFT, -1},
        {"Tools: CRC, Right", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsCRCFileCheck; }, VK_RIGHT, -1},
        {"Tools: CRC, Up", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsCRCFileCheck; }, VK_UP, -1},
        {"Tools: File, Left", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsOpenFile; }, VK_LEFT, -1},
        {"Tools: File, Right", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsOpenFile; }, VK_RIGHT, -1},
        {"Tools: Test Lock, Left", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsTestLock; }, VK_LEFT, -1},
        {"Tools: Simulate, Right", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsSimulate; }, VK_RIGHT, -1},
        {"Tools: Language, Down from the last", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.RadioGroupToolsLanguage; }, VK_DOWN, 4},
        {"Tools: Language, Left from the first", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.RadioGroupToolsLanguage; }, VK_LEFT, 0},
        {"Quick Start: All, Right", 'Q', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonQuickStartAll; }, VK_RIGHT, -1},
        {"Quick Start: Test Lock, Up", 'Q', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonQuickStartTestLock; }, VK_UP, -1},
        {"Quick Start: check box, Left", 'Q', [](TFormQuorvaneArtificer& f) -> Control& { return f.CheckBox1; }, VK_LEFT, -1},
        {"Quick Start: check box, Down", 'Q', [](TFormQuorvaneArtificer& f) -> Control& { return f.CheckBox1; }, VK_DOWN, -1},
        {"Notes: Save, Left", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonNotesSave; }, VK_LEFT, -1},
        {"Notes: Clear, Right", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonNotesClear; }, VK_RIGHT, -1},
        {"bottom: All, Left", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonOK; }, VK_LEFT, -1},
        {"bottom: All, Up", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonOK; }, VK_UP, -1},
        {"bottom: Close, Right", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonCancel; }, VK_RIGHT, -1},
        {"bottom: Close, Down", 'Q', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonCancel; }, VK_DOWN, -1},
    };
    StartFresh();
    auto& f = Form();
    // The page whose control a window is; the window's client (the bottom panel) otherwise.
    auto regionOf = [&f](HWND window) {
        for (int index = 0; index < f.PageControl1.PageCount(); ++index)
            if (IsChild(f.PageControl1.Page(index), window)) return f.PageControl1.Page(index);
        return GetParent(f.ButtonOK.Handle());
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PressKey(row.viewKey, true, true);
        Control& control = row.control(f);
        auto* radio = dynamic_cast<qv::ui::RadioGroup*>(&control);
        int clicks = 0;
        std::function<void()> handler;
        if (radio) {
            radio->SetItemIndex(row.item);
            SetFocus(radio->Parts()[static_cast<std::size_t>(row.item) + 1]);
            PumpMessages();
            handler = radio->OnClick;
            radio->OnClick = [&handler, &clicks] {
                ++clicks;
                if (handler) handler();
            };
        } else {
            FocusOn(control);
        }
        const HWND before = GetFocus();
        ASSERT_TRUE(control.Focused());

        Type(row.key);
        const HWND after = GetFocus();
        ASSERT_NE(after, nullptr);
        EXPECT_TRUE(ShowsTheFocus(after) && IsWindowVisible(after) && IsWindowEnabled(after))
            << "the focus went to the " << ClassOf(after) << " \"" << WindowText(after) << "\"";
        EXPECT_EQ(regionOf(after), regionOf(before)) << "the focus left for \"" << WindowText(after) << "\"";
        if (radio) {
            const bool forward = row.key == VK_RIGHT || row.key == VK_DOWN;
            const int count = radio->ItemCount();
            const int next = (row.item + (forward ? 1 : count - 1)) % count;
            EXPECT_EQ(after, radio->Parts()[static_cast<std::size_t>(next) + 1]);
            EXPECT_EQ(radio->ItemIndex(), next);
            EXPECT_EQ(clicks, 1);
            radio->OnClick = handler;
        }
    }
    EXPECT_FALSE(f.Closed());
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// Minimised and restored, or deactivated and activated again, the window gives the
// keyboard back to the control that had it.
TEST_F(KeyboardFocusTest, MinimiseAndRestoreGiveTheFocusBackToTheSameControl) {
    const struct {
        const char* name;
        UINT viewKey;
        HWND (*control)(TFormQuorvaneArtificer&);
    } rows[] = {
        {"Lock: Demo Title", 'L', [](TFormQuorvaneArtificer& f) { return f.EditLockTitle.Handle(); }},
        {"Lock: a radio item", 'L', [](TFormQuorvaneArtificer& f) { return f.RadioGroupLockBevelOuter.Parts()[2]; }},
        {"Lock: a radio item reached by arrow keys", 'L',
         [](TFormQuorvaneArtificer& f) {
             // The group is entered on its first item, and Down twice moves to the third,
             // as the program's loop handles the keys.
             SetFocus(f.RadioGroupLockBevelInner.Parts()[1]);
             for (int i = 0; i < 2; ++i) {
                 PostMessageA(GetFocus(), WM_KEYDOWN, VK_DOWN, 1);
                 PostMessageA(GetFocus(), WM_KEYUP, VK_DOWN, 1 | (3u << 30));
                 PumpThroughTheProgram(f);
             }
             HWND third = f.RadioGroupLockBevelInner.Parts()[3];
             return GetFocus() == third ? third : nullptr;  // null: the keys did not get there
         }},
        {"Tools: Simulate", 'T', [](TFormQuorvaneArtificer& f) { return f.ButtonToolsSimulate.Handle(); }},
        {"Notes: the memo", 'N', [](TFormQuorvaneArtificer& f) { return f.MemoNotes.Handle(); }},
        {"Quick Start: URL", 'Q', [](TFormQuorvaneArtificer& f) { return f.EditQuickStartURL.Handle(); }},
    };
    const struct {
        const char* name;
        void (*away)(HWND frame);
        bool (*gone)(HWND frame);
        void (*back)(HWND frame);
    } roads[] = {
        {"system commands", [](HWND w) { SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0); },
         [](HWND w) { return IsIconic(w) != FALSE; }, [](HWND w) { SendMessageA(w, WM_SYSCOMMAND, SC_RESTORE, 0); }},
        {"ShowWindow", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }, [](HWND w) { return IsIconic(w) != FALSE; },
         [](HWND w) { ShowWindow(w, SW_RESTORE); }},
        // Under Wine the frame's own focus handling hides a focus taken away: take it here.
        {"activation without the focus", [](HWND) { SetFocus(nullptr); }, [](HWND) { return GetFocus() == nullptr; },
         [](HWND w) { SendMessageA(w, WM_ACTIVATE, WA_ACTIVE, 0); }},
    };
    for (const auto& road : roads) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(road.name) + ", " + row.name);
            StartFresh();
            auto& f = Form();
            PressKey(row.viewKey, true, true);
            HWND control = row.control(f);
            ASSERT_NE(control, nullptr);
            if (GetFocus() != control) SetFocus(control);
            PumpMessages();
            ASSERT_EQ(GetFocus(), control);
            road.away(f.Handle());
            ASSERT_TRUE(PumpUntil([&] { return road.gone(f.Handle()); }));
            road.back(f.Handle());
            EXPECT_TRUE(PumpUntil([&] { return !IsIconic(f.Handle()) && GetFocus() != nullptr; }));
            EXPECT_EQ(GetFocus(), control) << "the focus is on control " << GetDlgCtrlID(GetFocus()) << ", not on "
                                           << GetDlgCtrlID(control);
            form_->Close();
            PumpMessages();
        }
    }
}

void CALLBACK EndMenuOnTimer(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

// While the window is an icon it shows no control, so no key may act on one: no typing,
// no mnemonic, no button pressed, no shortcut of the page. Each key goes to the icon as
// the message loop gets it (posted to the focused control, which the window keeps while
// it is an icon); restored, the window holds every text it held, with the focus where it was.
TEST_F(KeyboardFocusTest, KeysPressedWhileTheWindowIsAnIconReachNoControl) {
    enum Modifier { None, Ctrl, Alt };
    const struct {
        const char* name;
        UINT viewKey;
        Control& (*focus)(TFormQuorvaneArtificer&);
        UINT key;
        Modifier modifier;
    } rows[] = {
        {"Tools: C on a button (the bottom Close)", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsTestLock; }, 'C', None},
        {"Tools: Alt+C", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonToolsTestLock; }, 'C', Alt},
        {"Tools: a letter in the file field", 'T', [](TFormQuorvaneArtificer& f) -> Control& { return f.EditToolsFileName; }, 'X', None},
        {"Notes: Alt+C (Clear)", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.MemoNotes; }, 'C', Alt},
        {"Notes: a letter in the memo", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.MemoNotes; }, 'X', None},
        {"Notes: Del in the memo", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.MemoNotes; }, VK_DELETE, None},
        {"Notes: Ctrl+V in the memo", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.MemoNotes; }, 'V', Ctrl},
        {"Notes: Alt+S (Save)", 'N', [](TFormQuorvaneArtificer& f) -> Control& { return f.MemoNotes; }, 'S', Alt},
        {"Messages: Space on Clear", 'M', [](TFormQuorvaneArtificer& f) -> Control& { return f.ButtonMessagesClear; }, VK_SPACE, None},
        {"Quick Start: Alt+A (All)", 'Q', [](TFormQuorvaneArtificer& f) -> Control& { return f.EditQuickStartCallingProgram; }, 'A', Alt},
        {"Lock: Ctrl+X in a field", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockTitle; }, 'X', Ctrl},
        {"Lock: Ctrl+S (Save)", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockTitle; }, 'S', Ctrl},
        {"Lock: Enter (OK)", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.EditLockTitle; }, VK_RETURN, None},
        {"Lock: Space on SSL", 'L', [](TFormQuorvaneArtificer& f) -> Control& { return f.CheckBoxLockSecure; }, VK_SPACE, None},
    };
    // Posts one key event to where the system sends it, with the modifier held, and runs
    // it through the program's loop.
    auto post = [this](UINT key, bool up, Modifier held) { SendKey(key, up, held == Alt, held == Ctrl); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartFresh();
        auto& f = Form();
        Boxes().Clear();
        PressKey(row.viewKey, true, true);
        for (qv::ui::Memo* memo : {&f.MemoMessages, &f.MemoLockBatchFile, &f.MemoNotes}) memo->SetText("my notes");
        f.EditLockTitle.SetText("my title");
        f.EditToolsFileName.SetText("my.exe");
        SetClipboardText("pasted");
        Control& focus = row.focus(f);
        FocusOn(focus);
        if (auto* edit = dynamic_cast<qv::ui::Edit*>(&focus)) SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
        HWND focused = GetFocus();
        ASSERT_TRUE(focused == focus.Handle() || IsChild(focus.Handle(), focused));
        std::map<Control*, std::string> texts;
        for (Control* control : f.AllControls()) texts[control] = control->Text();

        SendMessageA(f.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ASSERT_TRUE(PumpUntil([&] { return IsIconic(f.Handle()) != FALSE; }));
        // A window menu that a key opens on the icon is closed again at once.
        const UINT_PTR closeMenus = SetTimer(nullptr, 0, 50, EndMenuOnTimer);
        const UINT modifierKey = row.modifier == Alt ? VK_MENU : VK_CONTROL;
        if (row.modifier != None) post(modifierKey, false, row.modifier);
        post(row.key, false, row.modifier);
        post(row.key, true, row.modifier);
        if (row.modifier != None) post(modifierKey, true, None);
        KillTimer(nullptr, closeMenus);
        if (f.Closed()) {
            ADD_FAILURE() << "the key closed the window";
            continue;
        }
        SendMessageA(f.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_TRUE(PumpUntil([&] { return !IsIconic(f.Handle()) && GetFocus() != nullptr; }));

        for (Control* control : f.AllControls())
            EXPECT_EQ(control->Text(), texts[control]) << "control " << control->Id();
        EXPECT_FALSE(f.CheckBoxLockSecure.Checked());
        EXPECT_EQ(ClipboardText(), "pasted");
        EXPECT_TRUE(Boxes().Boxes().empty());
        EXPECT_TRUE(Boxes().FileDialogs().empty());
        EXPECT_EQ(GetFocus(), focused) << "the focus is on control " << GetDlgCtrlID(GetFocus());
        form_->Close();
        PumpMessages();
    }
    // The system's own keys still reach the icon: Alt+F4 closes the window.
    StartFresh();
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(PumpUntil([&] { return IsIconic(Form().Handle()) != FALSE; }));
    post(VK_MENU, false, Alt);
    post(VK_F4, false, Alt);
    post(VK_F4, true, Alt);
    post(VK_MENU, true, None);
    EXPECT_TRUE(PumpUntil([&] { return Form().Closed(); }));
}

}  // namespace
}  // namespace qvtest
