// Feeds arbitrary bytes to the project file readers. A file that reads without
// error must survive a save and a second open unchanged, and the file that save
// writes is taken over by the open.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/AppError.h"
#include "workbench/model/project/ApplyAssignments.h"
#include "workbench/model/project/OpenedProjectFile.h"
#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/ProjectWriter.h"

namespace {

std::string SavedText(const qv::WholeProject& project) {
    return qv::ProjectFileText(qv::ComposeWholeProjectLines(project));
}

void ReadPage(qv::ProjectPage page, std::string_view text) {
    try {
        qv::WholeProject project;
        qv::ApplyAssignments(project, qv::ReadPageAssignments(page, text, "fuzz.qvp"));
    } catch (const qv::AppError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadPage(qv::ProjectPage::Lock, text);
    ReadPage(qv::ProjectPage::Tools, text);
    ReadPage(qv::ProjectPage::QuickStart, text);

    qv::WholeProject opened;
    try {
        qv::ApplyAssignments(opened, qv::ReadWholeProjectAssignments(text, "fuzz.qvp"));
    } catch (const qv::AppError&) {
        return 0;
    }
    // Save, open again, save again: the two saved files are the same.
    const std::string first = SavedText(opened);
    qv::WholeProject reopened;
    qv::ApplyAssignments(reopened, qv::ReadWholeProjectAssignments(first, "fuzz.qvp"));
    if (SavedText(reopened) != first) std::abort();
    if (!qv::OpenWholeProjectFile(first, "fuzz.qvp").takenOver) std::abort();
    // Whatever the input, the open and the save decide alike on it.
    bool takenOver = false;
    try {
        takenOver = qv::OpenWholeProjectFile(text, "fuzz.qvp").takenOver;
    } catch (const qv::AppError&) {
        takenOver = text.empty() || text == qv::kUtf8Mark;  // refused; only a file of no lines has nothing to lose
    }
    if (qv::ProjectSaveKeepsEveryLine(text) != takenOver) std::abort();
    return 0;
}
