#pragma once
// Composes the keyed lines of the project files, in table order. Turn the lines
// into file text with ProjectFileText (ProjectLines.h). No line holds a break: a field's
// value is written up to its first break, and a memo gives one line per memo line.
#include <string>
#include <string_view>
#include <vector>

#include "workbench/model/LockPage.h"
#include "workbench/model/project/WholeProject.h"

namespace qv {

// The twenty Lock page lines, L05 to L32.
std::vector<std::string> ComposeLockPageLines(const LockPage& lock);
// "T06" with the language digit, then one TC1 line per line of the sample code.
std::vector<std::string> ComposeToolsPageLines(int language, std::string_view sampleCode);
// "Q03" and "Q04".
std::vector<std::string> ComposeQuickStartPageLines(std::string_view callingProgram, std::string_view url);
// Lock keys, T06, the MM1, LB1, TC1 and NT1 blocks, Q03, Q04.
std::vector<std::string> ComposeWholeProjectLines(const WholeProject& project);

// Appends one line per memo line (key + the line's text); an empty memo adds none.
void AppendMemoBlock(std::vector<std::string>& lines, std::string_view key, std::string_view memoText);

}  // namespace qv
