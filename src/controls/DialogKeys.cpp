#include "controls/DialogKeys.h"

#include <string>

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

bool IsPushButton(HWND control) {
    return (DialogCode(control, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

}  // namespace qv::ui
