/*
 * Gathers the figures of the font selected into the device context that bear on where ink ends
 * (overhang, italic flag, ascent, the last character's right bearing and, for an italic, its
 * slope) and leaves the weighing of them to qv::InkOverhang.
 */
#include "controls/TextInk.h"

#include <vector>

#include "core/InkOverhang.h"

namespace qv::ui {

int InkOverhang(HDC dc, const std::string& text) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    InkFigures figures;
    figures.overhang = static_cast<int>(metrics.tmOverhang);
    figures.italic = metrics.tmItalic != 0;
    figures.ascent = static_cast<int>(metrics.tmAscent);
    if (!text.empty()) {
        // The last byte is read as unsigned so that a character above 127 gives its code rather
        // than a negative value.
        const UINT last = static_cast<unsigned char>(text.back());
        ABC widths{};
        if (GetCharABCWidthsA(dc, last, last, &widths)) figures.lastRightBearing = widths.abcC;
    }
    if (figures.italic) {
        const UINT size = GetOutlineTextMetricsA(dc, 0, nullptr);
        if (size >= sizeof(OUTLINETEXTMETRICA)) {
            std::vector<char> buffer(size);
            auto* outline = reinterpret_cast<OUTLINETEXTMETRICA*>(buffer.data());
            if (GetOutlineTextMetricsA(dc, size, outline)) {
                figures.slopeRise = outline->otmsCharSlopeRise;
                figures.slopeRun = outline->otmsCharSlopeRun;
            }
        }
    }
    return qv::InkOverhang(figures);
}

}  // namespace qv::ui
