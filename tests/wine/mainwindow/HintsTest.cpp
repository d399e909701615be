// Hints as the mouse brings them up: a control's own hint, and the hint of the page it
// lies on when it has none of its own.
#include "support/MainWindowFixture.h"

#include <commctrl.h>

#include <chrono>

namespace qvtest {
namespace {

using qv::ui::Page;

struct TooltipSearch {
    HWND frame;
    HWND found = nullptr;
};

BOOL CALLBACK FindVisibleTooltip(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TooltipSearch*>(data);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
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

// Rests the mouse on `screenPoint` and waits up to three seconds for the tooltip there to
// show `expected`; returns the text it showed last, "(none)" when none came up.
std::string TooltipAt(HWND frame, POINT screenPoint, const std::string& expected) {
    SetCursorPos(screenPoint.x, screenPoint.y);
    std::string shown = "(none)";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (shown != expected && std::chrono::steady_clock::now() < deadline) {
        PumpMessages();
        if (HWND tip = VisibleTooltipOf(frame)) {
            char text[1024] = {};
            GetWindowTextA(tip, text, sizeof text);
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

TEST_F(MainWindowTest, TheLockBatchFilePageShowsItsHintWhereNoControlHasItsOwn) {
    WriteSetting("Options", "Quick Start", "0");
    Start();
    auto& f = Form();
    f.ActionLockBatchFileExecute();
    PumpMessages();
    HWND frame = f.Handle();
    HWND page = GetParent(f.MemoLockBatchFile.Handle());
    RECT pageBounds, memoBounds;
    GetWindowRect(page, &pageBounds);
    GetWindowRect(f.MemoLockBatchFile.Handle(), &memoBounds);
    const char* pageHint = "This is your Lock Batch File for TEST PURPOSES ONLY.";
    struct Case {
        const char* where;
        POINT point;
        const char* hint;
    };
    const Case cases[] = {
        {"the memo", CentreOf(f.MemoLockBatchFile.Handle()), pageHint},
        {"the Save button", CentreOf(f.ButtonLockBatchFileSave.Handle()), "Save this batch file to disk."},
        {"the page beside the memo", POINT{(pageBounds.left + memoBounds.left) / 2, CentreOf(page).y}, pageHint},
        {"the Clear button", CentreOf(f.ButtonLockBatchFileClear.Handle()), "Clear this batch file."},
    };
    ASSERT_LT(pageBounds.left + 1, memoBounds.left) << "no room beside the memo";
    for (const Case& c : cases) EXPECT_EQ(TooltipAt(frame, c.point, c.hint), c.hint) << c.where;
}

}  // namespace
}  // namespace qvtest
