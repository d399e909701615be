#include "controls/OneLineText.h"

#include <string>
#include <string_view>

#include "core/Text.h"

namespace qv::ui {

namespace {

// The clipboard's text, if it holds any and can be opened.
bool ClipboardText(HWND owner, std::string& text) {
    if (!OpenClipboard(owner)) return false;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* chars = static_cast<const char*>(GlobalLock(data))) {
            text.assign(chars, strnlen(chars, GlobalSize(data)));
            found = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return found;
}

// Puts the clipboard's first line over the selection, as an edit the control can undo.
void PasteFirstLine(HWND edit, const PassOn& passOn) {
    if (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) return;
    std::string text;
    if (!ClipboardText(edit, text)) return;
    const std::string line(FirstLine(text));
    passOn(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

LRESULT KeepOneLine(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, const PassOn& passOn) {
    switch (message) {
    case WM_SETTEXT:
    case EM_REPLACESEL:
        if (lParam) {
            const std::string_view text(reinterpret_cast<const char*>(lParam));
            const std::string_view line = FirstLine(text);
            if (line.size() != text.size()) {
                const std::string cut(line);
                return passOn(message, wParam, reinterpret_cast<LPARAM>(cut.c_str()));
            }
        }
        break;
    case WM_PASTE:
        PasteFirstLine(edit, passOn);
        return 0;
    case WM_KEYDOWN:
        // The edit control pastes on Shift+Ins by itself, past WM_PASTE.
        if (wParam == VK_INSERT && KeyDown(VK_SHIFT) && !KeyDown(VK_CONTROL)) {
            PasteFirstLine(edit, passOn);
            return 0;
        }
        break;
    // Typed line breaks are left to the control: a one-line edit inserts none, and Enter
    // in a combo box's edit closes its open list.
    default:
        break;
    }
    return passOn(message, wParam, lParam);
}

}  // namespace qv::ui
