#pragma once
// Another program that keeps the clipboard busy while a test runs (ClipboardHolder.cpp):
// started by the constructor, which returns once the program holds the clipboard, and
// ended, the clipboard closed, by the destructor.
#include <windows.h>

namespace qvtest {

class BusyClipboard {
public:
    // Holds the clipboard `hold` milliseconds of every `cycle`; for good when `hold` is
    // not below `cycle`. Throws std::runtime_error when the program cannot be started.
    explicit BusyClipboard(DWORD hold = 150, DWORD cycle = 180);
    ~BusyClipboard();
    BusyClipboard(const BusyClipboard&) = delete;
    BusyClipboard& operator=(const BusyClipboard&) = delete;

    // Returns once the program holds the clipboard (it may let go right after, at the end
    // of a hold): what the test does next meets a busy clipboard, not the gap after the
    // test's own use of it.
    void WaitUntilHeld() const;

private:
    HANDLE held_ = nullptr;
    HANDLE stop_ = nullptr;
    HANDLE process_ = nullptr;
};

// The environment switch with which a whole test run has a busy clipboard beside it
// (WineTestMain.cpp): set to a non-empty value, the run starts a BusyClipboard first.
inline constexpr const char* kBusyClipboardVariable = "QV_BUSY_CLIPBOARD";

}  // namespace qvtest
