#include "core/ScrollIntoSight.h"

#include <algorithm>

namespace qv {

int ScrollToShow(int scroll, int viewLength, std::initializer_list<Span> wanted) {
    for (const Span& span : wanted)
        if (span.Length() <= viewLength) return std::clamp(scroll, span.end - viewLength, span.start);
    return wanted.size() ? (wanted.end() - 1)->start : scroll;
}

}  // namespace qv
