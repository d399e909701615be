#include "controls/ClipboardEditing.h"

#include <string>

#include "controls/ClipboardAccess.h"
#include "controls/Control.h"

namespace qv::ui {

namespace {

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

bool HasStyle(HWND edit, LONG style) { return (GetWindowLongA(edit, GWL_STYLE) & style) != 0; }

struct Selection {
    DWORD start = 0;
    DWORD end = 0;
    bool Empty() const { return end <= start; }
};

Selection SelectionOf(HWND edit) {
    Selection selection;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

// Puts the selected text on the clipboard; false when there is none or it could not be put.
bool Copy(HWND edit) {
    const Selection selection = SelectionOf(edit);
    if (selection.Empty() || HasStyle(edit, ES_PASSWORD)) return false;
    const std::string text = WindowText(edit);
    if (selection.start >= text.size()) return false;
    return WriteClipboardText(edit, text.substr(selection.start, selection.end - selection.start));
}

void Cut(HWND edit) {
    if (!Copy(edit) || HasStyle(edit, ES_READONLY)) return;
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
}

// The clipboard's text over the selection, sent to the window itself so that everything
// that watches what comes into it (a single-line field's first-line rule) sees it.
void Paste(HWND edit) {
    if (HasStyle(edit, ES_READONLY)) return;
    std::string text;
    if (!ReadClipboardText(edit, text)) return;
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

bool HandleClipboardEditing(HWND edit, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_CUT: Cut(edit); return true;
    case WM_COPY: Copy(edit); return true;
    case WM_PASTE: Paste(edit); return true;
    case WM_KEYDOWN: {
        const bool shift = KeyDown(VK_SHIFT), ctrl = KeyDown(VK_CONTROL);
        if (wParam == VK_INSERT && shift) {
            Paste(edit);
            return true;
        }
        if (wParam == VK_INSERT && ctrl) {
            Copy(edit);
            return true;
        }
        // Shift+Del cuts a selection; with none it deletes the character before the caret,
        // which is the control's own.
        if (wParam == VK_DELETE && shift && !ctrl && !HasStyle(edit, ES_READONLY) && !SelectionOf(edit).Empty()) {
            Cut(edit);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

}  // namespace qv::ui
