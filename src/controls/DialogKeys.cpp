#include "controls/DialogKeys.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/Control.h"
#include "core/Text.h"

namespace qv::ui {

namespace {

LRESULT DialogCode(HWND control, const MSG* message) {
    return SendMessageA(control, WM_GETDLGCODE, message ? message->wParam : 0, reinterpret_cast<LPARAM>(message));
}

// A control that can carry a mnemonic, and the one it carries.
char MnemonicOfControl(HWND control) {
    const LRESULT code = DialogCode(control, nullptr);
    if (!(code & (DLGC_BUTTON | DLGC_STATIC))) return 0;
    if ((code & DLGC_STATIC) && (GetWindowLongA(control, GWL_STYLE) & SS_NOPREFIX)) return 0;
    return MnemonicOf(WindowText(control));
}

bool Usable(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

// A control that handles keys or clicks of its own answers the dialog manager with a code;
// labels and group boxes answer as statics, a window that only shows something (the status
// bar) not at all.
bool CanTakeFocus(HWND control) {
    const LRESULT code = DialogCode(control, nullptr);
    return code != 0 && !(code & DLGC_STATIC);
}

// The next control in `focus`'s group, round the group, that can take the focus; `focus`
// itself when there is none. The dialog manager's step already passes over hidden and
// disabled windows.
HWND NextInGroup(HWND dialog, HWND focus, bool backwards) {
    std::vector<HWND> passed;
    for (HWND next = GetNextDlgGroupItem(dialog, focus, backwards); next && next != focus;
         next = GetNextDlgGroupItem(dialog, next, backwards)) {
        if (CanTakeFocus(next)) return next;
        // Round the group without meeting `focus` (not a member the step sees): stop.
        if (std::ranges::find(passed, next) != passed.end()) break;
        passed.push_back(next);
    }
    return focus;
}

HWND FindBelow(HWND parent, char letter) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        if (IsWindowEnabled(child) && MnemonicOfControl(child) == letter) return child;
        if (HWND found = FindBelow(child, letter)) return found;
    }
    return nullptr;
}

}  // namespace

HWND FindMnemonicTarget(HWND root, char letter) {
    const char wanted = MnemonicOf(std::string("&") + letter);
    return wanted ? FindBelow(root, wanted) : nullptr;
}

void PressMnemonic(HWND control) {
    if ((DialogCode(control, nullptr) & DLGC_STATIC) || IsGroupBox(control)) {
        for (HWND next = GetWindow(control, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
            if (Usable(next) && (GetWindowLongA(next, GWL_STYLE) & WS_TABSTOP)) {
                SetFocus(next);
                return;
            }
        }
        return;
    }
    SendMessageA(control, BM_CLICK, 0, 0);
}

bool TakesCharacters(HWND focus, const MSG& message) {
    return (DialogCode(focus, &message) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) != 0;
}

bool TakesEnter(HWND focus, const MSG& message) {
    return (DialogCode(focus, &message) & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}

bool TakesArrows(HWND focus, const MSG& message) {
    return (DialogCode(focus, &message) & (DLGC_WANTARROWS | DLGC_WANTMESSAGE)) != 0;
}

void MoveFocusInGroup(HWND dialog, HWND focus, bool backwards) {
    HWND next = NextInGroup(dialog, focus, backwards);
    if (next == focus) return;
    if (DialogCode(next, nullptr) & DLGC_RADIOBUTTON) {
        SetFocus(next);
        if ((GetWindowLongA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
            SendMessageA(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
            SendMessageA(next, BM_CLICK, 0, 0);
        return;
    }
    // As Tab moves it: a field's text is selected, a push button takes the default look.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
}

bool IsPushButton(HWND control) {
    return (DialogCode(control, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

}  // namespace qv::ui
