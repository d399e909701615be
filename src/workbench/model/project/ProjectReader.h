#pragma once
// Reads the keyed lines of a project file into the list of field assignments
// that opening the file applies, in file order.
//
// The file is single-byte text: a UTF-8 byte-order mark at its start is passed over; a
// file that starts with a UTF-16 byte-order mark, or holds a NUL byte in its first
// line, is not single-byte text and throws AppError kNotSingleByteText with the file's
// name.
//
// A line's key is its first three characters, compared exactly (case-sensitive)
// with every key of the table; lines with another key and lines shorter than three
// characters are skipped. A text or memo value ends at a NUL byte, as a field's
// text does.
//
// A key that occurs again: each memo line appends; each choice line gives a further
// assignment (selecting an item may run the group's click); for a text field and the
// check box the last value wins, and it is kept in one assignment, in the place of the
// field's first line, so that a file that sets one field again and again is applied
// in one step (setting a text or ticking the box runs no handler).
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

// `fileName` names the file in the message that refuses it.
std::vector<FieldAssignment> ReadProjectAssignments(std::string_view fileText, std::span<const ProjectKey> keys,
                                                    const std::string& fileName);
// The keys of one page (Lock, Tools with its TC1 lines, Quick Start).
std::vector<FieldAssignment> ReadPageAssignments(ProjectPage page, std::string_view fileText,
                                                 const std::string& fileName);
// The keys of a whole project (TC1 lines skipped).
std::vector<FieldAssignment> ReadWholeProjectAssignments(std::string_view fileText, const std::string& fileName);

// The file's text without a UTF-8 byte-order mark; throws kNotSingleByteText.
std::string_view SingleByteText(std::string_view fileText, const std::string& fileName);

// Decoding of one value of each kind, as the reader does it.
int DecodeChoice(std::string_view value);  // throws AppError
bool DecodeCheckBox(std::string_view value);

}  // namespace qv
