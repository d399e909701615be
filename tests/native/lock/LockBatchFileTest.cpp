/*
 * Checks the batch file that ComposeLockBatchFile writes for a lock page: a fixed boxed header of
 * REM lines, the page's values, the given generation time, and a START line carrying the command
 * line that BuildLockCommandLine builds. Values go into REM lines with every percent doubled. The
 * START line goes through EscapeBatchCommand, which puts a caret before cmd's special characters
 * outside double quotes and doubles percents everywhere. The tests pin the exact lines, their
 * lengths and their positions: product name at index 26 through contact at 30, date at 32 and
 * START at 35.
 */
#include "workbench/model/lock/LockBatchFile.h"

#include <gtest/gtest.h>

#include "workbench/model/lock/LockCommandLine.h"

namespace {

using qv::LockPage;
using Lines = std::vector<std::string>;

// The box's border and empty rows are each 57 characters and are compared by value at several
// places below.
const std::string kStar = "REM * * * * * * * * * * * * * * * * * * * * * * * * * * *";
const std::string kEmpty = "REM *                                                   *";

// Email is set empty to show that a blank value still gets its prefix line.
LockPage SamplePage() {
    LockPage page;
    page.callingProgram = "KillerApp.exe";
    page.productName = "My Tool";
    page.url = "https://shop.example.com";
    page.urlHelp = "help.example.com";
    page.email = "";
    page.contactName = "Jo Smith";
    return page;
}

TEST(LockBatchFile, IsTheFixedTextWithTheValuesByteForByte) {
    const LockPage page = SamplePage();
    const std::string commandLine = qv::BuildLockCommandLine(page);
    // The date text is passed in rather than read from a clock, so the whole output is fixed.
    const Lines lines = qv::ComposeLockBatchFile(page, commandLine, "12.03.2024 10:11:12");
    const Lines expected = {
        "@ECHO OFF",
        kStar,
        kEmpty,
        "REM * PROGRAM:                                          *",
        "REM * QuorvaneLock Batch File                           *",
        kEmpty,
        "REM * Automatically generated code for QuorvaneLock     *",
        kEmpty,
        "REM * Copyright (c) Tervan Software                     *",
        "REM * All rights reserved.                              *",
        kEmpty,
        "REM * NOTE:                                             *",
        "REM * The TVQVL.EXE must exist in the same path    *",
        "REM * as this batch file.                               *",
        kEmpty,
        "REM * WARNING:                                          *",
        "REM * It is an offense to illegally copy software.      *",
        "REM * Do not distribute this file unless authorized by  *",
        "REM * the software vendor.                              *",
        kEmpty,
        "REM * *** IMPORTANT ***                                 *",
        "REM * DO NOT DISTRIBUTE THIS BATCH FILE.                *",
        "REM * You need to add WINEXEC command inside your       *",
        "REM * program using these parameters once you are       *",
        "REM * satisfied with the results.                       *",
        kEmpty,
        "REM * PRODUCT NAME: My Tool",
        "REM * VENDOR URL:   http://https://shop.example.com",
        "REM * HELP URL:     http://help.example.com",
        "REM * E-MAIL:       ",
        "REM * CONTACT:      Jo Smith",
        kEmpty,
        "REM * DATE GENERATED: 12.03.2024 10:11:12",
        kEmpty,
        kStar,
        "START TVQVL.EXE /Hhelp.example.com /NJo_Smith /OMy_Tool /PKillerApp.exe /Uhttps://shop.example.com ",
    };
    EXPECT_EQ(lines, expected);
}

TEST(LockBatchFile, BoxLinesAre57CharactersExceptLine13With52) {
    // Even with a default page the composer returns 36 lines, so positions never shift with empty
    // values.
    const Lines lines = qv::ComposeLockBatchFile(LockPage(), "TVQVL.EXE ", "now");
    ASSERT_EQ(lines.size(), 36u);
    // Indexes 1 to 25 are the box rows, and index 12 alone is 52 long; the rows after the values
    // are full width again.
    for (std::size_t i = 1; i <= 25; ++i) EXPECT_EQ(lines[i].size(), i == 12 ? 52u : 57u) << "line " << i + 1;
    for (std::size_t i : {31u, 33u, 34u}) EXPECT_EQ(lines[i].size(), 57u) << "line " << i + 1;
    EXPECT_EQ(lines[1], kStar);
    EXPECT_EQ(lines[34], kStar);
}

TEST(LockBatchFile, EmptyFieldsLeaveThePrefixesAlone) {
    const Lines lines = qv::ComposeLockBatchFile(LockPage(), "TVQVL.EXE ", "now");
    EXPECT_EQ(lines[26], "REM * PRODUCT NAME: ");
    EXPECT_EQ(lines[27], "REM * VENDOR URL:   http://");
    EXPECT_EQ(lines[28], "REM * HELP URL:     http://");
    EXPECT_EQ(lines[29], "REM * E-MAIL:       ");
    EXPECT_EQ(lines[30], "REM * CONTACT:      ");
    // The command line passed in comes through with its trailing blank intact.
    EXPECT_EQ(lines[35], "START TVQVL.EXE ");
}

TEST(LockBatchFile, SslStillWritesHttpPrefix) {
    LockPage page;
    page.url = "shop.example.com";
    page.secure = true;
    EXPECT_EQ(qv::ComposeLockBatchFile(page, "TVQVL.EXE ", "now")[27], "REM * VENDOR URL:   http://shop.example.com");
}

// The safe form: cmd must read back exactly the value.

TEST(LockBatchFileSafeForm, RemLinesDoubleEveryPercentAndKeepTheRest) {
    // Values mix percents with cmd's other special characters; in REM lines only the percents
    // change.
    LockPage page;
    page.productName = "50%~off & more | <x> ^y";
    page.url = "a%20b";
    page.urlHelp = "%PATH%";
    page.email = "%1@x";
    page.contactName = "100%";
    const Lines lines = qv::ComposeLockBatchFile(page, "TVQVL.EXE ", "1.1.2024 %H");
    EXPECT_EQ(lines[26], "REM * PRODUCT NAME: 50%%~off & more | <x> ^y");
    EXPECT_EQ(lines[27], "REM * VENDOR URL:   http://a%%20b");
    EXPECT_EQ(lines[28], "REM * HELP URL:     http://%%PATH%%");
    EXPECT_EQ(lines[29], "REM * E-MAIL:       %%1@x");
    EXPECT_EQ(lines[30], "REM * CONTACT:      100%%");
    // The date text is doubled too, so a date format that holds a percent sign survives.
    EXPECT_EQ(lines[32], "REM * DATE GENERATED: 1.1.2024 %%H");
}

TEST(LockBatchFileSafeForm, StartLineIsTheEscapedCommandLine) {
    // A value that could chain a second command: outside quotes the ampersand and the redirection
    // get carets, while inside the quoted /T value they stay literal.
    const std::string commandLine = "TVQVL.EXE /Hx&echo HI>marker.txt /T\"a&b\" ";
    EXPECT_EQ(qv::ComposeLockBatchFile(LockPage(), commandLine, "now")[35],
              "START TVQVL.EXE /Hx^&echo HI^>marker.txt /T\"a&b\" ");
}

struct EscapeCase {
    const char* command;
    const char* escaped;
};

// Lets gtest name a failing case by its input command instead of printing the raw struct.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.command; }

// Covers each special character alone, changes of quote state, and characters that need no
// escaping.
const EscapeCase kEscapeCases[] = {
    {"TVQVL.EXE /PAPP.EXE ", "TVQVL.EXE /PAPP.EXE "},
    {"a&b", "a^&b"},
    {"a|b", "a^|b"},
    {"a<b>c", "a^<b^>c"},
    {"a^b", "a^^b"},
    {"(a)", "^(a^)"},
    {"50%", "50%%"},
    {"%PATH%", "%%PATH%%"},
    {"%~f0", "%%~f0"},
    {"\"a&b|c<d>e^f(g)\"", "\"a&b|c<d>e^f(g)\""},      // inside quotes: literal, no caret
    {"\"%x%\"", "\"%%x%%\""},                           // percents doubled inside quotes too
    {"\"a\"&\"b\"", "\"a\"^&\"b\""},                    // between two quoted stretches: outside
    {"x\"open & rest", "x\"open & rest"},               // an unclosed quote holds to the end of the line
    {"a\\\"&b", "a\\\"&b"},                             // cmd knows no backslash escape: the quote opens
    {"'a&b'", "'a^&b'"},                                // apostrophes do not quote
    {"a^", "a^^"},
    {"a b\tc=d;e,f!g", "a b\tc=d;e,f!g"},
};

class EscapeBatchCommand : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeBatchCommand, EscapesOutsideQuotesAndDoublesPercents) {
    EXPECT_EQ(qv::EscapeBatchCommand(GetParam().command), GetParam().escaped);
}

// Each table entry runs as its own test.
INSTANTIATE_TEST_SUITE_P(Cases, EscapeBatchCommand, testing::ValuesIn(kEscapeCases));

// Each percent becomes two, so a pair becomes four; empty text stays empty.
TEST(DoubleBatchPercents, DoublesEachPercent) {
    EXPECT_EQ(qv::DoubleBatchPercents("a%b%%c"), "a%%b%%%%c");
    EXPECT_EQ(qv::DoubleBatchPercents("plain"), "plain");
    EXPECT_EQ(qv::DoubleBatchPercents(""), "");
}

}  // namespace
