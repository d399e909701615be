#pragma once
// Where a window's stored rectangle lands on the work area of a monitor: as Windows
// places a stored window placement, a rectangle larger than the work area is cut to it
// and one that lies partly or wholly outside is moved by the least amount to lie inside.
// A rectangle already inside is returned unchanged.

namespace qv::placement {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// `bounds` moved (and, where larger, cut) to lie wholly inside `workArea`. The size is cut
// only where it exceeds the work area's, whatever minimum size the window has: a window
// that cannot fit at its minimum size fills the work area in that direction.
Rect FitOntoWorkArea(const Rect& bounds, const Rect& workArea);

}  // namespace qv::placement
