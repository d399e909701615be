#pragma once
// Opening a project file, on a field page or as a whole project: what the file gives,
// and whether the open may take over the file's name for the next save; and, at each
// save that reuses a name without a dialog, whether the file as it is now may still be
// replaced without asking.
//
// A save replaces the file it reuses with what the window then holds. So a file is
// taken over only when that save writes back every line the file held: each line, as
// often as the file holds it, is among the lines the save composes from the values the
// open applies. A line of another key, a blank line, a key that the open does not take,
// a value that the save would write differently ("L187" is saved as "L181") and a key
// that the file sets more than once (folded to its last value) each mean that the file
// is not taken over. The order of the lines does not count: the save writes its own.
// The sample-code lines of a whole project are excepted: the open does not read them
// back, and the Tools page makes the code again from the fields.
//
// The same rule holds the name at the save: the file may have changed since it was opened
// or saved (another page's save, Save Project, another program). A save that reuses a
// name without a dialog replaces the file only while an open of the file as it is now
// would take it over: every line it holds is one that the save writes for the same key.
// A file that is empty holds nothing to lose.
//
// A file with no line of any project key is not a project file (a message log, a
// binary file) and is refused before anything changes: AppError kHoldsNoProjectLines
// with the file's name. Text that is not single-byte is refused as the reader does.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/model/project/ProjectReader.h"

namespace qv {

struct OpenedProjectFile {
    std::vector<FieldAssignment> assignments;  // folded, in file order
    bool takenOver = false;                    // the next save may reuse the file's name
};

// A field page's Open of the file.
OpenedProjectFile OpenPageFile(ProjectPage page, std::string_view fileText, const std::string& fileName);
// Open Project of the file.
OpenedProjectFile OpenWholeProjectFile(std::string_view fileText, const std::string& fileName);

// Whether a save of the page, or Save Project, may replace the file (its bytes as they
// are now) without asking for a name. False for text that is not single-byte and for a
// choice line that does not convert.
bool PageSaveKeepsEveryLine(ProjectPage page, std::string_view fileText);
bool ProjectSaveKeepsEveryLine(std::string_view fileText);

// Each line of the file, except the lines of `exceptKey` (when not empty), is one of
// `savedLines`, a line of the save standing for at most one line of the file.
bool WritesBackEveryLine(std::string_view fileText, std::span<const std::string> savedLines,
                         std::string_view exceptKey);

}  // namespace qv
