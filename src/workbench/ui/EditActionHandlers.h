#pragma once
// The Edit menu's actions: Undo, Cut, Copy, Paste, Delete and Select All.
//
// Each action acts on the text fields of the active page, not simply on the focused
// control: on the Lock, Tools and Quick Start pages on the listed field that has the
// focus, on the Messages, Lock Batch File and Notes pages on the page's memo whatever
// has the focus. Before an action runs, and when the Edit menu opens, its enabled state
// is taken from the focused control when that is an edit or a memo; otherwise it stays
// as it was. A disabled action does nothing. A key of an action is taken from the
// focused control only when the action acts (enabled, with a target); otherwise the
// control has it, as in any window: Del with no selection deletes one character.
// Delete erases the selection, except in a read-only field, where it empties the field:
// what the program made there is never left in part.
#include <windows.h>

#include <array>
#include <vector>

#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

class EditActionHandlers {
public:
    enum class Action { Undo, Cut, Copy, Paste, Delete, SelectAll };

    explicit EditActionHandlers(TFormQuorvaneArtificer& form);

    void EditUndo1Execute();
    void EditCut1Execute();
    void EditCopy1Execute();
    void EditPaste1Execute();
    void EditDelete1Execute();
    void EditSelectAll1Execute();

    // The action as its menu item and its key run it: the enabled state is brought up
    // to date, then the handler runs if the action is enabled.
    void Run(Action action);
    bool Enabled(Action action) const { return enabled_[Index(action)]; }

private:
    static constexpr std::size_t Index(Action action) { return static_cast<std::size_t>(action); }
    // Sets the enabled states from the focused control when it is an edit or a memo.
    void UpdateEnabledStates();
    Edit* FocusedTextControl() const;
    // Runs the action's handler, its enabled state already looked at.
    void Execute(Action action);
    // The fields an action may act on while a field page is shown; none for other pages.
    std::vector<Edit*> FieldsOf(Page page) const;
    // What an action acts on just now while `page` is shown (see the header comment): the
    // page's memo, or the listed field that has the focus.
    std::vector<Edit*> TargetsOn(Page page) const;
    // Whether an action would act on something on the page shown just now.
    bool HasTarget() const;
    // Applies `operation` to the target of the active page (see the header comment).
    template <typename Operation>
    void ApplyToTarget(const char* operationName, Operation operation);
    void MenuPopup(HMENU menu);
    void ShortCut(WPARAM key, TFormQuorvaneArtificer::KeyUse& use);

    TFormQuorvaneArtificer& form_;
    std::array<bool, 6> enabled_{true, true, true, true, true, true};
};

}  // namespace qv::ui
