#include "controls/TextInk.h"

#include <algorithm>
#include <vector>

namespace qv::ui {

int InkOverhang(HDC dc, const std::string& text) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    int overhang = static_cast<int>(metrics.tmOverhang);
    if (!text.empty()) {
        const UINT last = static_cast<unsigned char>(text.back());
        ABC widths{};
        if (GetCharABCWidthsA(dc, last, last, &widths)) overhang = std::max(overhang, -widths.abcC);
    }
    if (metrics.tmItalic) {
        const UINT size = GetOutlineTextMetricsA(dc, 0, nullptr);
        if (size >= sizeof(OUTLINETEXTMETRICA)) {
            std::vector<char> buffer(size);
            auto* outline = reinterpret_cast<OUTLINETEXTMETRICA*>(buffer.data());
            if (GetOutlineTextMetricsA(dc, size, outline) && outline->otmsCharSlopeRise > 0 &&
                outline->otmsCharSlopeRun > 0) {
                const int rise = outline->otmsCharSlopeRise, run = outline->otmsCharSlopeRun;
                overhang = std::max<int>(overhang, (metrics.tmAscent * run + rise - 1) / rise);
            }
        }
    }
    return overhang;
}

}  // namespace qv::ui
