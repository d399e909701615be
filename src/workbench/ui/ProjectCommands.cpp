// Whole-project commands used by start-up and close.
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

// Opening whole projects and saving them arrive with the project files; until then a
// project named on the command line is accepted and nothing is read, and the save
// offered on closing writes nothing.
void TFormQuorvaneArtificer::FileOpenAll1Accept() {}
void TFormQuorvaneArtificer::FileSaveProjectExecute() {}

}  // namespace qv::ui
