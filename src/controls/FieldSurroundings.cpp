/*
 * Finds a control's label by looking one window back in Z order, accepting only a visible static
 * of a text style with non-empty text. It finds the control's group box by comparing rectangles in
 * the parent's client coordinates, keeping the frame that nests inside every other one that holds
 * the control.
 */
#include "controls/FieldSurroundings.h"

#include <string>

#include "controls/Control.h"

namespace qv::ui {

namespace {

// Edges count as inside, so a rectangle holds itself and a control exactly the size of a frame
// lies in it.
bool Holds(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

HWND LabelOf(HWND control) {
    HWND previous = GetWindow(control, GW_HWNDPREV);
    if (!previous || !IsWindowVisible(previous) || lstrcmpiA(ClassOf(previous).c_str(), "Static") != 0) return nullptr;
    const LONG type = GetWindowLongA(previous, GWL_STYLE) & SS_TYPEMASK;
    // Icon, frame, bitmap and owner-drawn statics show no caption of their own, so they never
    // count as a label.
    const bool showsText = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP ||
                           type == SS_SIMPLE;
    return showsText && GetWindowTextLengthA(previous) > 0 ? previous : nullptr;
}

HWND GroupOf(HWND control, const std::vector<HWND>& groupBoxes) {
    HWND parent = GetParent(control);
    const RECT place = PlaceIn(control, parent);
    HWND innermost = nullptr;
    RECT innermostPlace{};
    for (HWND sibling : groupBoxes) {
        if (sibling == control || !IsWindowVisible(sibling)) continue;
        const RECT frame = PlaceIn(sibling, parent);
        // A frame replaces the current one only when it lies inside it: with frames (0,0,200,200)
        // and (10,10,100,100) both holding the control, the second is kept whichever comes first.
        if (Holds(frame, place) && (!innermost || Holds(innermostPlace, frame))) {
            innermost = sibling;
            innermostPlace = frame;
        }
    }
    return innermost;
}

}  // namespace qv::ui
