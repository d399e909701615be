// The about box: a real modal box of the main window with the machine's memory figures.
#include "support/MainWindowFixture.h"

#include <cstdlib>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

// What the test saw of the box while it showed, and how it closes it.
struct SeenBox {
    // Reset to null before each search, so a search that finds nothing leaves it null and the
    // timer keeps waiting.
    HWND handle = nullptr;
    std::string caption, physicalMemory, memoryLoad;
    HWND owner = nullptr;
    bool ownerEnabled = true;
};
// Globals, because a thread timer's callback gets no pointer of the test's own; the callback and
// the test body share what was seen and how to close through these.
SeenBox g_seen;
// Set on each round to close with OK, with Escape (IDCANCEL) or with the close box.
UINT g_closeMessage = WM_COMMAND;
WPARAM g_closeParam = IDOK;

// Takes the first visible window of the standard dialog class "#32770" on this thread; returning
// FALSE stops the enumeration at it.
BOOL CALLBACK FindAboutBox(HWND window, LPARAM) {
    char cls[32] = {};
    GetClassNameA(window, cls, sizeof cls);
    if (!IsWindowVisible(window) || lstrcmpA(cls, "#32770") != 0) return TRUE;
    g_seen.handle = window;
    return FALSE;
}

// Runs every 20 ms inside the box's modal loop, because RunCommand does not return while the box
// shows. Until the box is visible it returns and waits for the next tick; once it finds the box it
// kills its timer, so it reads and closes the box only once.
void CALLBACK ReadAndCloseAboutBox(HWND, UINT, UINT_PTR timer, DWORD) {
    g_seen.handle = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindAboutBox, 0);
    if (!g_seen.handle) return;
    KillTimer(nullptr, timer);
    char text[256] = {};
    GetWindowTextA(g_seen.handle, text, sizeof text);
    g_seen.caption = text;
    GetDlgItemTextA(g_seen.handle, IDC_PhysMem, text, sizeof text);
    g_seen.physicalMemory = text;
    GetDlgItemTextA(g_seen.handle, IDC_FreeRes, text, sizeof text);
    g_seen.memoryLoad = text;
    // Read while the box still shows: a modal box disables its owner, and that owner should be the
    // main window.
    g_seen.owner = GetWindow(g_seen.handle, GW_OWNER);
    g_seen.ownerEnabled = IsWindowEnabled(g_seen.owner) != FALSE;
    // Posted, not sent, so the box handles the close in its own loop after this callback has
    // returned.
    PostMessageA(g_seen.handle, g_closeMessage, g_closeParam, 0);
}

// The total physical memory in kilobytes, as the user's locale writes whole numbers.
std::string ExpectedPhysicalMemory() {
    MEMORYSTATUS status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
    // Rounds to the nearest kilobyte: 1536 bytes gives (1536 + 512) / 1024 = 2, and 1535 bytes
    // gives 1. The 64-bit widening keeps the added 512 from overflowing.
    std::string kilobytes = std::to_string((static_cast<unsigned long long>(status.dwTotalPhys) + 512) / 1024);
    char separator[8] = {}, formatted[64] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, sizeof separator);
    NUMBERFMTA format{};
    format.NumDigits = 0;
    // With Grouping 3, 1048576 is written as 1,048,576 where the separator is a comma.
    format.Grouping = 3;
    format.lpDecimalSep = const_cast<char*>(".");
    format.lpThousandSep = separator;
    format.NegativeOrder = 1;
    GetNumberFormatA(LOCALE_USER_DEFAULT, 0, kilobytes.c_str(), &format, formatted, sizeof formatted);
    return std::string(formatted) + " KB";
}

TEST_F(MainWindowTest, TheAboutBoxShowsTheMemoryFiguresModallyAndItsCloseActivatesTheWindow) {
    const std::pair<UINT, WPARAM> closings[] = {{WM_COMMAND, IDOK}, {WM_COMMAND, IDCANCEL}, {WM_CLOSE, 0}};
    Start();
    ExpectDialogsOfThisThread(true);
    for (const auto& [message, param] : closings) {
        SCOPED_TRACE(message == WM_CLOSE ? "close box" : param == IDOK ? "OK" : "Escape");
        g_seen = SeenBox{};
        g_closeMessage = message;
        g_closeParam = param;
        Form().ActionNotesExecute();
        // A timer with no window posts its message to this thread, so the modal loop that
        // RunCommand enters next dispatches it.
        SetTimer(nullptr, 0, 20, ReadAndCloseAboutBox);
        Form().RunCommand(IDM_HelpAbout);  // returns when the box has closed

        EXPECT_EQ(g_seen.caption, "About Quorvane");
        EXPECT_EQ(g_seen.owner, Form().Handle());
        EXPECT_FALSE(g_seen.ownerEnabled);
        EXPECT_EQ(g_seen.physicalMemory, ExpectedPhysicalMemory());
        MEMORYSTATUS status{};
        status.dwLength = sizeof status;
        GlobalMemoryStatus(&status);
        ASSERT_GE(g_seen.memoryLoad.size(), 3u);
        EXPECT_EQ(g_seen.memoryLoad.substr(g_seen.memoryLoad.size() - 2), " %");
        // atoi reads the leading number of a text such as "42 %"; the margin of 5 allows for the
        // load changing between the box's reading and this one.
        EXPECT_NEAR(std::atoi(g_seen.memoryLoad.c_str()), static_cast<int>(status.dwMemoryLoad), 5);

        // The box was destroyed, not just hidden.
        EXPECT_FALSE(IsWindow(g_seen.handle));
        EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
        EXPECT_EQ(Form().ActivePage(), qv::ui::Page::QuickStart);
    }
    ExpectDialogsOfThisThread(false);
}

}  // namespace
}  // namespace qvtest
