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
#include <string>
#include <vector>

#include "workbench/model/LockPage.h"

namespace qv {

// Selects the first item of each design combo box that has no selected item (index -1):
// its index becomes 0 and its text the first item of its list. Returns whether anything
// changed; the window then shows the new selection.
bool SelectFirstDesignItems(LockPage& page);

// The runtime command line, always ending with a blank. A design combo box without a
// selection counts as its first item, as SelectFirstDesignItems would make it.
std::string BuildLockCommandLine(const LockPage& page);

// The message-log lines that follow a generation: the clipboard line, the length line
// (the command line's length in characters), the line with the command line itself and,
// only for a length above 255, the too-long warning.
std::vector<std::string> LockGenerationLogLines(const std::string& commandLine);

}  // namespace qv
