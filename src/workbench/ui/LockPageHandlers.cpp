#include "workbench/ui/LockPageHandlers.h"

#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

LockPageHandlers::LockPageHandlers(TFormQuorvaneArtificer& form) : form_(form) { (void)form_; }

}  // namespace qv::ui
