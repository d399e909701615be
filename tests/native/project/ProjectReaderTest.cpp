/*
 * Checks how project file text turns into field assignments. Each line starts with a
 * three-character key, and the rest of the line is the value, read as text, as a choice from its
 * first digit, or as a check box. ReadPageAssignments takes only the keys of one page, while
 * ReadWholeProjectAssignments takes the whole-project keys. ApplyAssignments then writes the list
 * into a WholeProject, and FoldAssignments reduces repeated fields to one assignment each. The
 * tests cover decoding, skipped lines, errors, line breaks, byte content and text encodings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "core/AppError.h"
#include "workbench/model/project/ApplyAssignments.h"
#include "workbench/model/project/ProjectKeys.h"
#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/ProjectWriter.h"

namespace qv {
namespace {

using F = ProjectField;

// One line and what it should decode to; members that do not apply to the field's kind hold "", 0
// or false.
struct DecodeCase {
    ProjectPage page;
    std::string line;
    F field;
    std::string text;
    int choice;
    bool checked;
};

TEST(ProjectReader, DecodesEachKindOfValue) {
    const DecodeCase cases[] = {
        {ProjectPage::Lock, "L05C:\\app.exe", F::LockCallingProgram, "C:\\app.exe", 0, false},
        {ProjectPage::Lock, "L05", F::LockCallingProgram, "", 0, false},
        {ProjectPage::Lock, "L06  blanks kept  ", F::LockTitle, "  blanks kept  ", 0, false},
        {ProjectPage::Lock, "L22TVQVL.EXE /Pa ", F::LockGeneratedParameters, "TVQVL.EXE /Pa ", 0, false},
        {ProjectPage::Lock, "L30L05", F::LockPrice, "L05", 0, false},
        {ProjectPage::Lock, "L181", F::LockSplashScreen, "", 1, false},
        {ProjectPage::Lock, "L1810", F::LockSplashScreen, "", 1, false},  // only the first digit counts
        {ProjectPage::Lock, "L187", F::LockSplashScreen, "", 7, false},
        {ProjectPage::Lock, "L283x", F::LockBevelWidth, "", 3, false},
        {ProjectPage::Lock, "L32", F::LockSecure, "", 0, true},
        {ProjectPage::Lock, "L321", F::LockSecure, "", 0, true},
        {ProjectPage::Lock, "L32x", F::LockSecure, "", 0, true},
        {ProjectPage::Lock, "L320", F::LockSecure, "", 0, false},
        {ProjectPage::Lock, "L3201", F::LockSecure, "", 0, false},
        {ProjectPage::Tools, "T064", F::ToolsLanguage, "", 4, false},
        {ProjectPage::Tools, "TC1", F::ToolsCode, "", 0, false},
        {ProjectPage::Tools, "TC1  int x;", F::ToolsCode, "  int x;", 0, false},
        {ProjectPage::QuickStart, "Q03app.exe", F::QuickStartCallingProgram, "app.exe", 0, false},
        {ProjectPage::QuickStart, "Q04", F::QuickStartURL, "", 0, false},
    };
    // Each line is read alone with a CRLF added and must give exactly one assignment.
    for (const DecodeCase& c : cases) {
        const auto read = ReadPageAssignments(c.page, c.line + "\r\n", "p.qvp");
        ASSERT_EQ(read.size(), 1u) << c.line;
        EXPECT_EQ(read[0].field, c.field) << c.line;
        EXPECT_EQ(read[0].text, c.text) << c.line;
        EXPECT_EQ(read[0].choice, c.choice) << c.line;
        EXPECT_EQ(read[0].checked, c.checked) << c.line;
    }
}

// These lines are skipped on the Lock page: a lower-case key, lines shorter than a key, an
// indented key, keys the Lock page does not have (L04, L31), a Tools key and a memo key.
TEST(ProjectReader, SkipsLinesWithoutAKeyOfThePage) {
    const char* lines[] = {"l05lower case", "L0", "", "L", " L05indented", "L04x", "L31x", "T06", "MM1log"};
    for (const char* line : lines)
        EXPECT_TRUE(ReadPageAssignments(ProjectPage::Lock, std::string(line) + "\r\n", "p.qvp").empty()) << line;
    // "T6" is shorter than a three-character key, so the Tools page skips it as well.
    EXPECT_TRUE(ReadPageAssignments(ProjectPage::Tools, "L05x\r\nQ03y\r\nT6\r\n", "p.qvp").empty());
    EXPECT_TRUE(ReadPageAssignments(ProjectPage::QuickStart, "L05x\r\nq03y\r\nTC1z\r\n", "p.qvp").empty());
}

// A choice value must begin with a digit; otherwise the error quotes its first character, or ''
// for an empty value, even on a last line without a line break.
TEST(ProjectReader, ChoiceWithoutALeadingDigitFailsWithThatCharacter) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"L18\r\n", "'' is not a valid integer value"},
        {"L19x\r\n", "'x' is not a valid integer value"},
        {"L20-1\r\n", "'-' is not a valid integer value"},
        {"L26 1\r\n", "' ' is not a valid integer value"},
        {"L27", "'' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        try {
            ReadPageAssignments(ProjectPage::Lock, c.text, "p.qvp");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // The same rule holds for the Tools language key, whether read by its page or as a whole
    // project.
    EXPECT_THROW(ReadPageAssignments(ProjectPage::Tools, "T06?\r\n", "p.qvp"), AppError);
    EXPECT_THROW(ReadWholeProjectAssignments("T06\r\n", "p.qvp"), AppError);
}

// The bad choice on the third line throws while the argument of ApplyAssignments is still being
// built, so nothing is applied, not even L05 from the first line.
TEST(ProjectReader, BadChoiceLineLeavesNothingApplied) {
    WholeProject project;
    project.lock.callingProgram = "before.exe";
    project.messages = "kept\r\n";
    const std::string text = "L05after.exe\r\nMM1new line\r\nL18x\r\nL06later\r\n";
    try {
        ApplyAssignments(project, ReadWholeProjectAssignments(text, "p.qvp"));
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid integer value");
    }
    EXPECT_EQ(project.lock.callingProgram, "before.exe");
    EXPECT_EQ(project.messages, "kept\r\n");
    EXPECT_EQ(project.lock.title, "");
}

// A repeated field keeps its last value, while each code line is appended to the existing code
// with a CRLF: "existing\r\n" + "a\r\n" + "b\r\n".
TEST(ProjectReader, RepeatedKeysLetTheLastFieldValueWinAndCodeLinesAppend) {
    WholeProject project;
    project.toolsCode = "existing\r\n";
    ApplyAssignments(project, ReadPageAssignments(ProjectPage::Tools, "T061\r\nTC1a\r\nT062\r\nTC1b\r\n", "p.qvp"));
    EXPECT_EQ(project.toolsLanguage, 2);
    // Per the decode cases above, L320 turns the check box off and a bare L32 turns it back on.
    EXPECT_EQ(project.toolsCode, "existing\r\na\r\nb\r\n");

    ApplyAssignments(project, ReadPageAssignments(ProjectPage::Lock, "L05first\r\nL320\r\nL05second\r\nL32\r\n", "p.qvp"));
    EXPECT_EQ(project.lock.callingProgram, "second");
    EXPECT_TRUE(project.lock.secure);
}

// A field set again and again gives one assignment with the last value, where the
// field first occurs; every memo line still counts, in order.
TEST(ProjectReader, RepeatedFieldLinesFoldIntoOneAssignmentEach) {
    // 300003 field lines plus the trailer fold to three field assignments; L18 is last set by
    // "L180" in the trailer, and L32 by the final L320 of the loop.
    std::string text = "L05first\r\nL180\r\nL321\r\n";
    for (int i = 0; i < 100000; ++i) text += "L05app" + std::to_string(i) + "\r\nL320\r\nL18" + std::to_string(i % 2) + "\r\n";
    text += "L181\r\nMM1log\r\nL06title\r\nL180\r\nMM1log2\r\nL05last\r\n";
    const auto read = ReadWholeProjectAssignments(text, "p.qvp");
    std::vector<std::string> order;
    for (const FieldAssignment& a : read)
        order.push_back(std::string(KeyOfField(a.field).key) + (a.kind == FieldKind::Choice ? std::to_string(a.choice)
                                                                : a.kind == FieldKind::CheckBox ? std::to_string(a.checked)
                                                                                                : a.text));
    // Each field stands where its key first occurs (L05, L18, L32, L06), and the two memo lines
    // keep their places between them.
    EXPECT_EQ(order, (std::vector<std::string>{"L05last", "L180", "L320", "MM1log", "L06title", "MM1log2"}));
}

// Folding ends where applying line by line ends, for any mix of lines and every key
// table: every field and memo of a project compared through its file text. Each field
// is set once, in the order of its key's first line.
TEST(ProjectReader, FoldedAssignmentsEndWhereLineByLineEnds) {
    // The mix includes lines the reader skips (empty, X99, lower case), repeated keys, choices
    // beyond the last item, and lines from every page and memo block.
    const char* const vocabulary[] = {
        "L05a", "L05", "L06b", "L181", "L180", "L187", "L191", "L190", "L200", "L202", "L209", "L23Teal", "L2310",
        "L261", "L273", "L285", "L32", "L320", "L321", "T060", "T063", "T069", "TC1code", "TC1", "MM1log", "MM1",
        "LB1bat", "NT1note", "Q03q", "Q04", "Q04u", "", "X99", "l05lower",
    };
    WholeProject start;
    start.lock.callingProgram = "before.exe";
    start.lock.splashShape = 2;
    start.toolsLanguage = 3;
    start.messages = "kept";
    start.toolsCode = "code\r\n";
    start.quickStartURL = "www.before.com";
    const std::span<const ProjectKey> tables[] = {WholeProjectReadKeys(), LockPageKeys(), ToolsPageKeys(),
                                                  QuickStartPageKeys()};
    // A fixed seed makes each failing text repeat on every run.
    std::mt19937 random(20261213);
    // 3000 rounds, each with 0 to 15 random lines.
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = static_cast<int>(random() % 16); n > 0; --n)
            text += std::string(vocabulary[random() % std::size(vocabulary)]) + "\r\n";
        // The same text is read once with each key table, so folding is checked for whole projects
        // and for each page.
        for (std::span<const ProjectKey> keys : tables) {
            const std::vector<FieldAssignment> lines = ReadProjectLines(text, keys, "p.qvp");
            const std::vector<FieldAssignment> folded = FoldAssignments(lines);
            WholeProject byLine = start, byFold = start;
            ApplyAssignments(byLine, lines);
            ApplyAssignments(byFold, folded);
            // Comparing the composed file text compares every field and memo of the two projects
            // at once.
            ASSERT_EQ(ProjectFileText(ComposeWholeProjectLines(byFold)), ProjectFileText(ComposeWholeProjectLines(byLine)))
                << text;
            // The order of each non-memo field's first line, against which the folded order is
            // checked.
            std::vector<ProjectField> firstSeen, setOnce;
            for (const FieldAssignment& a : lines)
                if (a.kind != FieldKind::MemoLine && std::ranges::find(firstSeen, a.field) == firstSeen.end())
                    firstSeen.push_back(a.field);
            for (const FieldAssignment& a : folded)
                if (a.kind != FieldKind::MemoLine) setOnce.push_back(a.field);
            ASSERT_EQ(setOnce, firstSeen) << text;
        }
    }
}

// Lines of another page or of a memo block that the keys do not take: applying the
// file then holds less than the file. Empty lines and lines without a key of the
// program hold nothing that any open reads.
TEST(ProjectReader, ChoiceBeyondTheLastItemSelectsTheLastItem) {
    WholeProject project;
    // Going by these expectations, splash screen choice 7 becomes 1 and splash shape 9 becomes 3,
    // while bevel inner 2 stays 2.
    ApplyAssignments(project, ReadPageAssignments(ProjectPage::Lock, "L187\r\nL209\r\nL262\r\n", "p.qvp"));
    EXPECT_EQ(project.lock.splashScreen, 1);
    EXPECT_EQ(project.lock.splashShape, 3);
    EXPECT_EQ(project.lock.bevelInner, 2);
    // Tools language 9 becomes 4.
    ApplyAssignments(project, ReadPageAssignments(ProjectPage::Tools, "T069\r\n", "p.qvp"));
    EXPECT_EQ(project.toolsLanguage, 4);
}

// Each text holds the same three lines; only the line breaks differ, and one text has no break
// after its last line.
TEST(ProjectReader, AcceptsCrLfLoneCrAndLoneLfAlike) {
    const std::string texts[] = {
        "L05a\r\nL06\r\nL07c\r\n", "L05a\rL06\rL07c\r", "L05a\nL06\nL07c\n", "L05a\r\nL06\rL07c",
        "L05a\n\r\nL06\r\rL07c\n",  // empty lines between change nothing
    };
    for (const std::string& text : texts) {
        const auto read = ReadPageAssignments(ProjectPage::Lock, text, "p.qvp");
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[0].text, "a");
        EXPECT_EQ(read[1].text, "");
        // L07 is read as the Lock product name.
        EXPECT_EQ(read[2].field, F::LockProductName);
        EXPECT_EQ(read[2].text, "c");
    }
}

// A value keeps control bytes, 0xFF, a tab and DEL as they are; only CR and LF end it, in plain
// fields and memo lines alike.
TEST(ProjectReader, ValuesHoldAnyByteButALineBreak) {
    const std::string value("a\x01\xff\t\x7f" "b");
    const auto read = ReadWholeProjectAssignments("L06first line\r\nL05" + value + "\r\nMM1" + value + "\r\n", "p.qvp");
    ASSERT_EQ(read.size(), 3u);
    // read[0] is the L06 line, so read[1] and read[2] are the L05 field and the memo line.
    EXPECT_EQ(read[1].text, value);
    EXPECT_EQ(read[2].text, value);
}

// A UTF-8 mark is skipped only at the very start of the text.
TEST(ProjectReader, PassesOverAUtf8MarkAndRefusesTextThatIsNotSingleByte) {
    const auto read = ReadPageAssignments(ProjectPage::Lock, "\xEF\xBB\xBFL05app.exe\r\nL06t\r\n", "p.qvp");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].field, F::LockCallingProgram);
    EXPECT_EQ(read[0].text, "app.exe");
    // A mark that is not at the start is part of the value.
    EXPECT_EQ(ReadPageAssignments(ProjectPage::Lock, "L06t\r\nL05\xEF\xBB\xBFx\r\n", "p.qvp")[1].text,
              "\xEF\xBB\xBFx");

    // UTF-16 text, with or without its mark, and a NUL byte anywhere in the text are refused.
    const std::string refused[] = {
        std::string("\xFF\xFEL\0" "0\0" "5\0x\0\r\0\n\0", 14),  // UTF-16, little-endian
        std::string("\xFE\xFF\0L\0" "0\0" "5\0x", 10),          // UTF-16, big-endian
        std::string("\xFF\xFE", 2),
        std::string("L\0" "0\0" "5\0x\0", 8),                     // UTF-16 without its mark
        std::string("\xEF\xBB\xBFL05a\0\r\n", 9),                  // a NUL in the first line,
        std::string("L05a\r\nL06b\0c\r\nL07d\r\n", 20),              // in a later line,
        std::string("L05a\r\n\0", 7),                                 // at the very end
    };
    for (const std::string& text : refused) {
        for (ProjectPage page : {ProjectPage::Lock, ProjectPage::Tools, ProjectPage::QuickStart}) {
            try {
                ReadPageAssignments(page, text, "C:\\p.qvp");
                ADD_FAILURE() << "read: " << text;
            } catch (const AppError& error) {
                // The message names the file path exactly as it was passed in.
                EXPECT_STREQ(error.what(), "Cannot open file C:\\p.qvp: it is not single-byte text");
            }
        }
        EXPECT_THROW(ReadWholeProjectAssignments(text, "p.qvp"), AppError);
    }
    // Empty text gives no assignments and no error.
    EXPECT_TRUE(ReadPageAssignments(ProjectPage::Lock, "", "p.qvp").empty());
}

// Each page picks its own keys out of a whole-project file and leaves the others.
TEST(ProjectReader, EachPageTakesOnlyItsOwnKeysFromAWholeProjectFile) {
    const std::string text = "L05app\r\nT061\r\nMM1L05log\r\nTC1code\r\nNT1note\r\nQ03q.exe\r\nQ04q.com\r\n";
    const auto lock = ReadPageAssignments(ProjectPage::Lock, text, "p.qvp");
    // The memo line whose value starts with "L05" is not read as a Lock line, so only "L05app"
    // counts.
    ASSERT_EQ(lock.size(), 1u);
    EXPECT_EQ(lock[0].text, "app");
    const auto tools = ReadPageAssignments(ProjectPage::Tools, text, "p.qvp");
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].field, F::ToolsLanguage);
    EXPECT_EQ(tools[1].field, F::ToolsCode);
    EXPECT_EQ(tools[1].text, "code");
    const auto quick = ReadPageAssignments(ProjectPage::QuickStart, text, "p.qvp");
    ASSERT_EQ(quick.size(), 2u);
    EXPECT_EQ(quick[1].text, "q.com");
}

}  // namespace
}  // namespace qv
