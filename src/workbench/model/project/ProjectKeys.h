#pragma once
// The key tables of the project files: which three-character key stores which
// field, in the order the writer uses.
#include <span>
#include <string_view>

#include "workbench/model/project/ProjectField.h"

namespace qv {

struct ProjectKey {
    std::string_view key;      // exactly three characters, case-sensitive
    ProjectField field;
    FieldKind kind;
    int choiceItems;           // number of items of a choice group; 0 for other kinds
    std::string_view control;  // the control that shows the field
};

// The pages that are stored as project files of keyed lines.
enum class ProjectPage { Lock, Tools, QuickStart };

std::span<const ProjectKey> LockPageKeys();
std::span<const ProjectKey> ToolsPageKeys();       // T06, TC1
std::span<const ProjectKey> QuickStartPageKeys();  // Q03, Q04
std::span<const ProjectKey> PageKeys(ProjectPage page);

// The keys that opening a whole project applies: the Lock keys, T06, the MM1, LB1
// and NT1 memo blocks, Q03 and Q04. TC1 lines are not read back.
std::span<const ProjectKey> WholeProjectReadKeys();

// Every key that the program writes: the keys of the three pages and the memo blocks.
std::span<const ProjectKey> AllProjectKeys();

// Memo-block keys of the whole-project file.
inline constexpr std::string_view kMessagesKey = "MM1";
inline constexpr std::string_view kLockBatchFileKey = "LB1";
inline constexpr std::string_view kToolsCodeKey = "TC1";
inline constexpr std::string_view kNotesKey = "NT1";

// The entry of a field in the tables above.
const ProjectKey& KeyOfField(ProjectField field);

}  // namespace qv
