// Whole-project commands used by start-up and close; the project file handlers do the work.
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/ProjectFileHandlers.h"

namespace qv::ui {

bool TFormQuorvaneArtificer::FileOpenAll1Accept() { return projectFiles->FileOpenAll1Accept(); }
bool TFormQuorvaneArtificer::FileSaveProjectExecute() { return projectFiles->FileSaveProjectExecute(); }

}  // namespace qv::ui
