#pragma once
// Hints as the mouse brings them up in the main window.
#include <windows.h>

#include <string>

namespace qvtest {

// Rests the mouse on `screenPoint` and waits up to three seconds for the tooltip there to
// show `expected`; returns the text it showed last, "(none)" when none came up.
std::string TooltipAt(HWND frame, POINT screenPoint, const std::string& expected);

// The centre of a window on the screen.
POINT CentreOf(HWND window);

}  // namespace qvtest
