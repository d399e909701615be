#pragma once
// What the layout tests of the main window share: the window's font stored for the next
// start, and where a control stands on the screen against the view that shows it.
#include <windows.h>

#include <string>

namespace qvtest {

struct StoredFont {
    int points;
    bool bold = false, italic = false;
};

// The window's font for the next start.
void StoreFont(const StoredFont& font);
std::string Describe(const StoredFont& font);

// The screen rectangle of a window's client area, or of the window itself.
RECT ScreenRect(HWND window, bool client);
// A control's class, text and id, to name it in a failure.
std::string NameOf(HWND control);
// The control lies wholly inside the client area of `view`.
void ExpectInSight(HWND control, HWND view);

}  // namespace qvtest
