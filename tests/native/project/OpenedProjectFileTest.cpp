// Which opened files may be taken over by the next save: only those that the save
// writes back line for line; and the same rule at a save that reuses the name.
#include <gtest/gtest.h>

#include <optional>

#include "core/AppError.h"
#include "workbench/model/LockPage.h"
#include "workbench/model/project/OpenedProjectFile.h"
#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectWriter.h"

namespace qv {
namespace {

// Where a file is opened: a field page, or as a whole project (no page).
using Target = std::optional<ProjectPage>;

OpenedProjectFile Open(Target target, const std::string& text) {
    return target ? OpenPageFile(*target, text, "f.qvp") : OpenWholeProjectFile(text, "f.qvp");
}

// Whether a save that reuses the file's name may replace the file as it is now.
bool SaveKeeps(Target target, const std::string& text) {
    return target ? PageSaveKeepsEveryLine(*target, text) : ProjectSaveKeepsEveryLine(text);
}

std::string LockFile() {
    LockPage lock;
    lock.callingProgram = "C:\\app.exe";
    lock.splashScreen = 1;
    lock.secure = true;
    return ProjectFileText(ComposeLockPageLines(lock));
}

std::string WholeFile() {
    WholeProject project;
    project.lock.title = "Title";
    project.toolsLanguage = 3;
    project.messages = "log\r\n\r\nL05 in the log";
    project.lockBatchFile = "@echo off\r\n";
    project.toolsCode = "code\r\n";
    project.notes = "NT1note";
    project.quickStartURL = "www.q.com";
    return ProjectFileText(ComposeWholeProjectLines(project));
}

TEST(OpenedProjectFile, TakesOverOnlyAFileThatTheSaveWritesBackLineForLineAtTheOpenAndAtTheSave) {
    const Target lock = ProjectPage::Lock, tools = ProjectPage::Tools, quick = ProjectPage::QuickStart;
    const Target whole = std::nullopt;
    struct Case { const char* what; Target target; std::string text; bool takenOver; };
    const Case cases[] = {
        // Files that this program saved.
        {"saved Lock page", lock, LockFile(), true},
        {"saved Lock page as a project", whole, LockFile(), true},
        {"saved Tools page", tools, ProjectFileText(ComposeToolsPageLines(2, "a\r\n\r\nb")), true},
        {"saved Quick Start page", quick, "Q03q.exe\r\nQ04www\r\n", true},
        {"saved project", whole, WholeFile(), true},
        {"saved project, its sample code excepted", whole, WholeFile() + "TC1more code\r\n", true},
        // Lines in another order, a lone LF or CR, a last line without a break: each line is written back.
        {"reordered lines", lock, "L06t\nL05a\rL321", true},
        {"a memo block with an empty line", whole, "MM1\r\nMM1x\r\nMM1\r\n", true},
        // Files that the save would cut or change.
        {"a project on a page", lock, WholeFile(), false},
        {"the Lock page of a project on the Tools page", tools, "T061\r\n" + LockFile(), false},
        {"a line of another key", lock, LockFile() + "X99 a comment\r\n", false},
        {"a blank line", lock, "L05a\r\n\r\nL06b\r\n", false},
        {"a line shorter than a key", quick, "Q03a\r\nQ0\r\n", false},
        {"a lower-case key", quick, "Q03a\r\nq04b\r\n", false},
        {"a key set twice", lock, "L05a\r\nL05b\r\n", false},
        {"a line given twice", lock, "L05a\r\nL05a\r\n", false},
        {"a choice beyond the last item", lock, "L187\r\n", false},
        {"a choice of two digits", lock, "L1810\r\n", false},
        {"a check box other than 0 or 1", lock, "L32x\r\n", false},
        {"a check box alone", lock, "L32\r\n", false},
        {"sample code on a page", tools, "T060\r\nTC1code\r\nX99\r\n", false},
        {"sample code lines with another", whole, "TC1code\r\nL05a\r\nX99\r\n", false},
        {"a message log that quotes a key", whole, "Generating\r\nL05app.exe\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Open(c.target, c.text).takenOver, c.takenOver);
        EXPECT_EQ(SaveKeeps(c.target, c.text), c.takenOver);
    }
}

// What the open refuses, the save does not replace without asking, but for an empty
// file, which holds nothing to lose.
TEST(OpenedProjectFile, ASaveAsksBeforeReplacingAFileThatTheOpenRefuses) {
    struct Case { const char* what; std::string text; bool kept; };
    const Case cases[] = {
        {"an empty file", "", true},
        {"blank lines", "\r\n\r\n", false},
        {"a message log", "Lock parameters generated.\r\nDone\r\n", false},
        {"a binary file", "\x89PNG\x1A\x7F\xFF binary \x01\x02", false},
        {"text that is not single-byte", std::string("L05a\0", 5), false},
        {"a UTF-16 mark", "\xFF\xFEL\0", false},
        {"a choice that does not convert", "L18x\r\n", false},
        {"a choice without a value", "L18\r\n", false},
    };
    for (Target target : {Target{ProjectPage::Lock}, Target{ProjectPage::Tools}, Target{ProjectPage::QuickStart},
                          Target{}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(SaveKeeps(target, c.text), c.kept);
        }
    }
    // A UTF-8 mark is no line of the file.
    EXPECT_TRUE(SaveKeeps(ProjectPage::QuickStart, "\xEF\xBB\xBFQ03a\r\n"));
}

TEST(OpenedProjectFile, RefusesAFileWithoutAProjectLineOnEveryTarget) {
    const std::string texts[] = {
        "",
        "\r\n\r\n",
        "Lock parameters generated.\r\nDone\r\n",
        "\x89PNG\x1A\x7F\xFF binary \x01\x02",
        "l05lower\r\nL0\r\nX99\r\n",
    };
    for (Target target : {Target{ProjectPage::Lock}, Target{ProjectPage::Tools}, Target{ProjectPage::QuickStart},
                          Target{}}) {
        for (const std::string& text : texts) {
            try {
                Open(target, text);
                ADD_FAILURE() << "not refused: " << text;
            } catch (const AppError& error) {
                EXPECT_STREQ(error.what(), "Cannot open file f.qvp: it holds no project lines");
            }
        }
    }
    // A line of any project key makes a project file, even for a page that takes none of it.
    EXPECT_TRUE(OpenPageFile(ProjectPage::QuickStart, "NT1note\r\n", "f.qvp").assignments.empty());
    // Text that is not single-byte is refused as not being single-byte text.
    EXPECT_THROW(OpenWholeProjectFile(std::string("L05a\0", 5), "f.qvp"), AppError);
}

TEST(OpenedProjectFile, ComparesLinesWithTheirCountAndTheExceptedKey) {
    const std::vector<std::string> saved = {"L05a", "MM1", "MM1"};
    EXPECT_TRUE(WritesBackEveryLine("MM1\r\nL05a\r\nMM1\r\n", saved, {}));
    EXPECT_FALSE(WritesBackEveryLine("MM1\r\nMM1\r\nMM1\r\n", saved, {}));
    EXPECT_TRUE(WritesBackEveryLine("TC1x\r\nL05a\r\nTC1\r\n", saved, "TC1"));
    EXPECT_FALSE(WritesBackEveryLine("TC1x\r\nL05a\r\n", saved, {}));
    EXPECT_TRUE(WritesBackEveryLine("", saved, {}));
}

}  // namespace
}  // namespace qv
