#pragma once
// What the layout tests of the windows share: the window's font stored for the next start,
// where a control stands on the screen against the view that shows it, and whether its text
// shows whole.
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

// The control shows its whole text: the text, measured in the control's own font, with the
// room the control's frame and marks take, fits the control's client area.
void ExpectWholeText(HWND control);
// Every visible control of a page, panel or dialog shows its whole text and lies inside the
// parent's client area.
void ExpectEveryControlWhole(HWND parent);
// A group box's caption or a one-line label shows all the ink of its text, the lean of an
// italic's last letter too.
void ExpectWholeInk(HWND control);
// No two visible controls of `parent` overlap; a control inside a group box's frame lies
// below the group's caption.
void ExpectNoOverlap(HWND parent);

// The height of one line of a control's text in the font it draws with.
int LineHeightOf(HWND control);

// The pixels of a window's client area as the screen shows them, or as `paint` draws them.
std::vector<COLORREF> Pixels(HWND window, const std::function<void(HDC, RECT)>& paint = {});
// The pixels of a one-line label's client area with `text` drawn as the message line draws
// it (its font, maroon, left, no prefix), with `format` added: DT_END_ELLIPSIS, or 0 for a
// text cut at the edge.
std::vector<COLORREF> LinePixels(HWND label, const std::string& text, UINT format);

}  // namespace qvtest
