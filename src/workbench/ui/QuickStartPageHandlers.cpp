#include "workbench/ui/QuickStartPageHandlers.h"

#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

QuickStartPageHandlers::QuickStartPageHandlers(TFormQuorvaneArtificer& form) : form_(form) { (void)form_; }

}  // namespace qv::ui
