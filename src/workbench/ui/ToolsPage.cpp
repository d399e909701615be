// The Tools page: the sample-code language choice.
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/SettingsAccess.h"

namespace qv::ui {

void TFormQuorvaneArtificer::RadioGroupToolsLanguageClick() {
    SaveInteger(settings::kLanguage, RadioGroupToolsLanguage.ItemIndex());
}

}  // namespace qv::ui
