#pragma once
// Keeps the edit window of a single-line field free of line breaks on every road by
// which text comes in: a text set by this program or another (WM_SETTEXT), a
// replacement of the selection (EM_REPLACESEL), a paste (WM_PASTE, which the Edit menu,
// the context menu and other programs send, and Shift+Ins); a typed break the edit
// control never inserts. The text that comes in is cut at its first break (CR or LF),
// the rule the edit control itself applies to a paste at an LF: a field keeps the first
// line of what it is given.
#include <windows.h>

#include <functional>

namespace qv::ui {

// Passes a message, as given or changed, on to the edit window's own handling.
using PassOn = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

// Handles one message of a single-line edit window: answers it, or passes it on with
// any text it carries cut at the first break.
LRESULT KeepOneLine(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, const PassOn& passOn);

}  // namespace qv::ui
