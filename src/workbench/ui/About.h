#pragma once
// The about box: the program's picture and texts, and the machine's memory figures.
#include <windows.h>

#include "controls/FormHost.h"

namespace qv::ui {

class TAboutBox : public FormHost {
public:
    // The box belongs to `owner`, which is disabled while it shows.
    explicit TAboutBox(HWND owner);

    // Shows the box modally until its OK button, Escape or its close box closes it;
    // FormCreate runs as it is created.
    void ShowModal();
    HWND Handle() const { return dialog_; }

    void FormCreate();

    Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, PhysMem, FreeRes;
    Button OKButton;

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void AttachControls();

    HWND owner_;
    HWND dialog_ = nullptr;
};

}  // namespace qv::ui
