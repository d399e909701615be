#pragma once
// What stands around a control on a page built from a template: its label, which stands
// directly before it in Z order, and the group box whose frame it lies in.
#include <windows.h>

#include <vector>

namespace qv::ui {

// The label of `control`: the text label (a static control that shows a text) directly
// before it in Z order; null when the control has none.
HWND LabelOf(HWND control);

// The innermost visible group box among `groupBoxes` (the group boxes among the control's
// siblings, in Z order) whose frame holds the control; null when it lies in none. The
// caller keeps the list: walking every sibling costs a round trip to the window system
// per sibling, each time the focus moves.
HWND GroupOf(HWND control, const std::vector<HWND>& groupBoxes);

}  // namespace qv::ui
