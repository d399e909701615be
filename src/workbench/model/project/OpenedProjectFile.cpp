#include "workbench/model/project/OpenedProjectFile.h"

#include <unordered_map>

#include "core/AppError.h"
#include "core/Conversions.h"
#include "workbench/model/project/ApplyAssignments.h"
#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectWriter.h"

namespace qv {

namespace {

// Refuses a file none of whose lines has a project key (`text` is the file's single-byte text).
void RequireProjectLines(std::string_view text, const std::string& fileName) {
    bool found = false;
    ForEachLine(text, [&](std::string_view line) { found = found || MatchingKey(line, AllProjectKeys()); });
    if (!found) throw AppError(FormatMessage1(kHoldsNoProjectLines, fileName));
}

// The values that the file's assignments give, on their own: the lines that a save
// writes for the file's keys come from these.
WholeProject Applied(const std::vector<FieldAssignment>& assignments) {
    WholeProject project;
    ApplyAssignments(project, assignments);
    return project;
}

std::vector<std::string> SavedPageLines(ProjectPage page, const WholeProject& project) {
    switch (page) {
    case ProjectPage::Lock: return ComposeLockPageLines(project.lock);
    case ProjectPage::Tools: return ComposeToolsPageLines(project.toolsLanguage, project.toolsCode);
    case ProjectPage::QuickStart:
        return ComposeQuickStartPageLines(project.quickStartCallingProgram, project.quickStartURL);
    }
    return {};
}

}  // namespace

bool WritesBackEveryLine(std::string_view fileText, std::span<const std::string> savedLines,
                         std::string_view exceptKey) {
    std::unordered_map<std::string_view, std::size_t> unmatched;
    for (const std::string& line : savedLines) ++unmatched[line];
    bool all = true;
    ForEachLine(fileText, [&](std::string_view line) {
        if (!all || (!exceptKey.empty() && line.starts_with(exceptKey))) return;
        const auto saved = unmatched.find(line);
        if (saved == unmatched.end() || saved->second == 0) {
            all = false;
            return;
        }
        --saved->second;
    });
    return all;
}

OpenedProjectFile OpenPageFile(ProjectPage page, std::string_view fileText, const std::string& fileName) {
    OpenedProjectFile opened{ReadPageAssignments(page, fileText, fileName), false};
    const std::string_view text = SingleByteText(fileText, fileName);
    RequireProjectLines(text, fileName);
    const std::vector<std::string> saved = SavedPageLines(page, Applied(opened.assignments));
    opened.takenOver = WritesBackEveryLine(text, saved, {});
    return opened;
}

OpenedProjectFile OpenWholeProjectFile(std::string_view fileText, const std::string& fileName) {
    OpenedProjectFile opened{ReadWholeProjectAssignments(fileText, fileName), false};
    const std::string_view text = SingleByteText(fileText, fileName);
    RequireProjectLines(text, fileName);
    const std::vector<std::string> saved = ComposeWholeProjectLines(Applied(opened.assignments));
    opened.takenOver = WritesBackEveryLine(text, saved, kToolsCodeKey);
    return opened;
}

}  // namespace qv
