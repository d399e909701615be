#pragma once
// Keeps the edit window of a single-line field free of line breaks on every road by
// which text comes in: a text set by this program or another (WM_SETTEXT) and a
// replacement of the selection (EM_REPLACESEL), which is also how a paste puts the
// clipboard's text in (ClipboardEditing.h); a typed break the edit control never
// inserts. The text that comes in is cut at its first break (CR or LF), the rule the
// edit control itself applies to a paste at an LF: a field keeps the first line of what
// it is given.
#include <windows.h>

#include <functional>

namespace qv::ui {

// Passes a message, as given or changed, on to the edit window's own handling.
using PassOn = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

// Passes one message of a single-line edit window on, with any text it carries cut at
// the first break.
LRESULT KeepOneLine(UINT message, WPARAM wParam, LPARAM lParam, const PassOn& passOn);

}  // namespace qv::ui
