/*
 * Computes the scroll position that brings content into sight. ScrollToShow moves the least along
 * one direction to show the first wanted span that fits. ScrollToShowField calls it across and
 * down apart, with the group, label and field spans.
 */
#include "core/ScrollIntoSight.h"

#include <algorithm>

namespace qv {

namespace {

Span Joined(const Span& a, const Span& b) { return Span{std::min(a.start, b.start), std::max(a.end, b.end)}; }

// A missing label or group leaves the area as it is; otherwise the result is the bounding box of
// both.
Area Joined(const Area& area, const std::optional<Area>& other) {
    return other ? Area{Joined(area.across, other->across), Joined(area.down, other->down)} : area;
}

}  // namespace

int ScrollToShow(int scroll, int viewLength, std::initializer_list<Span> wanted) {
    for (const Span& span : wanted)
        if (span.Length() <= viewLength) return std::clamp(scroll, span.end - viewLength, span.start);
    // An empty list leaves the scroll unchanged.
    return wanted.size() ? (wanted.end() - 1)->start : scroll;
}

Extent ScrollToShowField(Extent scroll, Extent view, const Area& field, const std::optional<Area>& label,
                         const std::optional<Area>& group) {
    const Area labelled = Joined(field, label);
    const Area grouped = Joined(labelled, group);
    return Extent{ScrollToShow(scroll.across, view.across, {grouped.across, labelled.across, field.across}),
                  ScrollToShow(scroll.down, view.down, {grouped.down, labelled.down, field.down})};
}

}  // namespace qv
