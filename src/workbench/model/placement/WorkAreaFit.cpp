#include "workbench/model/placement/WorkAreaFit.h"

#include <algorithm>

namespace qv::placement {

namespace {

// The start of a span of `length` (at most the area's length) moved by the least amount
// to lie between `areaStart` and `areaEnd`.
int FitSpan(int start, int length, int areaStart, int areaEnd) {
    return std::clamp(start, areaStart, areaEnd - length);
}

}  // namespace

Rect FitOntoWorkArea(const Rect& bounds, const Rect& workArea) {
    const int width = std::min(bounds.Width(), workArea.Width());
    const int height = std::min(bounds.Height(), workArea.Height());
    const int left = FitSpan(bounds.left, width, workArea.left, workArea.right);
    const int top = FitSpan(bounds.top, height, workArea.top, workArea.bottom);
    return Rect{left, top, left + width, top + height};
}

}  // namespace qv::placement
