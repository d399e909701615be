// The window's texts are shown whole: every label holds its text in its own font, the
// message line keeps to its one line, and the "Courier" pages are monospaced.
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
        Boxes().ScriptFontDialog({}, true, qv::ui::FontChoice{"MS Sans Serif", points});
        Form().RunCommand(IDM_ActionFont);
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

TEST_F(MainWindowTest, TheMessageLineShowsALongWarningOnItsOneLineInEveryFontSize) {
    const char* longest =
        "WARNING: Splash Screen will not display very long. You should set display between 1000 and 8000.";
    Start();
    for (int points : {8, 12}) {
        SCOPED_TRACE(points);
        Boxes().ScriptFontDialog({}, true, qv::ui::FontChoice{"MS Sans Serif", points});
        Form().RunCommand(IDM_ActionFont);
        Form().SetMessageLine(longest);
        TextFit fit = MeasureStatic(Form().LabelMessage.Handle());
        EXPECT_TRUE(fit.singleLine);
        EXPECT_LE(fit.needed.cy, fit.client.cy);
        EXPECT_TRUE(IsWindowVisible(Form().LabelMessage.Handle()));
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
