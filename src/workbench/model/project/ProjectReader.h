#pragma once
// Reads the keyed lines of a project file into the list of field assignments
// that opening the file applies, in file order.
//
// A line's key is its first three characters, compared exactly (case-sensitive)
// with every key of the table; lines with another key and lines shorter than three
// characters are skipped. A key that occurs again gives a further assignment
// (for fields the last one wins; memo lines append).
//
// The whole text is checked before anything is returned: a choice line whose value
// is empty or does not start with a digit throws AppError
// "'%s' is not a valid integer value" (with that first character, or nothing), so
// the caller applies either every line of the file or none.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/model/project/ProjectField.h"
#include "workbench/model/project/ProjectKeys.h"

namespace qv {

struct FieldAssignment {
    ProjectField field;
    FieldKind kind;
    std::string text;      // Text: the new text; MemoLine: the line to append
    int choice = 0;        // Choice: the digit read (0..9), not limited to the group's items
    bool checked = false;  // CheckBox: ticked
};

std::vector<FieldAssignment> ReadProjectAssignments(std::string_view fileText, std::span<const ProjectKey> keys);
// The keys of one page (Lock, Tools with its TC1 lines, Quick Start).
std::vector<FieldAssignment> ReadPageAssignments(ProjectPage page, std::string_view fileText);
// The keys of a whole project (TC1 lines skipped).
std::vector<FieldAssignment> ReadWholeProjectAssignments(std::string_view fileText);

// Decoding of one value of each kind, as the reader does it.
int DecodeChoice(std::string_view value);  // throws AppError
bool DecodeCheckBox(std::string_view value);

}  // namespace qv
