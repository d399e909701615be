#include "support/LayoutChecks.h"

#include "support/MainWindowFixture.h"

#include "controls/Font.h"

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

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string NameOf(HWND control) {
    return ClassOf(control) + " \"" + WindowText(control) + "\" " + std::to_string(GetDlgCtrlID(control));
}

void ExpectInSight(HWND control, HWND view) {
    const RECT place = ScreenRect(control, false), sight = ScreenRect(view, true);
    EXPECT_TRUE(Inside(place, sight))
        << NameOf(control) << " at " << place.left << "," << place.top << "," << place.right << "," << place.bottom
        << " in a view of " << sight.left << "," << sight.top << "," << sight.right << "," << sight.bottom;
}

std::vector<COLORREF> Pixels(HWND window, const std::function<void(HDC, RECT)>& paint) {
    RECT client;
    GetClientRect(window, &client);
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    if (paint) {
        paint(memory, client);
    } else {
        BitBlt(memory, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
    }
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(memory, x, y));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return pixels;
}

int LineHeightOf(HWND control) {
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return metrics.tmHeight;
}

std::vector<COLORREF> LinePixels(HWND label, const std::string& text, UINT format) {
    return Pixels(label, [&](HDC dc, RECT client) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, qv::ui::kMaroon);
        DrawTextA(dc, text.c_str(), -1, &client, DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | DT_SINGLELINE | format);
        SelectObject(dc, previous);
    });
}

}  // namespace qvtest
