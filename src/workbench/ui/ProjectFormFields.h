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

// Applies the values of a file that has just been opened, in file order. `fileName` is
// the name that now stands for the file (the page's remembered file name or the project
// name), which the next save writes to:
//  - texts replace the control's text and run no handler;
//  - a choice selects its item (beyond the last: the last), which raises the group's
//    click when the selection changes;
//  - the check box is ticked or unticked, without a handler;
//  - memo lines are appended as new last lines. Each memo's text is put together
//    first and set once at the end, so a long block costs time in proportion to its
//    size; the memos get their lines even when the applying stops midway.
//  - The design combo boxes (form colour, font name, font size) take the text read;
//    their selected item follows the text: the item whose text is exactly that text,
//    or none when no item is (the text then stays as read). A project saved with
//    "Teal" chosen therefore comes back with "Teal" chosen.
// A step that fails (an image choice whose copy cannot be made) is shown in the
// application's default error box and the values after it are still applied, so the
// window holds the whole file and a save writes all of it back. A failure that stops
// the applying empties `fileName` before it leaves, so that the next save asks for a
// name instead of writing part of the file over it.
void ApplyOpenedFile(TFormQuorvaneArtificer& form, const std::vector<FieldAssignment>& assignments,
                     std::string& fileName);

}  // namespace qv::ui
