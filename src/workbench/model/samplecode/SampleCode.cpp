/*
 * Builds the sample lines that show a vendor how to start the runtime program from each of five
 * languages. GenerateSampleCode picks a builder by the radio group's index. Each builder returns
 * fixed lines with the calling program's name in the header. The command line goes through its
 * language's function from StringLiterals, so the compiled sample passes exactly that text.
 */
#include "workbench/model/samplecode/SampleCode.h"

#include "workbench/model/samplecode/StringLiterals.h"

namespace qv {
namespace {

// The runtime program's name and its blank, "TVQVL.EXE ", which VB.NET passes separately.
constexpr std::size_t kProgramNameLength = 10;

// The generated code tests WinExec's result against 32, since WinExec returns a value below 32
// when it fails.
std::vector<std::string> CExample(const std::string& commandLine, const std::string& caller) {
    return {
        "//C and/or C++ Example Code For " + caller,
        "//" + std::string(44, '='),
        "#include <winuser.h>        //If using Borland C++",
        "#include <windows.h>      //If using MS Visual C++",
        "void CMain::OnFormLoad()",
        "{",
        "  int Result=0;",
        "  Result=WinExec(" + CStringLiteral(commandLine) + ", SW_SHOW);",
        "  if(Result < 32)",
        "  // ...error procesing - shut me down",
        "}",
    };
}

// The MessageDlg line is written as two adjacent C++ literals, which join into one output line,
// not two.
std::vector<std::string> DelphiExample(const std::string& commandLine, const std::string& caller) {
    return {
        "//Delphi 6 Object Pascal Example Code For " + caller,
        "//" + std::string(50, '='),
        "procedure TForm1.FormCreate(Sender: TObject);",
        "var",
        "  Show: Integer;",
        "  ProgramEXE: String;",
        "begin",
        "// Call Lock Program",
        "  ProgramEXE := " + PascalStringLiteral(commandLine) + ";",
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
}

// The command line is wrapped by BasicStringLiteral, so each double quote in it appears doubled in
// the VB6 literal.
std::vector<std::string> VisualBasicExample(const std::string& commandLine,
                                            const std::string& caller) {
    return {
        "Visual Basic Example Code For " + caller,
        std::string(43, '='),
        "Private Declare Function WinExec Lib \"kernel32\" ",
        "     (ByVal lpCmdLine As String, ByVal nCmdShow As Long) As Long",
        "Private Sub Form_Load()",
        "Private Const SW_SHOW = 1",
        "Declare Result As String",
        "  Result = WinExec(" + BasicStringLiteral(commandLine) + ", SW_SHOW)",
        "  if Result < 32 then",
        "* ...error procesing for Lock Program - shut me down",
        "End Sub",
    };
}

// FoxProStringExpression may pick ', [ ] or CHR(34) joins instead of plain double quotes, so
// lpCmdLine takes an expression, not always a simple literal.
std::vector<std::string> FoxProExample(const std::string& commandLine, const std::string& caller) {
    return {
        "Visual FoxPro Example Code For " + caller,
        std::string(41, '='),
        "#DEFINE SW_SHOWNORMAL       1",
        "DECLARE INTEGER WinExec IN kernel32;",
        "STRING  lpCmdLine,;",
        "INTEGER nCmdShow",
        "lpCmdLine = " + FoxProStringExpression(commandLine),
        "Result = WinExec (lpCmdLine, SW_SHOWNORMAL)",
        "if Result < 32 then",
        "* ...error processing for Lock Program - shut me down",
    };
}

std::vector<std::string> VbNetExample(const std::string& commandLine, const std::string& caller) {
    // Process.Start takes the program and its arguments apart, so the first kProgramNameLength
    // characters are dropped: "TVQVL.EXE /a /b" gives "/a /b". A command line of ten characters or
    // fewer gives an empty argument string.
    const std::string arguments =
        commandLine.size() > kProgramNameLength ? commandLine.substr(kProgramNameLength) : "";
    return {
        "VB.NET Example Code For " + caller,
        std::string(44, '='),
        "Imports System.Diagnostics",
        "Public Module modmain",
        "  Sub Main()",
        "    Dim NewProcess as Process = new Process",
        "    NewProcess.Start(\"TVQVL.EXE\"," + VbNetStringExpression(arguments) + ")",
        "  End Sub",
        "End Module",
    };
}

}  // namespace

std::vector<std::string> GenerateSampleCode(int languageIndex, const std::string& commandLine,
                                            const std::string& callingProgram) {
    // The cases follow the order of kSampleCodeLanguages: 0 is C/C++, through 4, which is VB.NET.
    switch (languageIndex) {
        case 0: return CExample(commandLine, callingProgram);
        case 1: return DelphiExample(commandLine, callingProgram);
        case 2: return VisualBasicExample(commandLine, callingProgram);
        case 3: return FoxProExample(commandLine, callingProgram);
        case 4: return VbNetExample(commandLine, callingProgram);
        // Any other index, including a negative one, yields no lines.
        default: return {};
    }
}

}  // namespace qv
