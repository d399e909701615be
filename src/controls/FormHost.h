#pragma once
// The base of a window built from dialog templates: it keeps the controls by id, routes
// their notifications to the handlers, tracks the active control for exit handlers and
// is the one place where an error that ends a handler is caught and shown.
#include <windows.h>

#include <functional>
#include <map>
#include <vector>

#include "controls/ChoiceControls.h"
#include "controls/Containers.h"
#include "controls/Control.h"
#include "controls/TextControls.h"

namespace qv::ui {

class FormHost : public ControlHost {
public:
    FormHost() = default;
    ~FormHost() override = default;
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;

    void Register(Control& control) override;
    void FocusEntered(Control& control, HWND part) override;
    void PartReplaced(Control& control, HWND old, HWND replacement) override;
    FontCache& Fonts() override { return fonts_; }

    // The control that has (or last had) the focus within this window, and the window of
    // it that has (or last had) the focus (a radio group's item, a combo box's edit).
    Control* ActiveControl() const { return active_; }
    HWND ActivePart() const { return activePart_; }
    // Makes `control` the active control and gives it the focus; exit handlers run.
    void SetActiveControl(Control& control);
    Control* FindControl(int id) const;
    std::vector<Control*> AllControls() const;

    // Runs a handler; an error that escapes it is shown in the application's default error box.
    static void Guarded(const std::function<void()>& handler);

    // Creates a child dialog from a template; its notifications come to this host.
    HWND CreateChildDialog(HINSTANCE instance, int templateId, HWND parent);

protected:
    // Notifications of the controls (WM_COMMAND with a control id). Returns true when handled.
    bool RouteControlCommand(int id, int code);
    // Messages of the child dialogs not handled by the routing (WM_CTLCOLOR..., WM_NOTIFY, ...).
    virtual INT_PTR ChildDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static INT_PTR CALLBACK ChildDialogThunk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    std::map<int, Control*> controls_;
    Control* active_ = nullptr;
    HWND activePart_ = nullptr;
    bool inExit_ = false;
    FontCache fonts_;
};

}  // namespace qv::ui
