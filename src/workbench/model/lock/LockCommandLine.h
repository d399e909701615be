#pragma once
// The runtime command line of TVQVL.EXE, built from the Lock page, and the message-log
// lines that report a generation.
//
// Format: "TVQVL.EXE " then the switches in this order, each "/" + letter + value + " ",
// each only under its condition:
//   /F  six digits (the design indexes) - when some index is not 0
//   /$  price                           - price not empty
//   /S  delay ("" when exactly "4000")  - splash screen "Yes"
//   /V /W /X (Narrow, Wide, Round)      - splash screen "Yes"; "Rectangle" writes none
//   /H  information address             - not empty
//   /M  e-mail address                  - not empty
//   /N  contact name, blanks as "_"     - not empty
//   /O  product name, blanks as "_"     - not empty
//   /P  calling program, first 15 chars - not empty
//   /Q (SSL ticked) or /U, address      - registration address not empty
//   /T  title, blanks as "_"            - not empty
// Values are copied as they are otherwise: no trimming, quoting or escaping. "Empty"
// means no character at all; a text of blanks is written.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/model/LockPage.h"

namespace qv {

// The index of the item that a combo box's text names, in any letter case, as the form
// library's auto-complete picks it; -1 when it names none. A name is the whole text:
// blanks around it make another text.
int ItemNamedBy(std::span<const std::string_view> items, std::string_view text);

// Makes each design combo box's selection what its text says. A text that names an item
// (ItemNamedBy) selects that item, and the text becomes the item's own; otherwise a box
// with no selected item (index -1) takes its first item, and a selected box keeps its
// item. Returns whether anything changed; the window then shows the new selection.
bool SelectDesignItems(LockPage& page);

// The runtime command line, always ending with a blank. The design digits are those of
// the items that SelectDesignItems would select.
std::string BuildLockCommandLine(const LockPage& page);

// The message-log lines that follow a generation: the clipboard line, which says whether
// the command line could be put on the clipboard, the length line (the command line's
// length in characters), the line with the command line itself and, only for a length
// above 255, the too-long warning.
std::vector<std::string> LockGenerationLogLines(const std::string& commandLine, bool onClipboard);

// The message line at the end of a generation; it warns when the command line is not on
// the clipboard.
std::string LockGeneratedMessageLine(bool onClipboard);

}  // namespace qv
