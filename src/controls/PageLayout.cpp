#include "controls/PageLayout.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "controls/Control.h"
#include "controls/TextInk.h"

namespace qv::ui {

namespace {

// The check box or radio button beside a caption, as the system sizes it.
SIZE MarkSize() { return SIZE{GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK)}; }

// Measures texts in one control's font.
class Measure {
public:
    // The device context texts are measured in: one memory context of the screen's kind,
    // kept for the program's life. A window's own context measures the same, but taking
    // and giving it back costs a round trip to the window system each time, and a layout
    // measures every control of every page.
    static HDC Context() {
        struct Owned {
            HDC dc = CreateCompatibleDC(nullptr);
            ~Owned() { DeleteDC(dc); }
        };
        static Owned context;
        return context.dc;
    }

    explicit Measure(HWND control) : dc_(Context()) {
        previous_ = SelectObject(dc_, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        GetTextMetricsA(dc_, &metrics_);
    }
    ~Measure() { SelectObject(dc_, previous_); }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    const TEXTMETRICA& Metrics() const { return metrics_; }
    // The text on one line, or wrapped to `width` when it is above 0.
    SIZE Text(const std::string& text, UINT format, int width = 0) const {
        RECT rect{0, 0, width, 0};
        format |= DT_CALCRECT | DT_EXPANDTABS | (width > 0 ? DT_WORDBREAK : DT_SINGLELINE);
        DrawTextA(dc_, text.empty() ? " " : text.c_str(), -1, &rect, format);
        return SIZE{rect.right, std::max<LONG>(rect.bottom, metrics_.tmHeight)};
    }
    // How far the text's ink reaches past its advance (an italic's last letter).
    int Overhang(const std::string& text) const { return InkOverhang(dc_, text); }

private:
    HDC dc_;
    HGDIOBJ previous_;
    TEXTMETRICA metrics_{};
};

SIZE StaticRoom(HWND control, LONG style, int wrapWidth) {
    const LONG type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
        return SIZE{0, 0};
    Measure measure(control);
    const UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    const std::string text = WindowText(control);
    SIZE room = measure.Text(text, format, wraps ? wrapWidth : 0);
    // A label sized from its text keeps the ink its last letter leans past the advance; the
    // lines of a label of several lines wrap at its design width.
    if (!wraps || wrapWidth == 0) room.cx += measure.Overhang(text);
    return room;
}

SIZE ButtonRoom(HWND control, LONG style) {
    Measure measure(control);
    const std::string text = WindowText(control);
    const SIZE caption = measure.Text(text, 0);
    const int average = measure.Metrics().tmAveCharWidth;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        // The frame, the focus rectangle and a margin on either side of the caption.
        return SIZE{caption.cx + 2 * average + 8, caption.cy + 8};
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        const SIZE mark = MarkSize();
        return SIZE{mark.cx + average + caption.cx + measure.Overhang(text) + 4,
                    std::max<LONG>(mark.cy, caption.cy) + 2};
    }
    case BS_GROUPBOX:
        // The caption sits inside the frame's corners, whole with its ink as the group box
        // paints it; its height is the frame's top.
        return SIZE{text.empty() ? 0 : caption.cx + measure.Overhang(text) + 2 * average + 16, 0};
    default:
        return SIZE{0, 0};
    }
}

SIZE EditRoom(HWND control, LONG style, LONG exStyle) {
    if (style & ES_MULTILINE) return SIZE{0, 0};
    Measure measure(control);
    const int border = (exStyle & WS_EX_CLIENTEDGE) ? 2 * GetSystemMetrics(SM_CXEDGE) : 0;
    const int height = measure.Metrics().tmHeight + border + 2;
    // A field that does not scroll shows its whole text (a short value such as a delay).
    if (style & ES_AUTOHSCROLL) return SIZE{0, height};
    const DWORD margins = static_cast<DWORD>(SendMessageA(control, EM_GETMARGINS, 0, 0));
    const std::string text = WindowText(control);
    if (text.empty()) return SIZE{0, height};
    return SIZE{measure.Text(text, DT_NOPREFIX).cx + LOWORD(margins) + HIWORD(margins) + border + 2, height};
}

SIZE ComboRoom(HWND control) {
    Measure measure(control);
    const int count = static_cast<int>(SendMessageA(control, CB_GETCOUNT, 0, 0));
    LONG widest = 0;
    for (int i = 0; i < count; ++i) {
        const std::string item = ComboItemText(control, i);
        if (item.empty()) continue;
        widest = std::max(widest, measure.Text(item, DT_NOPREFIX).cx);
    }
    if (widest == 0) return SIZE{0, 0};
    // The edit's margins, the frame and the arrow button.
    return SIZE{widest + GetSystemMetrics(SM_CXVSCROLL) + 4 * GetSystemMetrics(SM_CXEDGE) + 6, 0};
}

// A factor that makes `design` at least `needed`, never below `at least`.
double Grow(double atLeast, LONG needed, LONG design) {
    if (design <= 0 || needed <= 0) return atLeast;
    return std::max(atLeast, static_cast<double>(needed) / static_cast<double>(design));
}

LONG Scale(LONG value, double factor) { return static_cast<LONG>(std::ceil(value * factor - 1e-6)); }

}  // namespace

SIZE TextRoom(HWND control) {
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const std::string type = ClassOf(control);
    if (lstrcmpiA(type.c_str(), "Static") == 0) return StaticRoom(control, style, 0);
    if (lstrcmpiA(type.c_str(), "Button") == 0) return ButtonRoom(control, style);
    if (lstrcmpiA(type.c_str(), "Edit") == 0) return EditRoom(control, style, GetWindowLongA(control, GWL_EXSTYLE));
    if (lstrcmpiA(type.c_str(), "ComboBox") == 0) return ComboRoom(control);
    return SIZE{0, 0};
}

SIZE DialogBaseUnits(HFONT font) {
    HDC screen = Measure::Context();
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE letters{};
    GetTextExtentPoint32A(screen, kLetters, 52, &letters);
    SelectObject(screen, previous);
    return SIZE{(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

PageLayout::PageLayout(HWND page) : page_(page) {
    RECT client;
    GetClientRect(page, &client);
    designSize_ = SIZE{client.right, client.bottom};
    size_ = designSize_;
    designUnits_ = DialogBaseUnits(reinterpret_cast<HFONT>(SendMessageA(page, WM_GETFONT, 0, 0)));
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT rect = PlaceIn(child, page);
        const LONG type = GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK;
        const bool wraps = lstrcmpiA(ClassOf(child).c_str(), "Static") == 0 &&
                           (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
        items_.push_back(Item{child, rect, wraps && rect.bottom - rect.top >= 2 * designUnits_.cy});
    }
}

void PageLayout::Replace(HWND old, HWND replacement) {
    for (Item& item : items_)
        if (item.window == old) item.window = replacement;
}

SIZE PageLayout::Arrange(HFONT font) {
    const SIZE units = DialogBaseUnits(font);
    return LayOut(std::max(1.0, static_cast<double>(units.cx) / designUnits_.cx),
                  std::max(1.0, static_cast<double>(units.cy) / designUnits_.cy));
}

SIZE PageLayout::ArrangeForTexts() { return LayOut(1.0, 1.0); }

SIZE PageLayout::LayOut(double fx, double fy) {
    for (const Item& item : items_) {
        const LONG width = item.design.right - item.design.left, height = item.design.bottom - item.design.top;
        if (item.wrapped) {
            // A word longer than the line widens the label; its lines decide the height below.
            fx = Grow(fx, StaticRoom(item.window, GetWindowLongA(item.window, GWL_STYLE), width).cx, width);
            continue;
        }
        const SIZE room = TextRoom(item.window);
        fx = Grow(fx, room.cx, width);
        fy = Grow(fy, room.cy, height);
    }
    for (const Item& item : items_) {
        if (!item.wrapped) continue;
        const LONG width = Scale(item.design.right - item.design.left, fx);
        fy = Grow(fy, StaticRoom(item.window, GetWindowLongA(item.window, GWL_STYLE), width).cy,
                  item.design.bottom - item.design.top);
    }
    // Only the controls whose place changes are moved (at the design font, none is).
    std::vector<std::pair<HWND, RECT>> changed;
    for (const Item& item : items_) {
        const LONG left = Scale(item.design.left, fx), top = Scale(item.design.top, fy);
        const RECT place{left, top, left + Scale(item.design.right - item.design.left, fx),
                         top + Scale(item.design.bottom - item.design.top, fy)};
        const RECT now = PlaceIn(item.window, page_);
        if (!EqualRect(&now, &place)) changed.emplace_back(item.window, place);
    }
    HDWP moves = changed.empty() ? nullptr : BeginDeferWindowPos(static_cast<int>(changed.size()));
    for (const auto& [window, place] : changed) {
        if (moves)
            moves = DeferWindowPos(moves, window, nullptr, place.left, place.top, place.right - place.left,
                                   place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (moves) EndDeferWindowPos(moves);
    size_ = SIZE{Scale(designSize_.cx, fx), Scale(designSize_.cy, fy)};
    InvalidateRect(page_, nullptr, TRUE);
    return size_;
}

}  // namespace qv::ui
