/*
 * Layout checks for the main window's pages: they compare each control's measured text size
 * against its client area, compare the ink of a label or group caption on screen with the same
 * text drawn freely, and test visible siblings for overlap. Measuring goes through InFont, which
 * selects the control's own font into its DC for its lifetime, and InkOf, which paints on white
 * into a top-down 32-bit DIB and scans it for dark pixels. Pixels and LinePixels capture a client
 * area as COLORREFs, copied from the screen or painted by a callback.
 */
#include "support/LayoutChecks.h"

#include "support/MainWindowFixture.h"

#include <algorithm>

#include "controls/Font.h"

namespace qvtest {

namespace {

// One control's text measured in the control's own font.
class InFont {
public:
    // Selects the font the control reports with WM_GETFONT; the destructor puts the previous
    // object back before releasing the DC.
    explicit InFont(HWND control) : control_(control), dc_(GetDC(control)) {
        previous_ = SelectObject(dc_, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        GetTextMetricsA(dc_, &metrics_);
    }
    ~InFont() {
        SelectObject(dc_, previous_);
        ReleaseDC(control_, dc_);
    }
    // The rectangle starts at the origin, so right and bottom are the size; with a wrap width the
    // text breaks at words within it and grows in height per line, and with zero it is measured as
    // one line.
    SIZE Text(const std::string& text, UINT format, int wrapWidth = 0) const {
        RECT rect{0, 0, wrapWidth, 0};
        DrawTextA(dc_, text.c_str(), -1, &rect,
                  format | DT_CALCRECT | DT_EXPANDTABS | (wrapWidth ? DT_WORDBREAK : DT_SINGLELINE));
        return SIZE{rect.right, rect.bottom};
    }
    const TEXTMETRICA& Metrics() const { return metrics_; }

private:
    HWND control_;
    HDC dc_;
    HGDIOBJ previous_;
    TEXTMETRICA metrics_{};
};

// Client rectangles start at 0,0, so right and bottom are the width and height.
SIZE ClientOf(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

// The columns of a painting that hold ink (dark pixels), in its top `rows` rows.
struct Ink {
    // -1 means no ink was found, and Width then gives 0; otherwise first 10 and last 19 give a
    // width of 10.
    int first = -1, last = -1;
    int Width() const { return first < 0 ? 0 : last - first + 1; }
};

Ink InkOf(SIZE size, int rows, const std::function<void(HDC)>& paint) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, so row y starts at byte 4*y*cx as the scan below
    // assumes; 32 bits per pixel needs no row padding.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT all{0, 0, size.cx, size.cy};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    paint(memory);
    // GDI must finish drawing before the bits are read directly.
    GdiFlush();
    Ink ink;
    const auto* pixels = static_cast<const BYTE*>(bits);
    for (int y = 0; y < std::min<int>(rows, size.cy); ++y)
        for (int x = 0; x < size.cx; ++x) {
            const BYTE* pixel = pixels + 4 * (static_cast<std::size_t>(y) * size.cx + x);
            // Bytes run blue, green, red; a sum below 300 counts as ink, so white (765) and light
            // greys are skipped while black (0) is counted.
            if (pixel[0] + pixel[1] + pixel[2] >= 300) continue;
            ink.first = ink.first < 0 ? x : std::min(ink.first, x);
            ink.last = std::max(ink.last, x);
        }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ink;
}

}  // namespace

// Bold and italic are written as -1 for true and 0 for false.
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
    // A null target maps to screen coordinates, with the RECT taken as its two corner points.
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

// With a callback the pixels are what it paints into a compatible bitmap of the client size;
// without one they are copied from the window's DC. Rows run top to bottom, each left to right, so
// pixel (x, y) sits at index y*width+x.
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

// Paints the text as one maroon line in the label's font on the button-face colour, laid out like
// Pixels of the label itself; format adds flags such as the alignment.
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

// Checks that the control shows its whole text: the text with the room the control's
// frame and marks take, against the control's client area.
void ExpectWholeText(HWND control) {
    // Classes not handled below, empty labels and multi-line edits return without any check.
    const std::string type = ClassOf(control), text = WindowText(control);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const SIZE client = ClientOf(control);
    InFont font(control);
    SIZE needed{0, 0};
    if (type == "Static") {
        if (text.empty()) return;
        const LONG kind = style & SS_TYPEMASK;
        // Only the plain left, centre and right kinds wrap, so they are measured at the client
        // width and only their height can exceed it; other kinds are measured on one line.
        const bool wraps = kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
        needed = font.Text(text, (style & SS_NOPREFIX) ? DT_NOPREFIX : 0, wraps ? client.cx : 0);
    } else if (type == "Button") {
        const SIZE caption = font.Text(text, 0);
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            // The caption's width plus 16, at the caption's height, is needed.
            needed = SIZE{caption.cx + 16, caption.cy};
            break;
        case BS_AUTOCHECKBOX:
        case BS_AUTORADIOBUTTON: {
            // The box or dot beside the caption, as the system gives its size.
            const SIZE mark{GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK)};
            // Mark, half an average character, caption and 2 more: a 13-pixel mark, tmAveCharWidth
            // 7 and a 60-pixel caption need 13+3+60+2 = 78 pixels.
            needed = SIZE{mark.cx + font.Metrics().tmAveCharWidth / 2 + caption.cx + 2,
                          std::max<LONG>(mark.cy, caption.cy)};
            break;
        }
        default:
            needed = SIZE{caption.cx + 8, caption.cy + 4};
            break;
        }
    } else if (type == "Edit") {
        if (style & ES_MULTILINE) return;
        // A single-line edit needs one line's height; its width counts only without
        // ES_AUTOHSCROLL, and then includes the left and right margins packed into EM_GETMARGINS's
        // result.
        needed.cy = font.Metrics().tmHeight;
        if (!(style & ES_AUTOHSCROLL) && !text.empty()) {
            const DWORD margins = static_cast<DWORD>(SendMessageA(control, EM_GETMARGINS, 0, 0));
            needed.cx = font.Text(text, DT_NOPREFIX).cx + LOWORD(margins) + HIWORD(margins) + 1;
        }
    } else if (type == "ComboBox") {
        // The widest item, plus the vertical scroll bar's width and 4, must fit; with no items the
        // width needed stays 0.
        const int count = static_cast<int>(SendMessageA(control, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char item[256] = {};
            SendMessageA(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
            needed.cx = std::max(needed.cx, font.Text(item, DT_NOPREFIX).cx + GetSystemMetrics(SM_CXVSCROLL) + 4);
        }
        // The combo box's first child, when there is one, must have room for a line of text.
        HWND edit = GetWindow(control, GW_CHILD);
        if (edit) {
            EXPECT_GE(ClientOf(edit).cy, font.Metrics().tmHeight) << "combo box " << GetDlgCtrlID(control);
        }
    } else {
        return;
    }
    EXPECT_LE(needed.cx, client.cx) << NameOf(control);
    EXPECT_LE(needed.cy, client.cy) << NameOf(control);
}

// Every visible control of a page or panel: whole text, inside the parent's client area.
void ExpectEveryControlWhole(HWND parent) {
    const SIZE area = ClientOf(parent);
    // Only direct children, in z-order; hidden ones are skipped, and each shown one must lie
    // within the parent's client area and show its whole text.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT place;
        GetWindowRect(child, &place);
        // Screen coordinates become the parent's client coordinates, to compare with its client
        // size.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
        const std::string name = NameOf(child);
        EXPECT_GE(place.left, 0) << name;
        EXPECT_GE(place.top, 0) << name;
        EXPECT_LE(place.right, area.cx) << name;
        EXPECT_LE(place.bottom, area.cy) << name;
        ExpectWholeText(child);
    }
}

// A group box's caption or a one-line label shows all the ink of its text: its ink on the
// screen is as wide as the ink of the same text drawn in the same font, unclipped at its end.
void ExpectWholeInk(HWND control) {
    const std::string type = ClassOf(control), text = WindowText(control);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const bool group = type == "Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
    const LONG kind = style & SS_TYPEMASK;
    const bool label = type == "Static" && (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT ||
                                            kind == SS_LEFTNOWORDWRAP || kind == SS_SIMPLE);
    // Disabled controls are skipped, as are other classes and empty text.
    if ((!group && !label) || text.empty() || !IsWindowEnabled(control)) return;
    RECT client;
    GetClientRect(control, &client);
    auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    TEXTMETRICA metrics{};
    UINT format = DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE;
    if (label && (style & SS_NOPREFIX)) format |= DT_NOPREFIX;
    // The reference canvas is 64 pixels wider and 16 taller than the control, with the text at
    // 16,4, so ink running past the control's right edge still counts.
    const Ink whole = InkOf(SIZE{client.right + 64, client.bottom + 16}, client.bottom + 16, [&](HDC dc) {
        SelectObject(dc, font);
        GetTextMetricsA(dc, &metrics);
        SetBkMode(dc, TRANSPARENT);
        // Cut at the left as the control cuts it (a descender leaning left of the first
        // letter), free at the right.
        IntersectClipRect(dc, 16, 0, client.right + 64, client.bottom + 16);
        RECT place{16, 4, 16 + client.right, 4 + client.bottom};
        DrawTextA(dc, text.c_str(), -1, &place, format);
    });
    // A label of several lines is not sized from its text: its lines wrap at its width.
    if (label && client.bottom >= 2 * metrics.tmHeight) return;
    // For a group box only the rows of one text line are scanned, leaving out the rest of the box.
    const int rows = group ? metrics.tmHeight : client.bottom;
    HDC source = GetDC(control);
    const Ink shown = InkOf(SIZE{client.right, client.bottom}, rows, [&](HDC dc) {
        // The control's current pixels are copied from its DC, so what is measured is what it
        // shows now.
        BitBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
    });
    ReleaseDC(control, source);
    EXPECT_GT(whole.Width(), 0) << NameOf(control);
    // A neighbour's ink in the caption's rows may widen what is shown, never narrow it.
    EXPECT_GE(shown.Width(), whole.Width()) << NameOf(control);
}


// Each pair of visible children is compared once, using the rectangles qv::ui::PlaceIn gives
// within the parent; an intersecting pair fails unless one is a group box wholly containing the
// other.
void ExpectNoOverlap(HWND parent) {
    std::vector<HWND> shown;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) shown.push_back(child);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const RECT first = qv::ui::PlaceIn(shown[i], parent), second = qv::ui::PlaceIn(shown[j], parent);
            RECT common;
            if (!IntersectRect(&common, &first, &second)) continue;
            // A control in a group box's frame is the group's: it only keeps clear of the caption.
            const bool firstHolds = qv::ui::IsGroupBox(shown[i]) && Inside(second, first);
            const bool secondHolds = qv::ui::IsGroupBox(shown[j]) && Inside(first, second);
            if (firstHolds || secondHolds) {
                const HWND group = firstHolds ? shown[i] : shown[j];
                const RECT frame = firstHolds ? first : second, inner = firstHolds ? second : first;
                // The inner control must start at least one line of the group's font below the
                // frame's top: a frame at top 40 with a 16-pixel line admits an inner top of 56 or
                // more.
                EXPECT_GE(inner.top, frame.top + LineHeightOf(group))
                    << NameOf(firstHolds ? shown[j] : shown[i]) << " covers the caption of " << NameOf(group);
                continue;
            }
            // Any other intersection, however small, fails and reports both rectangles.
            ADD_FAILURE() << NameOf(shown[i]) << " at " << first.left << "," << first.top << "," << first.right << ","
                          << first.bottom << " overlaps " << NameOf(shown[j]) << " at " << second.left << ","
                          << second.top << "," << second.right << "," << second.bottom;
        }
    }
}

}  // namespace qvtest
