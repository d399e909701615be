#pragma once
// Where a scrolled view moves, along one direction, to bring part of its content into
// sight: by the least amount that shows the most wanted stretch the view can hold whole.
#include <initializer_list>

namespace qv {

// A stretch of a view's content along one direction, from start up to (not including) end.
struct Span {
    int start = 0;
    int end = 0;
    int Length() const { return end - start; }
};

// The scroll position (the content's offset at the view's near edge) at which a view of
// `viewLength` shows the first of `wanted` (most wanted first) that it can hold whole,
// moved from `scroll` by the least amount: a stretch already in sight keeps the view
// where it is. A view that holds none of them shows the start of the last one.
int ScrollToShow(int scroll, int viewLength, std::initializer_list<Span> wanted);

}  // namespace qv
