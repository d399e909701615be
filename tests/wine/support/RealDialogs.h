#pragma once
// Runs the program's boxes and common dialogs for real (the Win32 side of the seam)
// while it lives, and closes each dialog of this thread that shows with one of its own
// buttons, as a user would. The scripted interaction is back when it goes.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScriptedInteraction.h"

namespace qvtest {

class RealDialogs {
public:
    // `button`: the command each dialog is closed with (IDOK, IDCANCEL, ...); `look`, when
    // given, sees each dialog as it shows, before it is closed.
    RealDialogs(ScriptedInteraction& scripted, int button, std::function<void(HWND dialog)> look = {});
    ~RealDialogs();
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

    // The captions of the dialogs closed so far.
    const std::vector<std::string>& Closed() const;

private:
    ScriptedInteraction& scripted_;
    UINT_PTR timer_ = 0;
};

}  // namespace qvtest
