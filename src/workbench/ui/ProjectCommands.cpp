// Whole-project commands used by start-up and close; the project file handlers do the work.
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/ProjectFileHandlers.h"

namespace qv::ui {

void TFormQuorvaneArtificer::FileOpenAll1Accept() { projectFiles->FileOpenAll1Accept(); }
bool TFormQuorvaneArtificer::FileSaveProjectExecute() { return projectFiles->FileSaveProjectExecute(); }

}  // namespace qv::ui
