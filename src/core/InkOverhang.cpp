/*
 * Picks the widest of three reaches of ink past a text's advance.
 */
#include "core/InkOverhang.h"

#include <algorithm>

namespace qv {

int InkOverhang(const InkFigures& font) {
    int overhang = std::max(font.overhang, -font.lastRightBearing);
    if (font.italic && font.slopeRise > 0 && font.slopeRun > 0)
        overhang = std::max(overhang, (font.ascent * font.slopeRun + font.slopeRise - 1) / font.slopeRise);
    return overhang;
}

}  // namespace qv
