/*
 * Round-trips a WholeProject through writer and reader. ComposeWholeProjectLines and
 * ProjectFileText build the file text, ReadWholeProjectAssignments parses it into assignments, and
 * ApplyAssignments stores them into a fresh WholeProject. The tests check which fields survive the
 * trip, that memo lines are claimed by their key rather than by their content, that repeated
 * rounds give the same text, and that the reader does not depend on section order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "core/Text.h"
#include "workbench/model/project/ApplyAssignments.h"
#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/ProjectWriter.h"

namespace qv {
namespace {

// Ties the twenty stored lock fields into one tuple, so that two LockPages compare field by field
// in a single EXPECT_EQ. formColorIndex is left out because it has no key. The tuple holds
// references, so the LockPage must outlive it.
auto StoredLockValues(const LockPage& l) {
    return std::tie(l.callingProgram, l.title, l.productName, l.price, l.url, l.secure, l.urlHelp, l.email,
                    l.contactName, l.splashScreen, l.splashDelay, l.image, l.splashShape, l.formColor, l.fontName,
                    l.fontSize, l.bevelInner, l.bevelOuter, l.bevelWidth, l.generated);
}

// Every field differs from its default, and the values include awkward cases: blanks around the
// price, a message line starting with L05, another starting with MM1, an empty memo line, and a
// batch file ending in a break.
WholeProject FilledProject() {
    WholeProject p;
    p.lock.callingProgram = "C:\\Prog\\app.exe";
    p.lock.title = "Title";
    p.lock.productName = "Product";
    p.lock.price = " 19.95 ";
    p.lock.url = "www.example.com";
    p.lock.secure = true;
    p.lock.urlHelp = "www.example.com/help";
    p.lock.email = "a@example.com";
    p.lock.contactName = "Contact";
    p.lock.splashScreen = 1;
    p.lock.splashDelay = "2500";
    p.lock.image = 1;
    p.lock.splashShape = 2;
    p.lock.formColor = "Sky Blue";
    p.lock.fontName = "Verdana";
    p.lock.fontSize = "10";
    p.lock.bevelInner = 3;
    p.lock.bevelOuter = 1;
    p.lock.bevelWidth = 2;
    p.lock.generated = "TVQVL.EXE /Papp /Ttitle ";
    p.toolsLanguage = 2;
    p.messages = "L05looks like a key\r\n\r\nMM1 twice\r\nlast";
    p.lockBatchFile = "@ECHO OFF\r\nTVQVL.EXE /Papp \r\n";
    p.toolsCode = "Sub Main()\r\nEnd Sub";
    p.notes = "x";
    p.quickStartCallingProgram = "quick.exe";
    p.quickStartURL = "quick.example.com";
    return p;
}

WholeProject SaveAndOpen(const WholeProject& project) {
    const std::string file = ProjectFileText(ComposeWholeProjectLines(project));
    // Reading into a default project means any field the file lacks keeps its default value.
    WholeProject opened;  // Open Project starts from New Project
    ApplyAssignments(opened, ReadWholeProjectAssignments(file, "p.qvp"));
    return opened;
}

TEST(WholeProject, SaveAndOpenGivesBackEveryFieldAndMemoLineButNotTheSampleCode) {
    const WholeProject saved = FilledProject();
    const WholeProject opened = SaveAndOpen(saved);
    // toolsCode comes back empty: its TC1 lines are written but not applied on reading. Memos are
    // compared through SplitLines because the reader ends every memo line with CR LF, which the
    // saved text may lack after its last line.
    EXPECT_EQ(StoredLockValues(opened.lock), StoredLockValues(saved.lock));
    EXPECT_EQ(opened.toolsLanguage, 2);
    EXPECT_EQ(opened.quickStartCallingProgram, "quick.exe");
    EXPECT_EQ(opened.quickStartURL, "quick.example.com");
    EXPECT_EQ(SplitLines(opened.messages), SplitLines(saved.messages));
    EXPECT_EQ(SplitLines(opened.lockBatchFile), SplitLines(saved.lockBatchFile));
    EXPECT_EQ(SplitLines(opened.notes), SplitLines(saved.notes));
    EXPECT_EQ(opened.toolsCode, "");
}

TEST(WholeProject, MessageLineThatLooksLikeAKeyStaysInTheMessageLog) {
    WholeProject project;
    project.messages = "L05evil.exe";
    const auto lines = ComposeWholeProjectLines(project);
    // Written as MM1L05evil.exe, the line is read back into messages only, and the calling program
    // stays empty.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MM1L05evil.exe"), lines.end());
    const WholeProject opened = SaveAndOpen(project);
    EXPECT_EQ(opened.lock.callingProgram, "");
    EXPECT_EQ(SplitLines(opened.messages), std::vector<std::string>{"L05evil.exe"});
}

TEST(WholeProject, RepeatedSaveAndOpenDoesNotGrowAnyMemo) {
    WholeProject project = FilledProject();
    project.toolsCode.clear();
    // The sample code is cleared because it is not read back. Three rounds must then give
    // byte-identical file text, so the reader's appended CR LF after each memo line adds no empty
    // line on the next save.
    const std::string first = ProjectFileText(ComposeWholeProjectLines(project));
    for (int round = 0; round < 3; ++round) project = SaveAndOpen(project);
    EXPECT_EQ(ProjectFileText(ComposeWholeProjectLines(project)), first);
}

TEST(WholeProject, EmptyMemoLinesReadBackAsEmptyLines) {
    WholeProject project;
    project.notes = "\r\n\r\nthird";
    // Two leading empty note lines survive as empty NT1 lines and come back as empty lines.
    ASSERT_EQ(SplitLines(SaveAndOpen(project).notes), (std::vector<std::string>{"", "", "third"}));
}

TEST(WholeProject, SectionsInAnotherOrderReadTheSame) {
    // Lines are gathered by key wherever they stand. The two NT1 lines, with other keys between
    // them, form one memo, each line followed by CR LF.
    const std::string text = "Q04u\r\nNT1n1\r\nL05p\r\nMM1m1\r\nNT1n2\r\nT063\r\nLB1b\r\nMM1m2\r\n";
    WholeProject opened;
    ApplyAssignments(opened, ReadWholeProjectAssignments(text, "p.qvp"));
    EXPECT_EQ(opened.lock.callingProgram, "p");
    EXPECT_EQ(opened.toolsLanguage, 3);
    EXPECT_EQ(opened.quickStartURL, "u");
    EXPECT_EQ(opened.messages, "m1\r\nm2\r\n");
    EXPECT_EQ(opened.notes, "n1\r\nn2\r\n");
    EXPECT_EQ(opened.lockBatchFile, "b\r\n");
}

TEST(WholeProject, LockPageFileOpensAsAProjectFillingOnlyTheLockPage) {
    LockPage lock;
    lock.title = "T";
    lock.bevelOuter = 2;
    WholeProject opened;
    // A file holding only lock lines opens as a project, and every other field keeps its default.
    ApplyAssignments(opened, ReadWholeProjectAssignments(ProjectFileText(ComposeLockPageLines(lock)), "p.qvp"));
    EXPECT_EQ(StoredLockValues(opened.lock), StoredLockValues(lock));
    EXPECT_EQ(opened.messages, "");
    EXPECT_EQ(opened.quickStartCallingProgram, "");
    // Text with no known key yields no assignments at all.
    EXPECT_TRUE(ReadWholeProjectAssignments("plain text\r\nwithout keys\r\n", "p.qvp").empty());
}

}  // namespace
}  // namespace qv
