#pragma once
// Fonts as the window describes them (name, points, style, colour) and the GDI
// fonts made from them.
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

namespace qv::ui {

struct FontSpec {
    std::string name = "MS Sans Serif";
    int size = 8;          // points, when pixelHeight is 0
    int pixelHeight = 0;   // a height in pixels instead of points
    bool bold = false, italic = false, underline = false, strikeout = false;
    // Asks the font mapper for a fixed-pitch face of the modern family along with the
    // name, so that the nearest monospaced face stands in where the name is missing.
    bool fixedPitch = false;
    COLORREF color = RGB(0, 0, 0);

    auto Key() const { return std::tie(name, size, pixelHeight, bold, italic, underline, strikeout, fixedPitch); }
    bool operator==(const FontSpec& other) const { return Key() == other.Key() && color == other.color; }
};

// The same font in "Courier", monospaced (the text pages whose columns line up).
inline FontSpec CourierFont(FontSpec font) {
    font.name = "Courier";
    font.fixedPitch = true;
    return font;
}

inline constexpr COLORREF kMaroon = RGB(128, 0, 0);
inline constexpr COLORREF kNavy = RGB(0, 0, 128);

// Owns the GDI fonts of one window; a description maps to one font for the window's life.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    HFONT Get(const FontSpec& wanted);

private:
    using Key = std::tuple<std::string, int, int, bool, bool, bool, bool, bool>;
    std::map<Key, HFONT> fonts_;
};

}  // namespace qv::ui
