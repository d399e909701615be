#pragma once
// What the layout tests of the main window share: the window's font stored for the next
// start, and where a control stands on the screen against the view that shows it.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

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
// Whether `inner` lies wholly inside `outer`.
bool Inside(const RECT& inner, const RECT& outer);
// A control's class, text and id, to name it in a failure.
std::string NameOf(HWND control);
// The control lies wholly inside the client area of `view`.
void ExpectInSight(HWND control, HWND view);

// The height of one line of a control's text in the font it draws with.
int LineHeightOf(HWND control);

// The pixels of a window's client area as the screen shows them, or as `paint` draws them.
std::vector<COLORREF> Pixels(HWND window, const std::function<void(HDC, RECT)>& paint = {});
// The pixels of a one-line label's client area with `text` drawn as the message line draws
// it (its font, maroon, left, no prefix), with `format` added: DT_END_ELLIPSIS, or 0 for a
// text cut at the edge.
std::vector<COLORREF> LinePixels(HWND label, const std::string& text, UINT format);

}  // namespace qvtest
