// Entry of every Wine test executable: GoogleTest plus a watchdog that fails the run
// when a real message box of this process stays open (the tests answer every box
// through the scripted interaction, so a real one means the program bypassed it).
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "support/BusyClipboard.h"
#include "support/WineTestSupport.h"

namespace {

std::atomic<bool> g_stop{false};
std::atomic<int> g_unexpectedBoxes{0};

BOOL CALLBACK CloseStrayBox(HWND hwnd, LPARAM) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(hwnd)) return TRUE;
    char cls[32] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (lstrcmpA(cls, "#32770") != 0) return TRUE;
    if (qvtest::IsExpectedDialog(hwnd)) return TRUE;
    char text[512] = {};
    HWND child = FindWindowExA(hwnd, nullptr, "Static", nullptr);
    while (child && !GetWindowTextA(child, text, sizeof text)) child = FindWindowExA(hwnd, child, "Static", nullptr);
    std::fprintf(stderr, "watchdog: unexpected dialog \"%s\" closed\n", text);
    g_unexpectedBoxes++;
    PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);
    PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void Watchdog() {
    int seen = 0;
    while (!g_stop) {
        Sleep(250);
        if (++seen % 20 == 0) EnumWindows(CloseStrayBox, 0);  // every 5 s
    }
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    testing::InitGoogleTest(&argc, argv);
    std::thread watchdog(Watchdog);
    std::optional<qvtest::BusyClipboard> busyClipboard;
    if (const char* busy = std::getenv(qvtest::kBusyClipboardVariable); busy && *busy) {
        std::printf("Another program holds the clipboard 150 ms of every 180 ms during this run.\n");
        busyClipboard.emplace();
    }
    int result = RUN_ALL_TESTS();
    busyClipboard.reset();
    g_stop = true;
    watchdog.join();
    if (g_unexpectedBoxes) {
        std::fprintf(stderr, "watchdog: %d unexpected dialog(s)\n", g_unexpectedBoxes.load());
        result = 1;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // Leave at once: Wine's helper processes may otherwise keep the run waiting.
    ExitProcess(static_cast<UINT>(result));
}
