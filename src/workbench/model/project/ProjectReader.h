#pragma once
// Reads the keyed lines of a project file into the list of field assignments
// that opening the file applies, in file order.
//
// The file is single-byte text: a UTF-8 byte-order mark at its start is passed over; a
// file that starts with a UTF-16 byte-order mark, or holds a NUL byte anywhere, is not
// single-byte text and throws AppError kNotSingleByteText with the file's name.
//
// A line's key is its first three characters, compared exactly (case-sensitive)
// with every key of the table; lines with another key and lines shorter than three
// characters are skipped.
//
// A key that occurs again is folded: each memo line appends, in order; a text field, a
// choice and the check box are set once, with the value of the key's last line, in the
// place of the key's first line. The values end as they would line by line, while a
// file that sets a field again and again is applied in one step per field, and a
// choice's click runs at most once.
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

// One assignment per keyed line that `keys` take, in file order, unfolded. `fileName`
// names the file in the message that refuses it.
std::vector<FieldAssignment> ReadProjectLines(std::string_view fileText, std::span<const ProjectKey> keys,
                                              const std::string& fileName);
// Line-by-line assignments folded as above.
std::vector<FieldAssignment> FoldAssignments(std::vector<FieldAssignment> lineByLine);
// The folded assignments of a file.
std::vector<FieldAssignment> ReadProjectFile(std::string_view fileText, std::span<const ProjectKey> keys,
                                             const std::string& fileName);
// The keys of one page (Lock, Tools with its TC1 lines, Quick Start).
std::vector<FieldAssignment> ReadPageAssignments(ProjectPage page, std::string_view fileText,
                                                 const std::string& fileName);
// The keys of a whole project (TC1 lines skipped).
std::vector<FieldAssignment> ReadWholeProjectAssignments(std::string_view fileText, const std::string& fileName);

// The key of `keys` that the line starts with (keys are case-sensitive); null when none.
const ProjectKey* MatchingKey(std::string_view line, std::span<const ProjectKey> keys);

// The byte-order mark with which a UTF-8 file may start.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
bool StartsWithUtf8Mark(std::string_view fileText);
// The file's text without a UTF-8 byte-order mark; throws kNotSingleByteText.
std::string_view SingleByteText(std::string_view fileText, const std::string& fileName);

// Decoding of one value of each kind, as the reader does it.
int DecodeChoice(std::string_view value);  // throws AppError
bool DecodeCheckBox(std::string_view value);

}  // namespace qv
