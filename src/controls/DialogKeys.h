#pragma once
// Keys as the form library routes them in a window built from nested dialogs. The
// dialog manager's own search for a mnemonic starts at the focused control and wraps
// round, so what a key presses depends on where the focus is; here the order is the
// window's layout: depth first in Z order, so a page comes before the panel below it.
#include <windows.h>

namespace qv::ui {

// The first visible, enabled control below `root`, in layout order, whose caption
// carries `letter` as its mnemonic (buttons, check boxes, radio buttons, group boxes
// and labels that show their "&"); null when there is none.
HWND FindMnemonicTarget(HWND root, char letter);

// Does for `control` what the dialog manager does for its mnemonic: a button, check box
// or radio button is clicked (which focuses it), a label or group box passes the focus
// to the control after it.
void PressMnemonic(HWND control);

// Whether the focused control takes this key message itself (asked as the dialog
// manager asks it): typed characters, Enter (a memo, a dropped-down list), or the arrow
// keys (fields, lists, the tab strip).
bool TakesCharacters(HWND focus, const MSG& message);
bool TakesEnter(HWND focus, const MSG& message);
bool TakesArrows(HWND focus, const MSG& message);

// Moves the focus for an arrow key as the dialog manager does, within the group of
// `dialog`'s controls that `focus` belongs to (a control with WS_GROUP and those after it
// up to the next), forwards or backwards round the group; a radio item reached is clicked,
// so the selection moves with the focus. Unlike the dialog manager it passes over every
// window that cannot take the focus (labels, group boxes, the status bar), since each label
// here starts the group of the field it names; when the group holds no other control that
// can, the focus stays.
void MoveFocusInGroup(HWND dialog, HWND focus, bool backwards);

// A push button, which Enter presses while it has the focus.
bool IsPushButton(HWND control);

}  // namespace qv::ui
