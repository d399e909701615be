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

// Whether a save of the page, or of the whole project, made from the values that the
// file's assignments give writes back every line of the file (single-byte `text`).
bool PageWritesBack(ProjectPage page, std::string_view text, const std::vector<FieldAssignment>& assignments) {
    return WritesBackEveryLine(text, SavedPageLines(page, Applied(assignments)), {});
}

bool ProjectWritesBack(std::string_view text, const std::vector<FieldAssignment>& assignments) {
    return WritesBackEveryLine(text, ComposeWholeProjectLines(Applied(assignments)), kToolsCodeKey);
}

// A file the reader refuses (not single-byte text, a choice the save would write
// otherwise) is not kept whole by a save.
template <class Check>
bool FalseWhereUnread(const Check& check) {
    try {
        return check();
    } catch (const AppError&) {
        return false;
    }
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
    opened.takenOver = PageWritesBack(page, text, opened.assignments);
    return opened;
}

OpenedProjectFile OpenWholeProjectFile(std::string_view fileText, const std::string& fileName) {
    OpenedProjectFile opened{ReadWholeProjectAssignments(fileText, fileName), false};
    const std::string_view text = SingleByteText(fileText, fileName);
    RequireProjectLines(text, fileName);
    opened.takenOver = ProjectWritesBack(text, opened.assignments);
    return opened;
}

bool PageSaveKeepsEveryLine(ProjectPage page, std::string_view fileText) {
    return FalseWhereUnread([&] {
        return PageWritesBack(page, SingleByteText(fileText, {}), ReadPageAssignments(page, fileText, {}));
    });
}

bool ProjectSaveKeepsEveryLine(std::string_view fileText) {
    return FalseWhereUnread([&] {
        return ProjectWritesBack(SingleByteText(fileText, {}), ReadWholeProjectAssignments(fileText, {}));
    });
}

}  // namespace qv
