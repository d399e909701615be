/*
 * Finds the tooltip the main window shows under the mouse by enumerating this thread's windows for
 * a visible tooltips-class window owned by the frame, then polls its text while pumping messages
 * until it matches or three seconds pass.
 */
#include "support/Hints.h"

#include <commctrl.h>

#include <chrono>

#include "support/WineTestSupport.h"

namespace qvtest {

namespace {

struct TooltipSearch {
    HWND frame;
    HWND found = nullptr;
};

BOOL CALLBACK FindVisibleTooltip(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TooltipSearch*>(data);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    // lstrcmpiA is nonzero on another class name; TRUE keeps enumerating, and FALSE stops at the
    // first match.
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) || GetWindow(window, GW_OWNER) != search->frame || !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

// The visible tooltip window of the main window, or null.
HWND VisibleTooltipOf(HWND frame) {
    TooltipSearch search{frame};
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleTooltip, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

std::string TooltipAt(HWND frame, POINT screenPoint, const std::string& expected) {
    SetCursorPos(screenPoint.x, screenPoint.y);
    std::string shown = "(none)";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (shown != expected && std::chrono::steady_clock::now() < deadline) {
        PumpMessages();
        if (HWND tip = VisibleTooltipOf(frame)) {
            char text[1024] = {};
            GetWindowTextA(tip, text, sizeof text);
            // An empty caption keeps the last text seen, so a tooltip that blanks between showings
            // is not reported as none.
            if (text[0]) shown = text;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return shown;
}

POINT CentreOf(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace qvtest
