/*
 * Turns each folded field assignment into a change of a WholeProject. A fixed set of fields is
 * handled by name, and every other field is taken as a Lock page text or choice through LockText
 * and LockChoice. Those two lookups throw for any field they do not name.
 */
#include "workbench/model/project/ApplyAssignments.h"

#include <algorithm>

#include "workbench/model/project/LockPageFields.h"
#include "workbench/model/project/ProjectLines.h"

namespace qv {

int SelectedChoiceItem(const FieldAssignment& assignment) {
    const int items = KeyOfField(assignment.field).choiceItems;
    // Clamping to 0..items-1 puts a digit beyond the group on its last item: for L20 with 4 items,
    // a read 7 selects 3.
    return std::clamp(assignment.choice, 0, items - 1);
}

void ApplyAssignment(WholeProject& project, const FieldAssignment& a) {
    switch (a.field) {
    case ProjectField::LockSecure: project.lock.secure = a.checked; return;
    case ProjectField::ToolsLanguage: project.toolsLanguage = SelectedChoiceItem(a); return;
    case ProjectField::ToolsCode: AppendMemoLine(project.toolsCode, a.text); return;
    case ProjectField::QuickStartCallingProgram: project.quickStartCallingProgram = a.text; return;
    case ProjectField::QuickStartURL: project.quickStartURL = a.text; return;
    case ProjectField::Messages: AppendMemoLine(project.messages, a.text); return;
    case ProjectField::LockBatchFile: AppendMemoLine(project.lockBatchFile, a.text); return;
    case ProjectField::Notes: AppendMemoLine(project.notes, a.text); return;
    default: break;
    }
    // Fields not named above are Lock page fields. A choice stores its clamped item, and any other
    // kind goes to the text member, where LockText throws std::invalid_argument if the field has
    // no such member.
    if (a.kind == FieldKind::Choice) LockChoice(project.lock, a.field) = SelectedChoiceItem(a);
    else LockText(project.lock, a.field) = a.text;
}

void ApplyAssignments(WholeProject& project, const std::vector<FieldAssignment>& assignments) {
    for (const FieldAssignment& assignment : assignments) ApplyAssignment(project, assignment);
}

}  // namespace qv
