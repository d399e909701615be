#pragma once
// Where a scrolled view moves, along one direction, to bring part of its content into
// sight: by the least amount that shows the most wanted stretch the view can hold whole.
#include <initializer_list>
#include <optional>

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

// A rectangle of a view's content: its stretch across and its stretch down.
struct Area {
    Span across;
    Span down;
};

// A view's scroll position, or its size, across and down.
struct Extent {
    int across = 0;
    int down = 0;
};

// The scroll position at which a view of `view` shows a focused field, along each
// direction apart: with its label and the group it lies in where the view holds them
// together, else with its label, else the field alone (ScrollToShow).
Extent ScrollToShowField(Extent scroll, Extent view, const Area& field, const std::optional<Area>& label,
                         const std::optional<Area>& group);

}  // namespace qv
