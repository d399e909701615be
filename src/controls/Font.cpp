/*
 * Creates GDI fonts on demand, one per distinct key, and deletes them all with the cache; colour
 * is not in the key, so specs differing only in colour share one font.
 */
#include "controls/Font.h"

namespace qv::ui {

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Get(const FontSpec& wanted) {
    Key key = wanted.Key();
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    LOGFONTA lf{};
    // A negative height asks for the character height, e.g. 8 points at 96 dpi give -MulDiv(8, 96,
    // 72) = -11.
    lf.lfHeight = wanted.pixelHeight ? -wanted.pixelHeight : -MulDiv(wanted.size, dpi, 72);
    lf.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = wanted.italic;
    lf.lfUnderline = wanted.underline;
    lf.lfStrikeOut = wanted.strikeout;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (wanted.fixedPitch) lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpynA(lf.lfFaceName, wanted.name.c_str(), LF_FACESIZE);
    HFONT font = CreateFontIndirectA(&lf);
    fonts_.emplace(key, font);
    return font;
}

}  // namespace qv::ui
