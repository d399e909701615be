#pragma once
// Everything that a whole-project file holds, as values.
#include <string>

#include "workbench/model/LockPage.h"

namespace qv {

struct WholeProject {
    LockPage lock;
    int toolsLanguage = 0;              // RadioGroupToolsLanguage
    std::string messages;               // MemoMessages text
    std::string lockBatchFile;          // MemoLockBatchFile text
    std::string toolsCode;              // MemoToolsCode text
    std::string notes;                  // MemoNotes text
    std::string quickStartCallingProgram;  // EditQuickStartCallingProgram
    std::string quickStartURL;          // EditQuickStartURL
};

}  // namespace qv
