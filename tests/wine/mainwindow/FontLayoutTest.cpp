// Every label, caption and short field holds its whole text at every window font, set as
// the stored font at start-up or applied through the font dialog, and every control lies
// inside its page or panel.
#include "support/MainWindowFixture.h"
#include "support/LayoutChecks.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using Font = StoredFont;

// One control's text measured in the control's own font.
class InFont {
public:
    explicit InFont(HWND control) : control_(control), dc_(GetDC(control)) {
        previous_ = SelectObject(dc_, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        GetTextMetricsA(dc_, &metrics_);
    }
    ~InFont() {
        SelectObject(dc_, previous_);
        ReleaseDC(control_, dc_);
    }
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

SIZE ClientOf(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

// Checks that the control shows its whole text: the text with the room the control's
// frame and marks take, against the control's client area.
void ExpectWholeText(HWND control) {
    const std::string type = ClassOf(control), text = WindowText(control);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const SIZE client = ClientOf(control);
    InFont font(control);
    SIZE needed{0, 0};
    if (type == "Static") {
        if (text.empty()) return;
        const LONG kind = style & SS_TYPEMASK;
        const bool wraps = kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
        needed = font.Text(text, (style & SS_NOPREFIX) ? DT_NOPREFIX : 0, wraps ? client.cx : 0);
    } else if (type == "Button") {
        const SIZE caption = font.Text(text, 0);
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            needed = SIZE{caption.cx + 16, caption.cy};
            break;
        case BS_AUTOCHECKBOX:
        case BS_AUTORADIOBUTTON: {
            // The box or dot beside the caption, as the system gives its size.
            const SIZE mark{GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK)};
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
        needed.cy = font.Metrics().tmHeight;
        if (!(style & ES_AUTOHSCROLL) && !text.empty()) {
            const DWORD margins = static_cast<DWORD>(SendMessageA(control, EM_GETMARGINS, 0, 0));
            needed.cx = font.Text(text, DT_NOPREFIX).cx + LOWORD(margins) + HIWORD(margins) + 1;
        }
    } else if (type == "ComboBox") {
        const int count = static_cast<int>(SendMessageA(control, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char item[256] = {};
            SendMessageA(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
            needed.cx = std::max(needed.cx, font.Text(item, DT_NOPREFIX).cx + GetSystemMetrics(SM_CXVSCROLL) + 4);
        }
        HWND edit = GetWindow(control, GW_CHILD);
        if (edit) {
            EXPECT_GE(ClientOf(edit).cy, font.Metrics().tmHeight) << "combo box " << GetDlgCtrlID(control);
        }
    } else {
        return;
    }
    const std::string name = type + " \"" + text + "\" " + std::to_string(GetDlgCtrlID(control));
    EXPECT_LE(needed.cx, client.cx) << name;
    EXPECT_LE(needed.cy, client.cy) << name;
}

// Every visible control of a page or panel: whole text, inside the parent's client area.
void ExpectEveryControlWhole(HWND parent) {
    const SIZE area = ClientOf(parent);
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
        const std::string name = ClassOf(child) + " \"" + WindowText(child) + "\" " + std::to_string(GetDlgCtrlID(child));
        EXPECT_GE(place.left, 0) << name;
        EXPECT_GE(place.top, 0) << name;
        EXPECT_LE(place.right, area.cx) << name;
        EXPECT_LE(place.bottom, area.cy) << name;
        ExpectWholeText(child);
    }
}

class FontLayoutTest : public MainWindowTest {
protected:
    // Each page as its View action brings it up, then the bottom panel's buttons. Where
    // the screen holds the laid-out window, the window shows every page whole, unscrolled.
    void ExpectEveryPageWhole() {
        RECT work{};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        const RECT window = ScreenRect(Form().Handle(), false);
        const bool fitsTheScreen = window.right - window.left < work.right - work.left;
        for (int command : {IDM_ActionPageLock, IDM_ActionMessages, IDM_ActionLockBatchFile, IDM_ActionTools,
                            IDM_ActionQuickStart, IDM_ActionPageNotes}) {
            SCOPED_TRACE(command);
            Form().RunCommand(command);
            PumpMessages();
            auto& pages = Form().PageControl1;
            HWND page = pages.Page(pages.ActivePageIndex());
            ExpectEveryControlWhole(page);
            if (!fitsTheScreen) continue;
            for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                if (IsWindowVisible(child)) ExpectInSight(child, GetParent(page));
        }
        for (qv::ui::Button* button : {&Form().ButtonOK, &Form().ButtonCancel}) ExpectWholeText(button->Handle());
    }
};

TEST_F(FontLayoutTest, EveryCaptionAndLabelIsWholeAtEveryStoredFont) {
    const Font fonts[] = {{6}, {6, true}, {8}, {10, false, true}, {12, true}, {16}, {16, true}, {16, false, true}};
    for (const Font& font : fonts) {
        SCOPED_TRACE(Describe(font));
        StoreFont(font);
        Start();
        EXPECT_EQ(Form().windowFont.size, font.points);
        ExpectEveryPageWhole();
        CloseWindow();
    }
}

// The Lock page shown while the window is still growing to its laid-out size keeps no
// scroll bar once the window holds it.
TEST_F(FontLayoutTest, APageTheWindowHoldsShowsNoScrollBarWhenItIsTheStartPage) {
    StoreFont(Font{12, true});
    WriteSetting("Options", "Quick Start", "0");
    Start();
    PumpMessages();
    ASSERT_EQ(Form().ActivePage(), qv::ui::Page::Lock);
    HWND view = GetParent(GetParent(Form().EditLockCallingProgram.Handle()));
    EXPECT_EQ(GetWindowLongA(view, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
    ExpectEveryPageWhole();
}

TEST_F(FontLayoutTest, APageLargerThanTheScreenScrollsEachFocusedControlIntoSight) {
    StoreFont(Font{16, true});
    WriteSetting("Options\\Windows", "WindowState", "Normal");
    Start();
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const RECT window = ScreenRect(Form().Handle(), false);
    EXPECT_LE(window.right - window.left, work.right - work.left);
    EXPECT_LE(window.bottom - window.top, work.bottom - work.top);
    Form().ActionPageLockExecute();
    auto& f = Form();
    HWND view = GetParent(GetParent(f.EditLockCallingProgram.Handle()));  // the page's view
    qv::ui::Control* const controls[] = {&f.ButtonLockGenerate, &f.EditLockContactName, &f.EditLockCallingProgram,
                                         &f.EditLockURL};
    for (qv::ui::Control* control : controls) {
        FocusOn(*control);
        ExpectInSight(control->Handle(), view);
    }
}

LOGFONTA FontOf(HWND window) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The group boxes and the plain labels follow the window's font as the fields do; only the
// page headings keep fonts of their own.
TEST_F(FontLayoutTest, EveryLabelAndGroupCaptionOfAPageShowsTheWindowsFont) {
    StoreFont(Font{12, true});
    Start();
    auto& f = Form();
    const struct { int command; HWND field; int heading; } pages[] = {
        {IDM_ActionPageLock, f.EditLockCallingProgram.Handle(), IDC_Label3},
        {IDM_ActionTools, f.EditToolsFileName.Handle(), IDC_LabelToolsHeading},
    };
    for (const auto& page : pages) {
        f.RunCommand(page.command);
        PumpMessages();
        const LOGFONTA expected = FontOf(page.field);
        ASSERT_EQ(expected.lfWeight, FW_BOLD);
        for (HWND child = GetWindow(GetParent(page.field), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::string type = ClassOf(child);
            if (GetDlgCtrlID(child) == page.heading || (type != "Static" && type != "Button")) continue;
            SCOPED_TRACE(type + " \"" + WindowText(child) + "\"");
            const LOGFONTA font = FontOf(child);
            EXPECT_EQ(font.lfHeight, expected.lfHeight);
            EXPECT_EQ(font.lfWeight, expected.lfWeight);
        }
    }
}

// A font applied in the font dialog grows the window to its laid-out size; a window near
// the screen's edge is then moved so that it stays wholly on the work area.
TEST_F(FontLayoutTest, AWindowGrownByAnAppliedFontStaysOnTheWorkArea) {
    WriteSetting("Options\\Windows", "WindowState", "Normal");
    WriteSetting("Options\\Windows", "Top", "100");
    WriteSetting("Options\\Windows", "Left", "500");
    Start();
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const RECT before = ScreenRect(Form().Handle(), false);
    ASSERT_EQ(before.left, 500);
    qv::ui::FontChoice choice;
    choice.name = "MS Sans Serif";
    choice.size = 12;
    choice.bold = true;
    Boxes().ScriptFontDialog({choice}, true);
    Form().RunCommand(IDM_ActionFont);
    const RECT after = ScreenRect(Form().Handle(), false);
    EXPECT_GT(after.right - after.left, before.right - before.left);
    EXPECT_GE(after.left, work.left);
    EXPECT_LE(after.right, work.right);
    EXPECT_EQ(after.top, 100);
    EXPECT_LE(after.bottom, work.bottom);
}

TEST_F(FontLayoutTest, EveryCaptionAndLabelIsWholeAfterEachApplyOfTheFontDialog) {
    Start();
    for (const Font& font : {Font{12, true}, Font{10, false, true}, Font{8}, Font{12, false, true}}) {
        SCOPED_TRACE(Describe(font));
        qv::ui::FontChoice choice;
        choice.name = "MS Sans Serif";
        choice.size = font.points;
        choice.bold = font.bold;
        choice.italic = font.italic;
        Boxes().ScriptFontDialog({choice}, true);
        Form().RunCommand(IDM_ActionFont);
        EXPECT_EQ(Form().windowFont.size, font.points);
        ExpectEveryPageWhole();
    }
}

}  // namespace
}  // namespace qvtest

namespace qvtest {
namespace {

// The columns of a painting that hold ink (dark pixels), in its top `rows` rows.
struct Ink {
    int first = -1, last = -1;
    int Width() const { return first < 0 ? 0 : last - first + 1; }
};

Ink InkOf(SIZE size, int rows, const std::function<void(HDC)>& paint) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT all{0, 0, size.cx, size.cy};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    paint(memory);
    GdiFlush();
    Ink ink;
    const auto* pixels = static_cast<const BYTE*>(bits);
    for (int y = 0; y < std::min<int>(rows, size.cy); ++y)
        for (int x = 0; x < size.cx; ++x) {
            const BYTE* pixel = pixels + 4 * (static_cast<std::size_t>(y) * size.cx + x);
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

// A group box's caption or a one-line label shows all the ink of its text: its ink on the
// screen is as wide as the ink of the same text drawn in the same font, unclipped at its end.
void ExpectWholeInk(HWND control) {
    const std::string type = ClassOf(control), text = WindowText(control);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const bool group = type == "Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
    const LONG kind = style & SS_TYPEMASK;
    const bool label = type == "Static" && (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT ||
                                            kind == SS_LEFTNOWORDWRAP || kind == SS_SIMPLE);
    if ((!group && !label) || text.empty() || !IsWindowEnabled(control)) return;
    RECT client;
    GetClientRect(control, &client);
    auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    TEXTMETRICA metrics{};
    UINT format = DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE;
    if (label && (style & SS_NOPREFIX)) format |= DT_NOPREFIX;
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
    const int rows = group ? metrics.tmHeight : client.bottom;
    HDC source = GetDC(control);
    const Ink shown = InkOf(SIZE{client.right, client.bottom}, rows, [&](HDC dc) {
        BitBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
    });
    ReleaseDC(control, source);
    EXPECT_GT(whole.Width(), 0) << NameOf(control);
    // A neighbour's ink in the caption's rows may widen what is shown, never narrow it.
    EXPECT_GE(shown.Width(), whole.Width()) << NameOf(control);
}

// An italic letter leans past its advance: a caption or label clipped at its advance width
// loses that ink ("Web" reads "Wet" when the bowl of its "b" is cut).
TEST_F(FontLayoutTest, EveryGroupCaptionAndLabelShowsAllItsInkInItalic) {
    for (const Font& font : {Font{10, false, true}, Font{12, true, true}}) {
        SCOPED_TRACE(Describe(font));
        StoreFont(font);
        Start();
        for (int command : {IDM_ActionPageLock, IDM_ActionMessages, IDM_ActionTools, IDM_ActionQuickStart}) {
            SCOPED_TRACE(command);
            Form().RunCommand(command);
            HWND page = Form().PageControl1.Page(Form().PageControl1.ActivePageIndex());
            RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            PumpMessages();
            for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                if (!IsWindowVisible(child)) continue;
                ExpectInSight(child, GetParent(page));
                ExpectWholeInk(child);
            }
        }
        CloseWindow();
    }
}

TEST_F(FontLayoutTest, AMessageLineLongerThanTheWindowEndsWithAnEllipsis) {
    const std::string longest =
        "WARNING: Registration URL is missing. Customers cannot buy your software without a Registration URL. For "
        "Quick Start demonstration purposes, this is a required field. It is not a required field on the Lock page.";
    Start();
    HWND line = Form().LabelMessage.Handle();
    Form().SetMessageLine(longest);
    RedrawWindow(line, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpMessages();
    const std::vector<COLORREF> shown = Pixels(line), ellipsis = LinePixels(line, longest, DT_END_ELLIPSIS),
                                cut = LinePixels(line, longest, 0);
    ASSERT_NE(ellipsis, cut);  // the text is longer than the line
    EXPECT_TRUE(shown == ellipsis) << (shown == cut ? "the line ends in a cut word" : "the line shows neither");
}

}  // namespace
}  // namespace qvtest
