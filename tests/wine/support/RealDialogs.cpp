/*
 * Lets a test see the program's real boxes and common dialogs and closes each one as a user would.
 * While a RealDialogs lives, no interaction is installed, its thread is registered with the
 * watchdog, and a 50 ms thread timer enumerates the thread's windows. Each visible, not yet marked
 * standard dialog is marked, has its caption recorded, is shown to the look callback and gets a
 * posted WM_COMMAND with the chosen button. The state sits at namespace scope because the timer
 * callback carries no pointer to the object, so a second instance would overwrite the first's
 * settings.
 */
#include "support/RealDialogs.h"

#include "controls/Interaction.h"
#include "support/WineTestSupport.h"

namespace qvtest {

namespace {

// The command posted to each dialog; set by the constructor.
int g_button = IDCANCEL;
// Captions in the order the dialogs were found; kept after destruction until the next constructor
// clears it.
std::vector<std::string> g_closed;
std::function<void(HWND)> g_look;

BOOL CALLBACK CloseIfDialog(HWND window, LPARAM) {
    char cls[32] = {};
    GetClassNameA(window, cls, sizeof cls);
    // "#32770" is the standard dialog class, used by message boxes and the common dialogs alike.
    if (!IsWindowVisible(window) || lstrcmpA(cls, "#32770") != 0) return TRUE;
    // A dialog still up at the next tick after its close was posted is neither recorded nor handed
    // to the look callback a second time.
    if (GetPropA(window, "qvtest.closing")) return TRUE;  // already told to close
    SetPropA(window, "qvtest.closing", reinterpret_cast<HANDLE>(1));
    char caption[256] = {};
    GetWindowTextA(window, caption, sizeof caption);
    g_closed.emplace_back(caption);
    if (g_look) g_look(window);
    // Posted, not sent: the dialog handles it in its own modal loop, after the enumeration has
    // returned.
    PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(g_button), 0);
    return TRUE;
}

void CALLBACK CloseDialogsOfThisThread(HWND, UINT, UINT_PTR, DWORD) {
    // A thread timer's callback runs only from a message loop of this thread, which a modal
    // dialog's loop is, so dialogs are found while they block the program's call.
    EnumThreadWindows(GetCurrentThreadId(), CloseIfDialog, 0);
}

}  // namespace

RealDialogs::RealDialogs(ScriptedInteraction& scripted, int button, std::function<void(HWND)> look)
    : scripted_(scripted) {
    g_button = button;
    g_look = std::move(look);
    g_closed.clear();
    // With no interaction installed the program shows its real boxes and dialogs.
    qv::ui::InstallInteraction(nullptr);
    // Keeps the watchdog from closing these dialogs itself with its own commands.
    ExpectDialogsOfThisThread(true);
    // A null window makes this a thread timer that calls CloseDialogsOfThisThread every 50 ms.
    timer_ = SetTimer(nullptr, 0, 50, CloseDialogsOfThisThread);
}

RealDialogs::~RealDialogs() {
    KillTimer(nullptr, timer_);
    g_look = nullptr;
    ExpectDialogsOfThisThread(false);
    // Hands the scripted interaction back, not whatever was installed before the constructor ran.
    qv::ui::InstallInteraction(&scripted_);
}

const std::vector<std::string>& RealDialogs::Closed() const { return g_closed; }

}  // namespace qvtest
