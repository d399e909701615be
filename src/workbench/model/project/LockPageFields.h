#pragma once
// Access to the LockPage member that each Lock page field of the key table names.
#include <string>

#include "workbench/model/LockPage.h"
#include "workbench/model/project/ProjectField.h"

namespace qv {

// The text of a text field (L05..L11, L21..L25, L30).
std::string& LockText(LockPage& lock, ProjectField field);
const std::string& LockText(const LockPage& lock, ProjectField field);
// The selected index of a choice (L18..L20, L26..L28).
int& LockChoice(LockPage& lock, ProjectField field);
int LockChoice(const LockPage& lock, ProjectField field);

}  // namespace qv
