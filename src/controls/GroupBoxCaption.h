#pragma once
// Group boxes that show their caption whole. The system draws a group box's caption clipped
// to the caption's advance width, which cuts the ink an italic letter leans past it (the
// bowl of a slanted "b": "Web" reads "Wet"). These draw the frame as the system does and
// the caption in a rectangle widened by its ink's overhang, at the left as on every page.
#include <windows.h>

#include <vector>

namespace qv::ui {

// Every group box among the children of `parent` draws its caption whole from now on.
// Returns those group boxes in Z order.
std::vector<HWND> DrawGroupCaptionsWhole(HWND parent);

}  // namespace qv::ui
