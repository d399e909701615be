#pragma once
// The text of TVQVLOCK.BAT: a boxed REM header with the product's details and the date,
// then "START " + the runtime command line.
//
// Safe form: the file is run by cmd, which would read a field value's & | < > ^ as
// command syntax and its % as variable references (and "%~" aborts the whole file).
// So every line that carries a value is written in the form that cmd reads back as that
// exact value:
//   - the REM lines of product name, addresses, e-mail, contact and date: every "%"
//     doubled (cmd does not parse the rest of a REM line, but it expands % in it);
//   - the START line: every "%" doubled, and & | < > ^ ( ) outside double-quoted
//     stretches preceded by "^" (inside quotes cmd passes them on literally, so a caret
//     there would reach the program).
// All other lines are fixed text.
#include <string>
#include <string_view>
#include <vector>

#include "workbench/model/LockPage.h"

namespace qv {

// Every "%" doubled.
std::string DoubleBatchPercents(std::string_view text);

// A command line as a batch file line that cmd runs as that one command with exactly
// these characters: "%" doubled everywhere; & | < > ^ ( ) escaped with "^" outside
// double quotes. The quote state is tracked as cmd tracks it: each '"' toggles it.
std::string EscapeBatchCommand(std::string_view command);

// The 36 lines of the batch file, without line ends (the file joins them with CR LF).
std::vector<std::string> ComposeLockBatchFile(const LockPage& page, const std::string& lastLockParameters,
                                              const std::string& dateTimeText);

}  // namespace qv
