#pragma once
// The bridge between the project file codec and the main window's controls: the
// values a save writes, taken from the controls, and the read assignments applied
// to the controls the way a user would set them.
#include <span>
#include <string>
#include <vector>

#include "workbench/model/LockPage.h"
#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/WholeProject.h"

namespace qv::ui {

class TFormQuorvaneArtificer;

// Every value of the Lock page: the fields its file keys store and the design combo
// boxes' selected items. The generation reads the page through it too.
LockPage LockPageFromForm(const TFormQuorvaneArtificer& form);
// Every field and memo that a whole-project file holds.
WholeProject WholeProjectFromForm(const TFormQuorvaneArtificer& form);

// Applies the assignments in file order:
//  - texts replace the control's text and run no handler;
//  - a choice selects its item (beyond the last: the last), which raises the group's
//    click when the selection changes;
//  - the check box is ticked or unticked, without a handler;
//  - memo lines are appended as new last lines (a line ends at a NUL byte, as a
//    field's text does, since the controls cannot hold one). Each memo's text is put together
//    first and set once at the end, so a long block costs time in proportion to its
//    size; the memos get their lines even when a click handler fails midway.
//  - The design combo boxes (form colour, font name, font size) take the text read;
//    their selected item follows the text: the item whose text is exactly that text,
//    or none when no item is (the text then stays as read). A project saved with
//    "Teal" chosen therefore comes back with "Teal" chosen.
void ApplyAssignmentsToForm(TFormQuorvaneArtificer& form, const std::vector<FieldAssignment>& assignments);

// A file's text as a memo can hold it: each line ends at its first NUL byte, so the
// lines after it are kept.
std::string MemoTextOf(const std::string& fileText);

}  // namespace qv::ui
