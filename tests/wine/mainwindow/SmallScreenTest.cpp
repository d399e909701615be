// The window on a screen of 1024 x 768 at the largest fonts: the bottom panel stays whole
// on the screen, and every control reached by the keyboard comes into sight with its label
// and its group.
// This executable runs on a display of that size of its own (scripts/wine-screen.sh).
#include "support/LayoutChecks.h"
#include "support/MainWindowFixture.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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

// A stretch of the screen along one direction.
struct Stretch {
    LONG start, end;
    LONG Length() const { return end - start; }
};

// Along one direction: the first of `wanted` (most wanted first) that the view can hold
// lies in sight; where it holds none, the start of the last one (the control itself) does.
void ExpectShownAlong(const char* direction, Stretch sight, std::initializer_list<std::pair<const char*, Stretch>> wanted) {
    for (const auto& [what, stretch] : wanted) {
        if (stretch.Length() > sight.Length()) continue;
        EXPECT_TRUE(stretch.start >= sight.start && stretch.end <= sight.end)
            << direction << ": " << what << " " << stretch.start << "-" << stretch.end << " out of a view of "
            << sight.start << "-" << sight.end;
        return;
    }
    const Stretch control = (wanted.end() - 1)->second;
    EXPECT_TRUE(control.start >= sight.start && control.start < sight.end)
        << direction << ": the start of a control larger than the view, " << control.start << "-" << control.end
        << ", out of a view of " << sight.start << "-" << sight.end;
}

// The focused control comes into sight with its label, and with the group box it lies in,
// where the view can hold them together; along each direction apart.
void ExpectShown(HWND view, HWND control, HWND label, HWND group) {
    const RECT sight = ScreenRect(view, true), field = ScreenRect(control, false);
    RECT labelled = field, grouped;
    if (label) {
        const RECT place = ScreenRect(label, false);
        UnionRect(&labelled, &labelled, &place);
    }
    grouped = labelled;
    if (group) {
        const RECT place = ScreenRect(group, false);
        UnionRect(&grouped, &grouped, &place);
    }
    ExpectShownAlong("across", {sight.left, sight.right},
                     {{"the group", {grouped.left, grouped.right}},
                      {"the label", {labelled.left, labelled.right}},
                      {"the control", {field.left, field.right}}});
    ExpectShownAlong("down", {sight.top, sight.bottom},
                     {{"the group", {grouped.top, grouped.bottom}},
                      {"the label", {labelled.top, labelled.bottom}},
                      {"the control", {field.top, field.bottom}}});
}

// A control the Tab key stops at, in Tab order, with the label that names it and the group
// box it lies in (0 for none).
struct Stop {
    int control, label, group;
};

const Stop kLockStops[] = {
    {IDC_EditLockCallingProgram, IDC_LabelCallingProgram, IDC_GroupBoxApplication},
    {IDC_EditLockTitle, IDC_LabelTitle, IDC_GroupBoxApplication},
    {IDC_EditLockProductName, IDC_LabelProductName, IDC_GroupBoxApplication},
    {IDC_EditLockPrice, IDC_LabelPrice, IDC_GroupBoxApplication},
    {IDC_EditLockURL, IDC_LabelURL, IDC_GroupBoxWeb},
    {IDC_CheckBoxLockSecure, 0, IDC_GroupBoxWeb},
    {IDC_EditLockURLHelp, IDC_LabelURLhelp, IDC_GroupBoxWeb},
    {IDC_EditLockEmail, IDC_LabelEmail, IDC_GroupBoxWeb},
    {IDC_EditLockContactName, IDC_LabelContactName, IDC_GroupBoxWeb},
    {IDC_ComboBoxLockFormColor, IDC_LabelFormColor, IDC_GroupBoxLockFormDesign},
    {IDC_ComboBoxLockFontName, IDC_LabelFontName, IDC_GroupBoxLockFormDesign},
    {IDC_ComboBoxLockFontSize, IDC_LabelFontSize, IDC_GroupBoxLockFormDesign},
    // A radio group's checked item, in the group's own box; the splash fields after the
    // display choice are disabled until the splash screen is switched on.
    {IDC_RadioGroupLockBevelInner + 1, 0, IDC_RadioGroupLockBevelInner},
    {IDC_RadioGroupLockBevelOuter + 1, 0, IDC_RadioGroupLockBevelOuter},
    {IDC_RadioGroupLockBevelWidth + 1, 0, IDC_RadioGroupLockBevelWidth},
    {IDC_RadioGroupSplashScreen + 1, 0, IDC_RadioGroupSplashScreen},
    {IDC_ButtonLockGenerate, 0, 0},
};

// The file name and checksum fields take no Tab stop. With nothing stored the language
// choice holds its last item, "VB.NET".
const Stop kToolsStops[] = {
    {IDC_ButtonToolsOpenFile, 0, IDC_GroupBoxToolsCRC},
    {IDC_ButtonToolsCRCFileCheck, 0, IDC_GroupBoxToolsCRC},
    {IDC_ButtonToolsTestLock, 0, IDC_GroupBoxToolsTest},
    {IDC_ButtonToolsSimulate, 0, IDC_GroupBoxToolsTest},
    {IDC_RadioGroupToolsLanguage + 5, 0, IDC_RadioGroupToolsLanguage},
    {IDC_MemoToolsCode, IDC_LabelToolsCodeNote, IDC_GroupBoxToolsCode},
    {IDC_ButtonToolsCode, 0, IDC_GroupBoxToolsCode},
};

// Tab and Shift+Tab walk the Lock and Tools pages as the keys do, from the control the page
// focuses, twice round the page and the bottom panel: they stop at each control of the page
// in Tab order (or its reverse), and each comes into sight with its label and its group
// where the view holds them.
TEST_F(SmallScreenTest, EachControlTheTabKeyReachesComesIntoSightWithItsLabelAndGroup) {
    StoreFont(StoredFont{16, true});
    WriteSetting("Options\\Windows", "WindowState", "Normal");
    Start();
    auto& f = Form();
    const struct {
        int command;
        std::vector<Stop> stops;
        int focused;
    } pages[] = {
        {IDM_ActionPageLock, {std::begin(kLockStops), std::end(kLockStops)}, IDC_EditLockCallingProgram},
        {IDM_ActionTools, {std::begin(kToolsStops), std::end(kToolsStops)}, IDC_ButtonToolsTestLock},
    };
    for (const auto& [command, stops, focused] : pages) {
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(std::to_string(command) + (backwards ? " Shift+Tab" : " Tab"));
            f.RunCommand(command);
            PumpMessages();
            HWND page = f.PageControl1.Page(f.PageControl1.ActivePageIndex());
            HWND view = GetParent(page);
            const auto first = std::find_if(stops.begin(), stops.end(), [&](const Stop& s) { return s.control == focused; });
            ASSERT_NE(first, stops.end());
            const std::size_t count = stops.size(), start = static_cast<std::size_t>(first - stops.begin());
            std::vector<std::string> expected, reached;
            for (std::size_t step = 0; step <= 2 * count; ++step) {
                const std::size_t at = backwards ? (start + 2 * count - step) % count : (start + step) % count;
                expected.push_back(NameOf(GetDlgItem(page, stops[at].control)));
            }
            // Twice round: the second round starts from wherever the first left the view.
            for (int press = 0; press < 100 && reached.size() < expected.size(); ++press) {
                HWND focus = GetFocus();
                while (focus && GetParent(focus) != page) focus = GetParent(focus);
                if (focus) {
                    reached.push_back(NameOf(focus));
                    SCOPED_TRACE(reached.back());
                    const auto stop = std::find_if(stops.begin(), stops.end(),
                                                   [&](const Stop& s) { return s.control == GetDlgCtrlID(focus); });
                    if (stop == stops.end()) {
                        ADD_FAILURE() << "an unexpected stop";
                    } else {
                        ExpectShown(view, focus, stop->label ? GetDlgItem(page, stop->label) : nullptr,
                                    stop->group ? GetDlgItem(page, stop->group) : nullptr);
                    }
                }
                PressKey(VK_TAB, false, false, backwards);
            }
            EXPECT_EQ(reached, expected);
        }
    }
}

}  // namespace
}  // namespace qvtest
