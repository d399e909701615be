#include "workbench/ui/QuickStartPageHandlers.h"

#include "settings/SettingsTable.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/LockPageHandlers.h"
#include "workbench/ui/SettingsAccess.h"
#include "workbench/ui/ToolsPageHandlers.h"

namespace qv::ui {

namespace {

// A filled Quick Start field replaces the Lock page's; an empty one leaves it. Nothing
// is copied while a project named on the command line is being opened.
void CopyIntoLockPage(const TFormQuorvaneArtificer& form, const Edit& from, Edit& to) {
    if (form.loadingFlag) return;
    const std::string text = from.Text();
    if (!text.empty()) to.SetText(text);
}

}  // namespace

QuickStartPageHandlers::QuickStartPageHandlers(TFormQuorvaneArtificer& form) : form_(form) {
    form_.CheckBox1.OnClick = [this] { CheckBox1Click(); };
    form_.EditQuickStartCallingProgram.OnExit = [this] { EditQuickStartCallingProgramExit(); };
    form_.EditQuickStartURL.OnExit = [this] { EditQuickStartURLExit(); };
    form_.Label50.OnClick = [this] { Label50Click(); };
    form_.Label51.OnClick = [this] { Label51Click(); };
    form_.ButtonQuickStartAll.OnClick = [this] { ButtonQuickStartAllClick(); };
    // The same test run as the Tools page's button.
    form_.ButtonQuickStartTestLock.OnClick = [this] { form_.toolsPage->ButtonToolsTestLockClick(); };
}

void QuickStartPageHandlers::CheckBox1Click() { SaveBoolean(settings::kQuickStart, false); }

void QuickStartPageHandlers::EditQuickStartCallingProgramExit() {
    CopyIntoLockPage(form_, form_.EditQuickStartCallingProgram, form_.EditLockCallingProgram);
}

void QuickStartPageHandlers::EditQuickStartURLExit() {
    CopyIntoLockPage(form_, form_.EditQuickStartURL, form_.EditLockURL);
}

void QuickStartPageHandlers::Label50Click() { form_.ActionMessagesExecute(); }

void QuickStartPageHandlers::Label51Click() { form_.ActionToolsExecute(); }

void QuickStartPageHandlers::ButtonQuickStartAllClick() {
    // Only the Quick Start fields are checked here; their exit handlers have already
    // copied them into the Lock page, whose own check runs in the generation.
    if (form_.EditQuickStartCallingProgram.Text().empty()) {
        form_.SetMessageLine("ERROR: Calling Program is missing.");
        form_.SetActiveControl(form_.EditQuickStartCallingProgram);
        return;
    }
    if (form_.EditQuickStartURL.Text().empty()) {
        form_.SetMessageLine(
            "WARNING: Registration URL is missing. Customers cannot buy your software without a Registration URL. "
            "For Quick Start demonstration purposes, this is a required field. It is not a required field on the "
            "Lock page.");
        form_.SetActiveControl(form_.EditQuickStartURL);
        return;
    }
    form_.SetMessageLine("");
    form_.lockPage->ButtonOKClick();
}

}  // namespace qv::ui
