// The window's keyboard routing of mnemonics, Enter and the arrow keys, in the form
// library's manner: an Alt+letter, or the letter alone while the focused control takes no
// characters, goes to the first matching control in layout order (the page shown, then
// the bottom panel); Enter runs the default button of the page shown unless the focused
// control takes Enter, and a focused push button presses itself; an arrow key that the
// focused control does not take moves the focus among the controls of its group that can
// take it, never onto a label, a group box or the message line.
#include "controls/DialogKeys.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

namespace {

bool ControlDown() { return GetKeyState(VK_CONTROL) < 0; }

// A key of its own, not a control character, space or Ctrl combination.
bool IsMnemonicCharacter(WPARAM character) { return character > ' ' && character < 256 && !ControlDown(); }

bool IsArrowKey(WPARAM key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

}  // namespace

bool TFormQuorvaneArtificer::RouteDialogKey(const MSG& message) {
    HWND focus = GetFocus();
    if (!focus) return false;
    switch (message.message) {
    case WM_CHAR:
        if (TakesCharacters(focus, message)) return false;
        [[fallthrough]];
    case WM_SYSCHAR: {
        if (!IsMnemonicCharacter(message.wParam)) return false;
        HWND target = FindMnemonicTarget(client_, static_cast<char>(message.wParam));
        if (!target) {
            // No control shows the letter: Alt+letter goes on to the menu, a letter alone to
            // the focused control. Not through the dialog manager, whose own search would
            // take the letter from a label that shows its "&" as typed (the message line).
            DispatchMessageA(&message);
            return true;
        }
        PressMnemonic(target);
        return true;
    }
    case WM_KEYDOWN: {
        if (IsArrowKey(message.wParam)) {
            if (!IsChild(client_, focus) || TakesArrows(focus, message)) return false;
            MoveFocusInGroup(client_, focus, message.wParam == VK_LEFT || message.wParam == VK_UP);
            return true;
        }
        if (message.wParam != VK_RETURN || ControlDown()) return false;
        if (TakesEnter(focus, message)) return false;
        if (IsChild(client_, focus) && IsPushButton(focus)) {
            SendMessageA(focus, BM_CLICK, 0, 0);
            return true;
        }
        // As a click on it does (a field's exit check runs as the focus leaves it).
        if (Button* button = VisibleDefaultButton()) button->Click();
        return true;
    }
    default:
        return false;
    }
}

Button* TFormQuorvaneArtificer::VisibleDefaultButton() const {
    for (Control* control : AllControls()) {
        auto* button = dynamic_cast<Button*>(control);
        if (button && button->IsDefault() && button->Visible() && button->Enabled()) return button;
    }
    return nullptr;
}

}  // namespace qv::ui
