#include "workbench/ui/ProjectFileHandlers.h"

#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

ProjectFileHandlers::ProjectFileHandlers(TFormQuorvaneArtificer& form) : form_(form) { (void)form_; }

}  // namespace qv::ui
