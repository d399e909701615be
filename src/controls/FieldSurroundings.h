#pragma once
// What stands around a control on a page built from a template: its label, which stands
// directly before it in Z order, and the group box whose frame it lies in.
#include <windows.h>

namespace qv::ui {

// The label of `control`: the text label (a static control that shows a text) directly
// before it in Z order; null when the control has none.
HWND LabelOf(HWND control);

// The innermost visible group box among the control's siblings whose frame holds the
// control; null when it lies in none.
HWND GroupOf(HWND control);

}  // namespace qv::ui
