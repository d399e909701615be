#include <gtest/gtest.h>

#include "core/AppError.h"
#include "workbench/model/project/ApplyAssignments.h"
#include "workbench/model/project/ProjectReader.h"

namespace qv {
namespace {

using F = ProjectField;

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
    for (const DecodeCase& c : cases) {
        const auto read = ReadPageAssignments(c.page, c.line + "\r\n");
        ASSERT_EQ(read.size(), 1u) << c.line;
        EXPECT_EQ(read[0].field, c.field) << c.line;
        EXPECT_EQ(read[0].text, c.text) << c.line;
        EXPECT_EQ(read[0].choice, c.choice) << c.line;
        EXPECT_EQ(read[0].checked, c.checked) << c.line;
    }
}

TEST(ProjectReader, SkipsLinesWithoutAKeyOfThePage) {
    const char* lines[] = {"l05lower case", "L0", "", "L", " L05indented", "L04x", "L31x", "T06", "MM1log"};
    for (const char* line : lines)
        EXPECT_TRUE(ReadPageAssignments(ProjectPage::Lock, std::string(line) + "\r\n").empty()) << line;
    EXPECT_TRUE(ReadPageAssignments(ProjectPage::Tools, "L05x\r\nQ03y\r\nT6\r\n").empty());
    EXPECT_TRUE(ReadPageAssignments(ProjectPage::QuickStart, "L05x\r\nq03y\r\nTC1z\r\n").empty());
}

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
            ReadPageAssignments(ProjectPage::Lock, c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    EXPECT_THROW(ReadPageAssignments(ProjectPage::Tools, "T06?\r\n"), AppError);
    EXPECT_THROW(ReadWholeProjectAssignments("T06\r\n"), AppError);
}

TEST(ProjectReader, BadChoiceLineLeavesNothingApplied) {
    WholeProject project;
    project.lock.callingProgram = "before.exe";
    project.messages = "kept\r\n";
    const std::string text = "L05after.exe\r\nMM1new line\r\nL18x\r\nL06later\r\n";
    try {
        ApplyAssignments(project, ReadWholeProjectAssignments(text));
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid integer value");
    }
    EXPECT_EQ(project.lock.callingProgram, "before.exe");
    EXPECT_EQ(project.messages, "kept\r\n");
    EXPECT_EQ(project.lock.title, "");
}

TEST(ProjectReader, RepeatedKeysApplyEachTimeSoTheLastFieldValueWinsAndCodeLinesAppend) {
    WholeProject project;
    project.toolsCode = "existing\r\n";
    ApplyAssignments(project, ReadPageAssignments(ProjectPage::Tools, "T061\r\nTC1a\r\nT062\r\nTC1b\r\n"));
    EXPECT_EQ(project.toolsLanguage, 2);
    EXPECT_EQ(project.toolsCode, "existing\r\na\r\nb\r\n");

    ApplyAssignments(project, ReadPageAssignments(ProjectPage::Lock, "L05first\r\nL320\r\nL05second\r\nL32\r\n"));
    EXPECT_EQ(project.lock.callingProgram, "second");
    EXPECT_TRUE(project.lock.secure);
}

TEST(ProjectReader, ChoiceBeyondTheLastItemSelectsTheLastItem) {
    WholeProject project;
    ApplyAssignments(project, ReadPageAssignments(ProjectPage::Lock, "L187\r\nL209\r\nL262\r\n"));
    EXPECT_EQ(project.lock.splashScreen, 1);
    EXPECT_EQ(project.lock.splashShape, 3);
    EXPECT_EQ(project.lock.bevelInner, 2);
    ApplyAssignments(project, ReadPageAssignments(ProjectPage::Tools, "T069\r\n"));
    EXPECT_EQ(project.toolsLanguage, 4);
}

TEST(ProjectReader, AcceptsCrLfLoneCrAndLoneLfAlike) {
    const std::string texts[] = {
        "L05a\r\nL06\r\nL07c\r\n", "L05a\rL06\rL07c\r", "L05a\nL06\nL07c\n", "L05a\r\nL06\rL07c",
        "L05a\n\r\nL06\r\rL07c\n",  // empty lines between change nothing
    };
    for (const std::string& text : texts) {
        const auto read = ReadPageAssignments(ProjectPage::Lock, text);
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[0].text, "a");
        EXPECT_EQ(read[1].text, "");
        EXPECT_EQ(read[2].field, F::LockProductName);
        EXPECT_EQ(read[2].text, "c");
    }
}

TEST(ProjectReader, ValuesMayHoldAnyByteButALineBreak) {
    const std::string value("a\0b\x01\xff\t", 6);
    const auto read = ReadPageAssignments(ProjectPage::Lock, "L05" + value + "\r\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].text, value);
}

TEST(ProjectReader, EachPageTakesOnlyItsOwnKeysFromAWholeProjectFile) {
    const std::string text = "L05app\r\nT061\r\nMM1L05log\r\nTC1code\r\nNT1note\r\nQ03q.exe\r\nQ04q.com\r\n";
    const auto lock = ReadPageAssignments(ProjectPage::Lock, text);
    ASSERT_EQ(lock.size(), 1u);
    EXPECT_EQ(lock[0].text, "app");
    const auto tools = ReadPageAssignments(ProjectPage::Tools, text);
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].field, F::ToolsLanguage);
    EXPECT_EQ(tools[1].field, F::ToolsCode);
    EXPECT_EQ(tools[1].text, "code");
    const auto quick = ReadPageAssignments(ProjectPage::QuickStart, text);
    ASSERT_EQ(quick.size(), 2u);
    EXPECT_EQ(quick[1].text, "q.com");
}

}  // namespace
}  // namespace qv
