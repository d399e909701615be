// A program that keeps the clipboard busy, as a clipboard manager, a clipboard viewer or
// a remote-desktop clipboard does: it holds the clipboard open for HOLD_MS of every
// CYCLE_MS, or for good when HOLD_MS is not below CYCLE_MS.
//
//   ClipboardHolder PARENT_ID HELD_EVENT STOP_EVENT HOLD_MS CYCLE_MS
//
// The named event HELD_EVENT is set while it holds the clipboard. It ends, the clipboard
// closed, when STOP_EVENT is set or the process PARENT_ID ends.
#include <windows.h>

#include <cstdlib>

namespace {

HANDLE g_ends[2];  // the stop event and the parent process

// Waits; true when the holder is to end.
bool WaitEnds(DWORD milliseconds) {
    return WaitForMultipleObjects(2, g_ends, FALSE, milliseconds) != WAIT_TIMEOUT;
}

DWORD Number(const char* text) { return static_cast<DWORD>(std::strtoul(text, nullptr, 10)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    g_ends[1] = OpenProcess(SYNCHRONIZE, FALSE, Number(argv[1]));
    HANDLE held = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    g_ends[0] = OpenEventA(SYNCHRONIZE, FALSE, argv[3]);
    const DWORD hold = Number(argv[4]), cycle = Number(argv[5]);
    if (!g_ends[0] || !g_ends[1] || !held || cycle == 0) return 2;
    const bool forGood = hold >= cycle;
    // The clipboard is opened for a window of its own, as other programs do: Wine lets a
    // second opener in while the window it was opened for is the same, none included.
    HWND window = CreateWindowExA(0, "STATIC", "ClipboardHolder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!window) return 2;
    for (;;) {
        while (!OpenClipboard(window))
            if (WaitEnds(1)) return 0;
        SetEvent(held);
        const bool end = WaitEnds(forGood ? INFINITE : hold);
        ResetEvent(held);
        CloseClipboard();
        if (end || WaitEnds(cycle - hold)) return 0;
    }
}
