// The window's texts are shown whole: every label holds its text in its own font, the
// message line keeps to its one line, and the "Courier" pages are monospaced.
#include "support/LayoutChecks.h"
#include "support/MainWindowFixture.h"

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

struct TextFit {
    bool singleLine = false;
    SIZE needed{};   // what the text takes in the control's font, wrapped to its width
    SIZE client{};
};

TextFit MeasureStatic(HWND control) {
    TextFit fit;
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const LONG type = style & SS_TYPEMASK;
    fit.singleLine = type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE;
    RECT client;
    GetClientRect(control, &client);
    fit.client = SIZE{client.right, client.bottom};
    char text[1024] = {};
    GetWindowTextA(control, text, sizeof text);
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, client.right, 0};
    UINT format = DT_CALCRECT | DT_EXPANDTABS | (fit.singleLine ? DT_SINGLELINE : DT_WORDBREAK);
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    DrawTextA(dc, text, -1, &needed, format);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    fit.needed = SIZE{needed.right, needed.bottom};
    return fit;
}

int AdvanceWidth(HWND control, char letter) {
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    INT width = 0;
    GetCharWidth32A(dc, static_cast<UINT>(letter), static_cast<UINT>(letter), &width);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return width;
}

TEST_F(MainWindowTest, EveryLabelHoldsItsWholeTextInTheSmallestAndLargestFont) {
    Start();
    for (int points : {8, 12}) {
        SCOPED_TRACE(points);
        // Applied: OK alone leaves the window's font as it was.
        Boxes().ScriptFontDialog({qv::ui::FontChoice{"MS Sans Serif", points}}, true);
        Form().RunCommand(IDM_ActionFont);
        ASSERT_EQ(Form().windowFont.size, points);
        int measured = 0;
        for (qv::ui::Control* control : Form().AllControls()) {
            if (!dynamic_cast<qv::ui::Label*>(control) || control->Text().empty()) continue;
            TextFit fit = MeasureStatic(control->Handle());
            EXPECT_LE(fit.needed.cy, fit.client.cy) << control->Text();
            if (!fit.singleLine) {
                EXPECT_LE(fit.needed.cx, fit.client.cx) << control->Text();
            }
            ++measured;
        }
        EXPECT_GT(measured, 20);
    }
}

// The message line holds a whole line of its font at each size, and a warning longer than
// the line (measured in that font) ends with an ellipsis instead of a cut word.
TEST_F(MainWindowTest, TheMessageLineShowsALongWarningOnItsOneLineInEveryFontSize) {
    const std::string longest =
        "WARNING: Registration URL is missing. Customers cannot buy your software without a Registration URL. For "
        "Quick Start demonstration purposes, this is a required field. It is not a required field on the Lock page.";
    Start();
    HWND line = Form().LabelMessage.Handle();
    for (int points : {8, 12}) {
        SCOPED_TRACE(points);
        // Applied: OK alone leaves the window's font as it was.
        Boxes().ScriptFontDialog({qv::ui::FontChoice{"MS Sans Serif", points}}, true);
        Form().RunCommand(IDM_ActionFont);
        ASSERT_EQ(Form().windowFont.size, points);
        Form().SetMessageLine(longest);
        RedrawWindow(line, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpMessages();
        RECT client;
        GetClientRect(line, &client);
        HDC dc = GetDC(line);
        HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(line, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SIZE text{};
        GetTextExtentPoint32A(dc, longest.c_str(), static_cast<int>(longest.size()), &text);
        SelectObject(dc, previous);
        ReleaseDC(line, dc);
        EXPECT_TRUE(IsWindowVisible(line));
        EXPECT_GE(client.bottom, metrics.tmHeight);
        ASSERT_GT(text.cx, client.right);
        EXPECT_TRUE(Pixels(line) == LinePixels(line, longest, DT_END_ELLIPSIS))
            << (Pixels(line) == LinePixels(line, longest, 0) ? "the line ends in a cut word" : "the line shows neither");
    }
}

TEST_F(MainWindowTest, TheCourierPagesAreMonospaced) {
    const std::string project = Folder() + "\\courier.qvp";
    WriteWholeFile(project, "L05APP.EXE\r\n");
    Start();
    Form().openProjectFileName = project;
    Form().FileOpenAll1Accept();
    Form().ActionToolsExecute();
    Form().EditGeneratedLockParameters.SetText("TVQVL.EXE /PAPP.EXE ");
    Form().ButtonToolsCode.Click();
    for (qv::ui::Memo* memo : {&Form().MemoToolsCode, &Form().MemoLockBatchFile}) {
        EXPECT_EQ(memo->CurrentFont().name, "Courier");
        EXPECT_EQ(AdvanceWidth(memo->Handle(), 'i'), AdvanceWidth(memo->Handle(), 'W')) << memo->Id();
    }
}

}  // namespace
}  // namespace qvtest
