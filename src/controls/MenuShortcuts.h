#pragma once
// Shortcut texts of menu items, derived from the accelerator table, so that the menu
// shows exactly the keys that work.
#include <windows.h>

#include <string>

namespace qv::ui {

// "Ctrl+O", "Ctrl+Alt+L", "Del", "Ctrl+F11": modifiers in the order Ctrl, Shift, Alt.
std::string ShortcutText(const ACCEL& accel);

// Gives every item of the menu (and of its submenus) whose command has an accelerator
// the caption + "\t" + the key text of the first such accelerator. A shortcut text the
// item already carries is replaced, so calling it twice changes nothing.
void AppendShortcutTexts(HMENU menu, HACCEL accelerators);

}  // namespace qv::ui
