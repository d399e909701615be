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
