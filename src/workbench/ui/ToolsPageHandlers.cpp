#include "workbench/ui/ToolsPageHandlers.h"

#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

ToolsPageHandlers::ToolsPageHandlers(TFormQuorvaneArtificer& form) : form_(form) { (void)form_; }

}  // namespace qv::ui
