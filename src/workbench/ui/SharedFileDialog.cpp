/*
 * Passes the dialog's kept settings to the current interaction's file dialog and takes the chosen
 * name only on acceptance, so a cancel leaves the previous file name in place.
 */
#include "workbench/ui/SharedFileDialog.h"

#include "controls/Interaction.h"

namespace qv::ui {

bool SharedFileDialog::Execute(HWND owner) {
    FileDialogRequest request;
    request.save = save;
    request.initialDir = initialDir;
    request.fileName = fileName;
    request.filter = filter;
    request.filterIndex = filterIndex;
    request.onFolderChange = onFolderChange;
    std::string chosen;
    if (!CurrentInteraction().RunFileDialog(owner, request, chosen)) return false;
    fileName = chosen;
    return true;
}

}  // namespace qv::ui
