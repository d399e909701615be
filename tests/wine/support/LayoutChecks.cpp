#include "support/LayoutChecks.h"

#include "support/MainWindowFixture.h"

namespace qvtest {

void StoreFont(const StoredFont& font) {
    WriteSetting("Options\\Fonts", "FontSize", std::to_string(font.points));
    WriteSetting("Options\\Fonts", "FontStyleBold", font.bold ? "-1" : "0");
    WriteSetting("Options\\Fonts", "FontStyleItalic", font.italic ? "-1" : "0");
}

std::string Describe(const StoredFont& font) {
    return std::to_string(font.points) + (font.bold ? " bold" : "") + (font.italic ? " italic" : "");
}

RECT ScreenRect(HWND window, bool client) {
    RECT rect;
    if (!client) {
        GetWindowRect(window, &rect);
        return rect;
    }
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string NameOf(HWND control) {
    return ClassOf(control) + " \"" + WindowText(control) + "\" " + std::to_string(GetDlgCtrlID(control));
}

void ExpectInSight(HWND control, HWND view) {
    const RECT place = ScreenRect(control, false), sight = ScreenRect(view, true);
    EXPECT_TRUE(place.left >= sight.left && place.top >= sight.top && place.right <= sight.right &&
                place.bottom <= sight.bottom)
        << NameOf(control) << " at " << place.left << "," << place.top << "," << place.right << "," << place.bottom
        << " in a view of " << sight.left << "," << sight.top << "," << sight.right << "," << sight.bottom;
}

}  // namespace qvtest
