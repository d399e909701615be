// The window on a screen of 1024 x 768 at the largest fonts: the bottom panel stays whole
// on the screen, and every field reached by the keyboard comes into sight with its label.
// This executable runs on a display of that size of its own (scripts/wine-screen.sh).
#include "support/LayoutChecks.h"
#include "support/MainWindowFixture.h"

#include <set>
#include <utility>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

constexpr SIZE kScreen{1024, 768};

class SmallScreenTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        RECT work{};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        ASSERT_EQ(work.right - work.left, kScreen.cx) << "run on a screen of 1024 x 768 (scripts/wine-screen.sh)";
        ASSERT_EQ(work.bottom - work.top, kScreen.cy);
    }
};

TEST_F(SmallScreenTest, TheBottomPanelIsWholeOnTheScreenAtTheLargestFonts) {
    for (const char* state : {"Normal", "Maximized"}) {
        for (const StoredFont& font : {StoredFont{16}, StoredFont{16, true}, StoredFont{16, false, true}}) {
            SCOPED_TRACE(std::string(state) + " " + Describe(font));
            DeleteSettings();
            StoreFont(font);
            WriteSetting("Options\\Windows", "WindowState", state);
            Start();
            auto& f = Form();
            RECT work{};
            SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
            const RECT client = ScreenRect(f.Handle(), true);
            for (HWND control : {f.ButtonOK.Handle(), f.ButtonCancel.Handle(), f.LabelMessage.Handle()}) {
                const RECT place = ScreenRect(control, false);
                EXPECT_TRUE(Inside(place, client) && Inside(place, work)) << NameOf(control);
            }
            // The message line holds a whole line of its font, between the pages and the buttons.
            const RECT line = ScreenRect(f.LabelMessage.Handle(), true);
            EXPECT_GE(line.bottom - line.top, LineHeightOf(f.LabelMessage.Handle()));
            EXPECT_GE(line.top, ScreenRect(f.PageControl1.Handle(), false).bottom);
            EXPECT_LE(line.bottom, ScreenRect(f.ButtonOK.Handle(), false).top);
            CloseWindow();
            form_.reset();
        }
    }
}

bool Holds(HWND view, HWND control) {
    const RECT sight = ScreenRect(view, true), place = ScreenRect(control, false);
    return place.right - place.left <= sight.right - sight.left && place.bottom - place.top <= sight.bottom - sight.top;
}

// Tab and Shift+Tab walk the Lock and Tools pages as the keys do; each control that takes
// the focus comes into sight (where the view can hold it), and each field of the Lock page
// with the label that names it.
TEST_F(SmallScreenTest, EachFieldTheTabKeyReachesComesIntoSightWithItsLabel) {
    const std::pair<int, int> labelled[] = {
        {IDC_EditLockCallingProgram, IDC_LabelCallingProgram}, {IDC_EditLockTitle, IDC_LabelTitle},
        {IDC_EditLockProductName, IDC_LabelProductName},       {IDC_EditLockPrice, IDC_LabelPrice},
        {IDC_EditLockURL, IDC_LabelURL},                       {IDC_EditLockURLHelp, IDC_LabelURLhelp},
        {IDC_EditLockEmail, IDC_LabelEmail},                   {IDC_EditLockContactName, IDC_LabelContactName},
        {IDC_ComboBoxLockFormColor, IDC_LabelFormColor},       {IDC_ComboBoxLockFontName, IDC_LabelFontName},
        {IDC_ComboBoxLockFontSize, IDC_LabelFontSize},
    };
    StoreFont(StoredFont{16, true});
    WriteSetting("Options\\Windows", "WindowState", "Normal");
    Start();
    auto& f = Form();
    std::set<int> reached;
    for (int command : {IDM_ActionPageLock, IDM_ActionTools}) {
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(std::to_string(command) + (backwards ? " Shift+Tab" : " Tab"));
            f.RunCommand(command);
            PumpMessages();
            HWND page = f.PageControl1.Page(f.PageControl1.ActivePageIndex());
            HWND view = GetParent(page);
            // Round the page and the bottom panel twice: the second round starts from
            // wherever the first left the view.
            for (int press = 0; press < 50; ++press) {
                HWND focus = GetFocus();
                while (focus && GetParent(focus) != page) focus = GetParent(focus);
                if (focus && Holds(view, focus)) {
                    SCOPED_TRACE(NameOf(focus));
                    ExpectInSight(focus, view);
                    for (const auto& [field, label] : labelled) {
                        if (GetDlgCtrlID(focus) != field) continue;
                        ExpectInSight(GetDlgItem(page, label), view);
                        reached.insert(field);
                    }
                }
                PressKey(VK_TAB, false, false, backwards);
            }
        }
    }
    EXPECT_EQ(reached.size(), std::size(labelled));
}

}  // namespace
}  // namespace qvtest
