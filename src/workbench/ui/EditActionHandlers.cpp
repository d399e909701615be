#include "workbench/ui/EditActionHandlers.h"

#include <string>
#include <utility>
#include <vector>

#include "controls/Interaction.h"
#include "resources/ResourceIds.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

namespace {

using Action = EditActionHandlers::Action;
using KeyUse = TFormQuorvaneArtificer::KeyUse;

struct ActionInfo {
    Action action;
    int command;
    WPARAM key;
    bool ctrl;
};

// The menu commands and their keys, as in the accelerator table.
constexpr ActionInfo kActions[] = {
    {Action::Undo, IDM_EditUndo1, 'Z', true},       {Action::Cut, IDM_EditCut1, 'X', true},
    {Action::Copy, IDM_EditCopy1, 'C', true},       {Action::Paste, IDM_EditPaste1, 'V', true},
    {Action::Delete, IDM_EditDelete1, VK_DELETE, false}, {Action::SelectAll, IDM_EditSelectAll1, 'A', true},
};

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The page memo of the Messages, Lock Batch File and Notes pages; nullptr on the others.
Memo* PageMemo(TFormQuorvaneArtificer& form, Page page) {
    switch (page) {
    case Page::Messages: return &form.MemoMessages;
    case Page::LockBatchFile: return &form.MemoLockBatchFile;
    case Page::Notes: return &form.MemoNotes;
    default: return nullptr;
    }
}

}  // namespace

EditActionHandlers::EditActionHandlers(TFormQuorvaneArtificer& form) : form_(form) {
    for (const ActionInfo& info : kActions) {
        const Action action = info.action;
        form_.AddCommand(info.command, [this, action] { Run(action); });
    }
    // Another concern may watch the keys and the menus too: keep what is there.
    auto previousShortCut = std::move(form_.OnShortCut);
    form_.OnShortCut = [this, previousShortCut](WPARAM key, KeyUse& use) {
        if (previousShortCut) previousShortCut(key, use);
        ShortCut(key, use);
    };
    auto previousPopup = std::move(form_.OnMenuPopup);
    form_.OnMenuPopup = [this, previousPopup](HMENU menu) {
        if (previousPopup) previousPopup(menu);
        MenuPopup(menu);
    };
}

Edit* EditActionHandlers::FocusedTextControl() const {
    HWND focus = GetFocus();
    if (!focus) return nullptr;
    for (Control* control : form_.AllControls())
        if (control->Handle() == focus) return dynamic_cast<Edit*>(control);
    return nullptr;
}

void EditActionHandlers::UpdateEnabledStates() {
    Edit* control = FocusedTextControl();
    if (!control) return;
    const bool selection = control->HasSelection();
    enabled_[Index(Action::Undo)] = control->CanUndo();
    enabled_[Index(Action::Cut)] = selection;
    enabled_[Index(Action::Copy)] = selection;
    enabled_[Index(Action::Paste)] = IsClipboardFormatAvailable(CF_TEXT) != FALSE;
    enabled_[Index(Action::Delete)] = selection;
    enabled_[Index(Action::SelectAll)] = !control->Text().empty();
}

void EditActionHandlers::Run(Action action) {
    UpdateEnabledStates();
    if (Enabled(action)) Execute(action);
}

void EditActionHandlers::Execute(Action action) {
    switch (action) {
    case Action::Undo: EditUndo1Execute(); break;
    case Action::Cut: EditCut1Execute(); break;
    case Action::Copy: EditCopy1Execute(); break;
    case Action::Paste: EditPaste1Execute(); break;
    case Action::Delete: EditDelete1Execute(); break;
    case Action::SelectAll: EditSelectAll1Execute(); break;
    }
}

void EditActionHandlers::MenuPopup(HMENU menu) {
    // Only the Edit menu holds the actions; the other menus are left alone.
    if (GetMenuState(menu, IDM_EditUndo1, MF_BYCOMMAND) == static_cast<UINT>(-1)) return;
    UpdateEnabledStates();
    for (const ActionInfo& info : kActions)
        EnableMenuItem(menu, static_cast<UINT>(info.command), MF_BYCOMMAND | (Enabled(info.action) ? MF_ENABLED : MF_GRAYED));
}

void EditActionHandlers::ShortCut(WPARAM key, KeyUse& use) {
    // The keys are looked at here, ahead of the accelerator table: an action must be
    // brought up to date before it runs, and what the table does with the key of a grayed
    // menu item is the platform's affair. An action takes its key only when it acts: it is
    // enabled and has a target on the page shown. Otherwise the key is the focused
    // control's own, as in any window: Del with no selection deletes the character after
    // the caret, and a combo box's edit part copies, cuts, pastes, undoes and selects.
    const bool ctrl = KeyDown(VK_CONTROL);
    if (use != KeyUse::Open || KeyDown(VK_MENU) || KeyDown(VK_SHIFT)) return;
    for (const ActionInfo& info : kActions) {
        if (info.key != key || info.ctrl != ctrl) continue;
        UpdateEnabledStates();
        if (!Enabled(info.action) || !HasTarget()) {
            use = KeyUse::ForTheFocusedControl;
            return;
        }
        use = KeyUse::Taken;
        Execute(info.action);
        return;
    }
}

std::vector<Edit*> EditActionHandlers::FieldsOf(Page page) const {
    switch (page) {
    case Page::Lock:
        return {&form_.EditLockCallingProgram, &form_.EditLockTitle, &form_.EditLockProductName,
                &form_.EditLockPrice, &form_.EditLockURL, &form_.EditLockURLHelp, &form_.EditLockEmail,
                &form_.EditLockContactName, &form_.EditLockSplashScreenDelay, &form_.EditGeneratedLockParameters};
    case Page::Tools:
        return {&form_.EditToolsFileName, &form_.EditToolsCRC, &form_.MemoToolsCode};
    case Page::QuickStart:
        return {&form_.EditQuickStartCallingProgram, &form_.EditQuickStartURL};
    default:
        return {};
    }
}

std::vector<Edit*> EditActionHandlers::TargetsOn(Page page) const {
    if (Memo* memo = PageMemo(form_, page)) return {memo};
    std::vector<Edit*> focused;
    for (Edit* field : FieldsOf(page))
        if (field->Focused()) focused.push_back(field);
    return focused;
}

bool EditActionHandlers::HasTarget() const {
    const Page page = form_.ActivePage();
    // With no page shown an action answers with its box.
    return page == Page::None || !TargetsOn(page).empty();
}

template <typename Operation>
void EditActionHandlers::ApplyToTarget(const char* operationName, Operation operation) {
    const Page page = form_.ActivePage();
    if (page == Page::None) {
        ShowInformation(std::string("Unknown Page. Cannot perform ") + operationName + " operation.");
        return;
    }
    for (Edit* target : TargetsOn(page)) operation(*target);
}

void EditActionHandlers::EditUndo1Execute() {
    if (Memo* memo = PageMemo(form_, form_.ActivePage())) {
        // Both states describe the memo as it is before the undo.
        enabled_[Index(Action::SelectAll)] = memo->LineCount() >= 1;
        enabled_[Index(Action::Undo)] = memo->Modified();
    }
    ApplyToTarget("Undo", [](Edit& target) { target.Undo(); });
}

void EditActionHandlers::EditCut1Execute() {
    ApplyToTarget("Cut", [](Edit& target) { target.Cut(); });
}

void EditActionHandlers::EditCopy1Execute() {
    ApplyToTarget("Copy", [](Edit& target) { target.Copy(); });
}

void EditActionHandlers::EditPaste1Execute() {
    ApplyToTarget("Paste", [](Edit& target) { target.Paste(); });
}

void EditActionHandlers::EditDelete1Execute() {
    // The selection goes, and Undo brings it back. A read-only field holds what the
    // program made (the generated command line, a CRC, the sample code), which other
    // commands take up as it stands: there Delete takes the whole text, never a part, so
    // the field holds all of what was made or nothing.
    ApplyToTarget("Delete", [](Edit& target) {
        if (target.ReadOnly()) target.SelectAll();
        target.EraseSelection();
    });
}

void EditActionHandlers::EditSelectAll1Execute() {
    ApplyToTarget("Select All", [](Edit& target) { target.SelectAll(); });
}

}  // namespace qv::ui
