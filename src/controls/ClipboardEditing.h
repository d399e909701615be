#pragma once
// Cut, copy and paste of an edit window (a single-line edit, a memo, a combo box's edit
// part) through the program's one way into the clipboard (ClipboardAccess.h), which
// waits for a clipboard that another program holds for a moment; the edit control's own
// cut, copy and paste open it once and give up. Taken here are the messages (WM_CUT,
// WM_COPY, WM_PASTE: the Edit menu, the control's context menu, Ctrl+X, Ctrl+C and
// Ctrl+V, other programs) and the keys that the edit control handles past them
// (Shift+Del, Ctrl+Ins, Shift+Ins), so the edit control never opens the clipboard itself.
//
// They do what the edit control's own do: a paste and a cut are edits the control can
// undo, a read-only control takes no paste and gives a cut only as a copy. A cut whose
// text cannot be put on the clipboard removes nothing.
#include <windows.h>

namespace qv::ui {

// Handles the message when it is a cut, copy or paste of the edit window `edit`, and
// reports whether it did (the message's result is then 0); the caller passes any other
// message on.
bool HandleClipboardEditing(HWND edit, UINT message, WPARAM wParam);

}  // namespace qv::ui
