#pragma once
// Applies read assignments to project values the way the main window applies them
// to its controls: texts are replaced, a choice beyond the group's last item selects
// the last item, memo lines are appended as new last lines. The combo boxes' selected
// items are left as they are (the file stores only their texts).
#include <vector>

#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/WholeProject.h"

namespace qv {

// The item that a choice read from a file selects in its group.
int SelectedChoiceItem(const FieldAssignment& assignment);

void ApplyAssignment(WholeProject& project, const FieldAssignment& assignment);
void ApplyAssignments(WholeProject& project, const std::vector<FieldAssignment>& assignments);

}  // namespace qv
