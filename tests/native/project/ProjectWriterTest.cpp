/*
 * Checks how a project becomes keyed text lines and then file text. ComposeLockPageLines,
 * ComposeToolsPageLines and ComposeQuickStartPageLines each build one page's lines.
 * ComposeWholeProjectLines joins those pages with the memo sections, and ProjectFileText ends
 * every line with CR LF. Each line is a fixed key followed by its value as it stands. The tests
 * pin down the key order, how a multi-line memo splits into repeated keyed lines, and how a value
 * holding a break is cut so it cannot add a line.
 */
#include <gtest/gtest.h>

#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectWriter.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

TEST(ProjectWriter, ResetLockPageGivesExactlyTheTwentyLinesInTableOrder) {
    // A default LockPage still writes all twenty keys in table order. Text fields write the bare
    // key, and numeric and boolean fields write 0 (L180, L320). The L21 line is the one that
    // carries a value, 4000.
    const Lines expected{"L05", "L06", "L07", "L08", "L09", "L10", "L11", "L180", "L190", "L200",
                         "L214000", "L22", "L23", "L24", "L25", "L260", "L270", "L280", "L30", "L320"};
    EXPECT_EQ(ComposeLockPageLines(LockPage{}), expected);
}

TEST(ProjectWriter, EveryLockFieldIsWrittenUnderItsOwnKeyUnchanged) {
    LockPage lock;
    lock.callingProgram = "C:\\App\\app.exe";
    lock.title = " Title with blanks ";
    lock.productName = "Product";
    lock.url = "www.example.com/buy";
    lock.urlHelp = "www.example.com/info";
    lock.email = "sales@example.com";
    lock.contactName = "Ann";
    lock.splashScreen = 1;
    lock.image = 1;
    lock.splashShape = 3;
    lock.splashDelay = "25x";
    lock.generated = "TVQVL.EXE /Ptitle /S1 ";
    lock.formColor = "Teal";
    lock.fontName = "Arial";
    lock.fontSize = "12";
    lock.formColorIndex = 2;  // not stored
    lock.bevelInner = 1;
    lock.bevelOuter = 2;
    lock.bevelWidth = 3;
    lock.price = "9.95";
    lock.secure = true;
    // Lines follow the key table, not the order the fields were set: price lands under L30, and
    // secure=true becomes 1 under L32. Blanks around the title and the trailing blank of generated
    // are kept as they are.
    const Lines expected{"L05C:\\App\\app.exe", "L06 Title with blanks ", "L07Product", "L08www.example.com/buy",
                         "L09www.example.com/info", "L10sales@example.com", "L11Ann", "L181", "L191", "L203",
                         "L2125x", "L22TVQVL.EXE /Ptitle /S1 ", "L23Teal", "L24Arial", "L2512", "L261", "L272",
                         "L283", "L309.95", "L321"};
    EXPECT_EQ(ComposeLockPageLines(lock), expected);
}

TEST(ProjectWriter, AFieldValueHoldingABreakIsWrittenUpToItsFirstBreakSoNoLineIsAdded) {
    WholeProject project;
    // Each value is cut at its first CR or LF. Text after the break is dropped even where it looks
    // like another key (L05, MM1, L06, L24), so no extra line can appear.
    project.lock.productName = "pasted\rL05evil\rMM1extra";
    project.lock.title = "a\nL06b";
    project.lock.fontName = "Arial\r\nL24x";
    project.lock.generated = "\r\nL22TVQVL.EXE ";
    project.quickStartCallingProgram = "q.exe\nQ04x";
    project.quickStartURL = "q.com\r";
    project.messages = "m1";
    // clean holds the values after that cut. generated began with a break, so it is empty, yet its
    // L22 line is still written.
    WholeProject clean = project;
    clean.lock.productName = "pasted";
    clean.lock.title = "a";
    clean.lock.fontName = "Arial";
    clean.lock.generated = "";
    clean.quickStartCallingProgram = "q.exe";
    clean.quickStartURL = "q.com";

    const std::string text = ProjectFileText(ComposeWholeProjectLines(project));
    EXPECT_EQ(text, ProjectFileText(ComposeWholeProjectLines(clean)));
    EXPECT_EQ(ProjectFileText(ComposeLockPageLines(project.lock)), ProjectFileText(ComposeLockPageLines(clean.lock)));
    // The trailing CR of "q.com\r" goes, and the Q04 tail after the LF in the calling program is
    // dropped.
    EXPECT_EQ(ComposeQuickStartPageLines(project.quickStartCallingProgram, project.quickStartURL),
              (Lines{"Q03q.exe", "Q04q.com"}));
    // Every CR is the first half of a CR LF line end.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR without LF, or an LF without CR, would mean a break inside a value reached the
        // file.
        if (text[i] == '\r') {
            EXPECT_EQ(text.substr(i, 2), "\r\n") << i;
        } else if (text[i] == '\n') {
            EXPECT_EQ(text[i - 1], '\r') << i;
        }
    }
    // The product name line stands whole between two line ends, with nothing of its cut tail after
    // it.
    EXPECT_NE(text.find("\r\nL07pasted\r\n"), std::string::npos);
}

TEST(ProjectWriter, ToolsPageWritesTheLanguageThenOneLinePerMemoLine) {
    struct Case {
        std::string code;
        Lines expected;
    };
    // Language 3 is written as T063 first. The memo splits on CR LF, lone LF or lone CR, and each
    // piece becomes a TC1 line. Empty pieces are included and blanks are kept, but an empty memo
    // writes no TC1 line at all.
    const Case cases[] = {
        {"", {"T063"}},
        {"a\r\n\r\nc", {"T063", "TC1a", "TC1", "TC1c"}},
        {"a\r\nb\r\n", {"T063", "TC1a", "TC1b"}},  // a final break starts no further line
        {"\r\n", {"T063", "TC1"}},
        {"x\ny\rz", {"T063", "TC1x", "TC1y", "TC1z"}},
        {"  indented  ", {"T063", "TC1  indented  "}},
    };
    for (const Case& c : cases) EXPECT_EQ(ComposeToolsPageLines(3, c.code), c.expected) << c.code;
}

TEST(ProjectWriter, QuickStartPageWritesQ03ThenQ04) {
    // Q04 is written even with an empty URL.
    EXPECT_EQ(ComposeQuickStartPageLines("app.exe", ""), (Lines{"Q03app.exe", "Q04"}));
}

TEST(ProjectWriter, FileTextEndsEveryLineWithCrLf) {
    // No lines give empty text with no line end, while an empty line still gets its own CR LF.
    EXPECT_EQ(ProjectFileText({}), "");
    EXPECT_EQ(ProjectFileText({"L05a", "", "L320"}), "L05a\r\n\r\nL320\r\n");
}

TEST(ProjectWriter, WholeProjectStandsInSectionOrder) {
    WholeProject project;
    project.toolsLanguage = 4;
    project.messages = "m1\r\nm2";
    project.lockBatchFile = "@echo off\r\n";
    project.toolsCode = "code";
    project.notes = "n1";
    project.quickStartCallingProgram = "q.exe";
    project.quickStartURL = "q.com";
    Lines expected = ComposeLockPageLines(project.lock);
    // Sections follow the lock page in this order: T, MM1 messages, LB1 batch file, TC1 code, NT1
    // notes, then Q03 and Q04. The batch file's final break adds no empty LB1 line.
    for (const char* line : {"T064", "MM1m1", "MM1m2", "LB1@echo off", "TC1code", "NT1n1", "Q03q.exe", "Q04q.com"})
        expected.push_back(line);
    EXPECT_EQ(ComposeWholeProjectLines(project), expected);
}

TEST(ProjectWriter, EmptyMemosWriteNoLinesSoNotesHaveNoneWhileSampleCodeIsFull) {
    WholeProject project;
    project.toolsCode = "one\r\ntwo";
    const Lines lines = ComposeWholeProjectLines(project);
    // 20 lock lines, the T line, two TC1 lines for "one" and "two", then Q03 and Q04. The empty
    // messages, batch file and notes add none.
    ASSERT_EQ(lines.size(), 20u + 1 + 2 + 2);
    for (const std::string& line : lines) {
        EXPECT_NE(line.substr(0, 3), "NT1");
        EXPECT_NE(line.substr(0, 3), "MM1");
        EXPECT_NE(line.substr(0, 3), "LB1");
    }
}

}  // namespace
}  // namespace qv
