#include "controls/FieldSurroundings.h"

#include <string>

#include "controls/Control.h"

namespace qv::ui {

namespace {

RECT PlaceInParent(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

bool Holds(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

HWND LabelOf(HWND control) {
    HWND previous = GetWindow(control, GW_HWNDPREV);
    if (!previous || !IsWindowVisible(previous) || lstrcmpiA(ClassOf(previous).c_str(), "Static") != 0) return nullptr;
    const LONG type = GetWindowLongA(previous, GWL_STYLE) & SS_TYPEMASK;
    const bool showsText = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP ||
                           type == SS_SIMPLE;
    return showsText && GetWindowTextLengthA(previous) > 0 ? previous : nullptr;
}

HWND GroupOf(HWND control, const std::vector<HWND>& groupBoxes) {
    const RECT place = PlaceInParent(control);
    HWND innermost = nullptr;
    RECT innermostPlace{};
    for (HWND sibling : groupBoxes) {
        if (sibling == control || !IsWindowVisible(sibling)) continue;
        const RECT frame = PlaceInParent(sibling);
        if (Holds(frame, place) && (!innermost || Holds(innermostPlace, frame))) {
            innermost = sibling;
            innermostPlace = frame;
        }
    }
    return innermost;
}

}  // namespace qv::ui
