// The menu and keyboard commands of the main window. A command without a handler is
// shown disabled and its keys are not taken from the controls.
#include "resources/ResourceIds.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

void TFormQuorvaneArtificer::WireCommands() {
    commands_ = {
        {IDM_ActionPageLock, [this] { ActionPageLockExecute(); }},
        {IDM_ActionMessages, [this] { ActionMessagesExecute(); }},
        {IDM_ActionLockBatchFile, [this] { ActionLockBatchFileExecute(); }},
        {IDM_ActionTools, [this] { ActionToolsExecute(); }},
        {IDM_ActionQuickStart, [this] { ActionQuickStartExecute(); }},
        {IDM_ActionPageNotes, [this] { ActionNotesExecute(); }},
        {IDM_FileExit1, [this] { Close(); }},
    };
}

namespace {

void EnableItems(HMENU menu, const std::function<bool(int)>& handled) {
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (HMENU sub = GetSubMenu(menu, i)) {
            EnableItems(sub, handled);
            continue;
        }
        UINT id = GetMenuItemID(menu, i);
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        EnableMenuItem(menu, static_cast<UINT>(i), MF_BYPOSITION | (handled(static_cast<int>(id)) ? MF_ENABLED : MF_GRAYED));
    }
}

}  // namespace

void TFormQuorvaneArtificer::EnableMenuCommands() {
    EnableItems(menu_, [this](int id) { return HasCommandHandler(id); });
}

void TFormQuorvaneArtificer::RunCommand(int id) {
    // Disabled commands do nothing, as their menu entries and keys do.
    if (HasCommandHandler(id)) Guarded([this, id] { MenuCommand(id); });
}

void TFormQuorvaneArtificer::MenuCommand(int id) {
    auto found = commands_.find(id);
    if (found != commands_.end()) found->second();
}

bool TFormQuorvaneArtificer::IsOwnModelessWindow(HWND window) const {
    for (HWND own : modelessWindows_)
        if (own == window) return true;
    return false;
}

}  // namespace qv::ui
