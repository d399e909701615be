/*
 * Checks GenerateSampleCode, which returns a fixed example program as lines for a language index 0
 * to 4. The calling program is named in the header line, and the command line is placed inside a
 * string literal. The full listings pin every line and spelling exactly. Further cases check how
 * each language escapes the command line, how VB.NET splits off its first ten characters, and that
 * an index outside 0..4 gives no lines.
 */
#include "workbench/model/samplecode/SampleCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Holds no character that needs escaping and ends in a blank, so it appears unchanged inside every
// literal below.
const std::string kCommandLine = "TVQVL.EXE /PAPP.EXE /TMy_App ";

TEST(SampleCode, CExample) {
    // Index 0: the command line sits in a double-quoted C literal at index 7 of eleven lines.
    const Lines expected = {
        "//C and/or C++ Example Code For APP.EXE",
        "//============================================",
        "#include <winuser.h>        //If using Borland C++",
        "#include <windows.h>      //If using MS Visual C++",
        "void CMain::OnFormLoad()",
        "{",
        "  int Result=0;",
        "  Result=WinExec(\"TVQVL.EXE /PAPP.EXE /TMy_App \", SW_SHOW);",
        "  if(Result < 32)",
        "  // ...error procesing - shut me down",
        "}",
    };
    EXPECT_EQ(qv::GenerateSampleCode(0, kCommandLine, "APP.EXE"), expected);
}

TEST(SampleCode, DelphiExample) {
    // Index 1: the single-quoted Pascal literal is at index 8. The two adjacent string literals on
    // the MessageDlg line join into one element, giving seventeen lines.
    const Lines expected = {
        "//Delphi 6 Object Pascal Example Code For APP.EXE",
        "//==================================================",
        "procedure TForm1.FormCreate(Sender: TObject);",
        "var",
        "  Show: Integer;",
        "  ProgramEXE: String;",
        "begin",
        "// Call Lock Program",
        "  ProgramEXE := 'TVQVL.EXE /PAPP.EXE /TMy_App ';",
        "  Show := 1;",
        "  if WinExec(PChar(ProgramEXE),Show) < 32 then",
        "    begin",
        "      MessageDlg('ERROR: The QuorvaneLock is missing and/or cannot be executed.',"
        "mtInformation, [mbOK], 0);",
        "      Application.Terminate;",
        "      Halt;",
        "    end;",
        "end;",
    };
    EXPECT_EQ(qv::GenerateSampleCode(1, kCommandLine, "APP.EXE"), expected);
}

TEST(SampleCode, VisualBasicExample) {
    // Index 2: the literal is at index 7. The WinExec declaration is split over two lines.
    const Lines expected = {
        "Visual Basic Example Code For APP.EXE",
        "===========================================",
        "Private Declare Function WinExec Lib \"kernel32\" ",
        "     (ByVal lpCmdLine As String, ByVal nCmdShow As Long) As Long",
        "Private Sub Form_Load()",
        "Private Const SW_SHOW = 1",
        "Declare Result As String",
        "  Result = WinExec(\"TVQVL.EXE /PAPP.EXE /TMy_App \", SW_SHOW)",
        "  if Result < 32 then",
        "* ...error procesing for Lock Program - shut me down",
        "End Sub",
    };
    EXPECT_EQ(qv::GenerateSampleCode(2, kCommandLine, "APP.EXE"), expected);
}

TEST(SampleCode, VisualFoxProExample) {
    // Index 3: ten lines with no closing line, and the command line is assigned at index 6.
    const Lines expected = {
        "Visual FoxPro Example Code For APP.EXE",
        "=========================================",
        "#DEFINE SW_SHOWNORMAL       1",
        "DECLARE INTEGER WinExec IN kernel32;",
        "STRING  lpCmdLine,;",
        "INTEGER nCmdShow",
        "lpCmdLine = \"TVQVL.EXE /PAPP.EXE /TMy_App \"",
        "Result = WinExec (lpCmdLine, SW_SHOWNORMAL)",
        "if Result < 32 then",
        "* ...error processing for Lock Program - shut me down",
    };
    EXPECT_EQ(qv::GenerateSampleCode(3, kCommandLine, "APP.EXE"), expected);
}

TEST(SampleCode, VbNetExample) {
    // Index 4: a fixed program name and the rest of the command line are passed as two arguments
    // on the line at index 6.
    const Lines expected = {
        "VB.NET Example Code For APP.EXE",
        "============================================",
        "Imports System.Diagnostics",
        "Public Module modmain",
        "  Sub Main()",
        "    Dim NewProcess as Process = new Process",
        "    NewProcess.Start(\"TVQVL.EXE\",\"/PAPP.EXE /TMy_App \")",
        "  End Sub",
        "End Module",
    };
    EXPECT_EQ(qv::GenerateSampleCode(4, kCommandLine, "APP.EXE"), expected);
}

// The first ten characters ("TVQVL.EXE ") are dropped whatever they are.
TEST(SampleCode, VbNetPassesTheCommandLineFromItsEleventhCharacter) {
    // A command line shorter than ten characters, such as the nine-character "TVQVL.EXE" or "",
    // gives an empty argument. Double quotes are doubled, and the bytes 0x93 and 0x94 are written
    // as Chr(147) and Chr(148) joined to the text with &.
    const struct { std::string commandLine, line7; } cases[] = {
        {"TVQVL.EXE ", R"(    NewProcess.Start("TVQVL.EXE",""))"},
        {"TVQVL.EXE /PAPP.EXE ", R"(    NewProcess.Start("TVQVL.EXE","/PAPP.EXE "))"},
        {"OTHER.EXE /X1 ", R"(    NewProcess.Start("TVQVL.EXE","/X1 "))"},
        {"TVQVL.EXE", R"(    NewProcess.Start("TVQVL.EXE",""))"},
        {"", R"(    NewProcess.Start("TVQVL.EXE",""))"},
        {R"(TVQVL.EXE /T"Hi" )", R"(    NewProcess.Start("TVQVL.EXE","/T""Hi"" "))"},
        {"TVQVL.EXE /T\x93q\x94 ", R"(    NewProcess.Start("TVQVL.EXE","/T" & Chr(147) & "q" & Chr(148) & " "))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qv::GenerateSampleCode(4, c.commandLine, "APP.EXE").at(6), c.line7) << c.commandLine;
}

// The command line is escaped for each language's string literal; the header
// comment shows the calling program as it is.
TEST(SampleCode, QuotesInTheCommandLineAreEscapedButTheHeaderIsVerbatim) {
    // Holds an apostrophe, double quotes and a backslash. C escapes the quotes and doubles the
    // backslash, and Delphi doubles only the apostrophe. VB and VB.NET double the double quotes,
    // while FoxPro keeps all three by switching to square-bracket delimiters.
    const std::string commandLine = R"(TVQVL.EXE /TRock'n_"Roll"\ )";
    const std::string caller = R"(Rock'n "Roll".exe)";
    // line is the index of the literal line in that language's listing, which differs between
    // languages.
    const struct { int index; std::size_t line; std::string header, literalLine; } cases[] = {
        {0, 7, "//C and/or C++ Example Code For " + caller,
         R"(  Result=WinExec("TVQVL.EXE /TRock'n_\"Roll\"\\ ", SW_SHOW);)"},
        {1, 8, "//Delphi 6 Object Pascal Example Code For " + caller,
         R"(  ProgramEXE := 'TVQVL.EXE /TRock''n_"Roll"\ ';)"},
        {2, 7, "Visual Basic Example Code For " + caller,
         R"(  Result = WinExec("TVQVL.EXE /TRock'n_""Roll""\ ", SW_SHOW))"},
        {3, 6, "Visual FoxPro Example Code For " + caller,
         R"(lpCmdLine = [TVQVL.EXE /TRock'n_"Roll"\ ])"},
        {4, 6, "VB.NET Example Code For " + caller,
         R"(    NewProcess.Start("TVQVL.EXE","/TRock'n_""Roll""\ "))"},
    };
    for (const auto& c : cases) {
        const auto lines = qv::GenerateSampleCode(c.index, commandLine, caller);
        EXPECT_EQ(lines.at(0), c.header);
        EXPECT_EQ(lines.at(c.line), c.literalLine);
    }
}

TEST(SampleCode, EmptyCallingProgramLeavesHeaderEndingWithFor) {
    // The header is fixed text plus the calling program as given, so an empty name leaves the
    // blank after "For" as the last character in all five languages.
    for (int index = 0; index < 5; ++index) {
        const std::string header = qv::GenerateSampleCode(index, kCommandLine, "").at(0);
        EXPECT_EQ(header.substr(header.size() - 4), "For ") << index;
    }
}

TEST(SampleCode, LanguageOutsideTheListGivesNoLines) {
    // Both neighbours of the valid range, -1 and 5, return an empty vector rather than throwing.
    EXPECT_TRUE(qv::GenerateSampleCode(-1, kCommandLine, "APP.EXE").empty());
    EXPECT_TRUE(qv::GenerateSampleCode(5, kCommandLine, "APP.EXE").empty());
}

}  // namespace
