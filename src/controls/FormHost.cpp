/*
 * Keeps the registered controls in a map by id, routes child-dialog WM_COMMAND notifications to
 * the matching control's handler, and records which control and part last took the focus so that
 * leaving a control runs its OnExit. A child dialog finds its host through the pointer that
 * CreateChildDialog passes and WM_INITDIALOG stores in the user data. Every handler runs through
 * Guarded, so a std::exception it throws ends in a box rather than unwinding through the window
 * procedure.
 */
#include "controls/FormHost.h"

#include <exception>

#include "controls/Interaction.h"

namespace qv::ui {

// A second control with the same id replaces the first in the map.
void FormHost::Register(Control& control) { controls_[control.Id()] = &control; }

Control* FormHost::FindControl(int id) const {
    auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

std::vector<Control*> FormHost::AllControls() const {
    std::vector<Control*> all;
    all.reserve(controls_.size());
    for (const auto& entry : controls_) all.push_back(entry.second);
    return all;
}

void FormHost::FocusEntered(Control& control, HWND part) {
    activePart_ = part;
    // The part is recorded even when the control stays the same, as when the focus moves between
    // items of one radio group.
    if (&control == active_) return;
    Control* previous = active_;
    active_ = &control;
    // A focus change made by an exit handler (putting the focus back) runs no further exits.
    if (inExit_ || !previous || !previous->OnExit) return;
    inExit_ = true;
    Guarded(previous->OnExit);
    inExit_ = false;
}

void FormHost::PartReplaced(Control&, HWND old, HWND replacement) {
    if (activePart_ == old) activePart_ = replacement;
}

void FormHost::SetActiveControl(Control& control) {
    control.Focus();
    // When the control did not end up with the focus, the last recorded part is passed on instead.
    FocusEntered(control, control.Focused() ? GetFocus() : activePart_);
}

void FormHost::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowDefaultErrorBox(error.what());
    }
}

HWND FormHost::CreateChildDialog(HINSTANCE instance, int templateId, HWND parent) {
    return CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId), parent, ChildDialogThunk,
                              reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK FormHost::ChildDialogThunk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        // Messages before this one find no host pointer and return FALSE below.
        return FALSE;
    }
    auto* host = reinterpret_cast<FormHost*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    if (!host) return FALSE;
    // A nonzero lParam is the sending control's window; menu and accelerator commands carry none
    // and are not routed.
    if (message == WM_COMMAND && lParam != 0) {
        if (host->RouteControlCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
    }
    return host->ChildDialogMessage(dialog, message, wParam, lParam);
}

INT_PTR FormHost::ChildDialogMessage(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

bool FormHost::RouteControlCommand(int id, int code) {
    // Radio items carry their own ids; the group owns them.
    for (auto& [groupId, control] : controls_) {
        // Every control is scanned for a radio group that owns the id, so item ids need no
        // registration of their own.
        auto* group = dynamic_cast<RadioGroup*>(control);
        if (group && group->OwnsItem(id)) {
            if (code == BN_CLICKED) Guarded([group, id] { group->ItemClicked(id); });
            return true;
        }
    }
    Control* control = FindControl(id);
    if (!control) return false;
    if (code == BN_CLICKED) {
        if (auto* button = dynamic_cast<Button*>(control); button && button->OnClick) Guarded(button->OnClick);
        else if (auto* check = dynamic_cast<CheckBox*>(control); check && check->OnClick) Guarded(check->OnClick);
        else if (auto* label = dynamic_cast<Label*>(control); label && label->OnClick) Guarded(label->OnClick);
        return true;
    }
    return false;
}

}  // namespace qv::ui
