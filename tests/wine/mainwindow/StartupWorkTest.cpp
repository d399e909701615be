// Start-up builds the window without repeating work: a layout pass places a page, or a
// control on a page, only where it moves, and a control out of sight is not asked to
// redraw for its font. Each repeated step is a round trip to the window system, and
// repeated layout passes once made the start a fifth slower.
#include "support/LayoutChecks.h"
#include "support/MainWindowFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace qvtest {
namespace {

// What start-up did twice, one line per window and step.
struct Repeats {
    std::vector<std::string> placedWhereItWas;
    std::vector<std::string> redrawnOutOfSight;
};

Repeats* recording = nullptr;

// A page of the page control (the pages lie in the control's view), or a control on one;
// not the parts inside a control, which the control places itself.
bool OnAPage(HWND window) {
    HWND parent = GetAncestor(window, GA_PARENT);
    if (!parent) return false;
    if (ClassOf(parent) == "QvPageView") return true;
    HWND page = GetAncestor(parent, GA_PARENT);
    return page && ClassOf(page) == "QvPageView";
}

// Where a window stands in its parent's client area, as the window system says: the test
// decides this itself, so that a fault in how the program reads places cannot hide a
// placement that moved nothing.
RECT WhereItIs(HWND window) {
    HWND parent = GetAncestor(window, GA_PARENT);
    RECT place{};
    GetWindowRect(window, &place);
    POINT corners[2] = {{place.left, place.top}, {place.right, place.bottom}};
    ScreenToClient(parent, &corners[0]);
    ScreenToClient(parent, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
    const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && recording) {
        if (call.message == WM_WINDOWPOSCHANGING && OnAPage(call.hwnd)) {
            // A placement of both place and size (what a layout pass gives), not the
            // controls' own adjustments of one of them.
            const auto& position = *reinterpret_cast<const WINDOWPOS*>(call.lParam);
            const RECT now = WhereItIs(call.hwnd);
            if (!(position.flags & (SWP_NOMOVE | SWP_NOSIZE)) && position.x == now.left && position.y == now.top &&
                position.cx == now.right - now.left && position.cy == now.bottom - now.top)
                recording->placedWhereItWas.push_back(NameOf(call.hwnd));
        }
        if (call.message == WM_SETFONT && LOWORD(call.lParam) && !IsWindowVisible(call.hwnd))
            recording->redrawnOutOfSight.push_back(NameOf(call.hwnd));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

struct StoredStart {
    const char* name;
    StoredFont font;
    const char* windowState;
};

TEST_F(MainWindowTest, StartUpPlacesEachPageAndControlOnlyWhereItMovesAndRedrawsNothingOutOfSight) {
    const StoredStart starts[] = {
        {"design font, stored normal placement", StoredFont{8}, "Normal"},
        {"12 points bold, maximised", StoredFont{12, true}, "Maximized"},
        {"16 points, stored normal placement", StoredFont{16}, "Normal"},
    };
    for (const StoredStart& start : starts) {
        SCOPED_TRACE(start.name);
        DeleteSettings();
        StoreFont(start.font);
        WriteSetting("Options\\Windows", "WindowState", start.windowState);
        // Each value resizes the window in turn.
        const std::pair<const char*, int> placement[] = {{"Top", 80},    {"Left", 90},         {"Width", 900},
                                                         {"Height", 700}, {"ClientWidth", 880}, {"ClientHeight", 660}};
        for (const auto& [name, value] : placement) WriteSetting("Options\\Windows", name, std::to_string(value));

        Repeats repeats;
        recording = &repeats;
        HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, Record, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook, nullptr);
        Start();
        UnhookWindowsHookEx(hook);
        recording = nullptr;

        EXPECT_TRUE(repeats.placedWhereItWas.empty())
            << repeats.placedWhereItWas.size() << " placements where the window already was:"
            << Joined(repeats.placedWhereItWas);
        EXPECT_TRUE(repeats.redrawnOutOfSight.empty())
            << repeats.redrawnOutOfSight.size() << " redraws out of sight:" << Joined(repeats.redrawnOutOfSight);
        CloseWindow();
        form_.reset();
        PumpMessages();
    }
}

}  // namespace
}  // namespace qvtest
