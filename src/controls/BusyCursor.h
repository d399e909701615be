#pragma once
// Shows the hourglass while an operation runs and restores the cursor that showed
// before, on every road out of the scope, errors included.
#include <windows.h>

namespace qv::ui {

class BusyCursor {
public:
    BusyCursor() : previous_(SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)))) {}  // IDC_WAIT
    ~BusyCursor() { SetCursor(previous_); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    HCURSOR previous_;
};

}  // namespace qv::ui
