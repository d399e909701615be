// The examples compiled by real compilers: each wrapper supplies the few names
// that the example uses (a WinExec that records its argument, and so on), the
// program is built and run, and the text that reached WinExec must be exactly the
// command line.
#include "workbench/model/samplecode/SampleCode.h"

#include "support/SampleCodeWrappers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kCpp = 0;
constexpr int kDelphi = 1;

class ScratchFolder {
public:
    ScratchFolder()
        : path_(fs::temp_directory_path() / ("qv-sample-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command with its output in a log file; on failure the log is the message.
::testing::AssertionResult Run(const std::string& command, const std::string& log) {
    if (std::system((command + " >" + log + " 2>&1").c_str()) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << command << "\n" << ReadFile(log);
}

std::string DelphiProgram(const std::vector<std::string>& example) {
    return "program SampleCall;\n"
           "type\n"
           "  TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);\n"
           "  TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel);\n"
           "  TMsgDlgButtons = set of TMsgDlgBtn;\n"
           "  TApplication = class\n"
           "    procedure Terminate;\n"
           "  end;\n"
           "  TForm1 = class\n"
           "    procedure FormCreate(Sender: TObject);\n"
           "  end;\n"
           "var\n"
           "  Application: TApplication;\n"
           "  Received: AnsiString;\n"
           "procedure TApplication.Terminate;\n"
           "begin\n"
           "end;\n"
           "function WinExec(lpCmdLine: PChar; uCmdShow: Integer): Integer;\n"
           "begin\n"
           "  Received := lpCmdLine;\n"
           "  Result := 33;\n"
           "end;\n"
           "function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons;\n"
           "  HelpCtx: Longint): Integer;\n"
           "begin\n"
           "  Result := 0;\n"
           "end;\n" +
           qvtest::JoinExampleLines(example, 0, example.size() - 1) +
           "var\n"
           "  Form1: TForm1;\n"
           "  Output: Text;\n"
           "begin\n"
           "  Application := TApplication.Create;\n"
           "  Form1 := TForm1.Create;\n"
           "  Form1.FormCreate(nil);\n"
           "  Assign(Output, ParamStr(1));\n"
           "  Rewrite(Output);\n"
           "  Write(Output, Received);\n"
           "  Close(Output);\n"
           "end.\n";
}

// Compiles with Free Pascal in Delphi mode, runs, and returns what WinExec received.
::testing::AssertionResult BuildAndRunDelphi(const std::vector<std::string>& example, std::string& received) {
    ScratchFolder folder;
    WriteFile(folder.File("sample.pas"), DelphiProgram(example));
    auto built = Run(std::string(QV_FPC) + " -Mdelphi -FE" + folder.File("") + " " + folder.File("sample.pas"),
                     folder.File("fpc.log"));
    if (!built) return built;
    auto ran = Run(folder.File("sample") + " " + folder.File("received"), folder.File("run.log"));
    if (!ran) return ran;
    received = ReadFile(folder.File("received"));
    return ::testing::AssertionSuccess();
}

// Compiles with the program's mingw compiler (trigraphs on, warnings as errors),
// and, to run it here, with the native compiler; returns what WinExec received. The
// mingw build itself is run under Wine by the Windows tree's tests.
::testing::AssertionResult BuildAndRunCpp(const std::vector<std::string>& example, std::string& received) {
    ScratchFolder folder;
    WriteFile(folder.File("sample.cpp"), qvtest::CppWrapperProgram(example));
    const std::string flags = " -std=c++20 -trigraphs -Wall -Wextra -Werror ";
    auto cross = Run(std::string(QV_MINGW_CXX) + flags + "-static -o " + folder.File("sample.exe") + " " +
                         folder.File("sample.cpp"),
                     folder.File("mingw.log"));
    if (!cross) return cross;
    auto native = Run(std::string(QV_HOST_CXX) + flags + "-o " + folder.File("sample") + " " +
                          folder.File("sample.cpp"),
                      folder.File("g++.log"));
    if (!native) return native;
    auto ran = Run(folder.File("sample") + " " + folder.File("received"), folder.File("run.log"));
    if (!ran) return ran;
    received = ReadFile(folder.File("received"));
    return ::testing::AssertionSuccess();
}

class SampleCodeCompiles : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleCodeCompiles, DelphiExamplePassesTheCommandLineUnchanged) {
    std::string received;
    ASSERT_TRUE(BuildAndRunDelphi(qv::GenerateSampleCode(kDelphi, GetParam(), "Rock'n Roll.exe"), received));
    EXPECT_EQ(received, GetParam());
}

TEST_P(SampleCodeCompiles, CppExamplePassesTheCommandLineUnchanged) {
    std::string received;
    ASSERT_TRUE(BuildAndRunCpp(qv::GenerateSampleCode(kCpp, GetParam(), "Rock'n Roll.exe"), received));
    EXPECT_EQ(received, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, SampleCodeCompiles,
    ::testing::ValuesIn(qvtest::kTrickyCommandLines));

// Inserted as it stands, an apostrophe ends the Delphi literal early: the compiler
// rejects the example. This is why the command line is escaped.
TEST(SampleCodeCompilesWithoutEscaping, DelphiRejectsAnApostropheInsertedAsItIs) {
    const std::string commandLine = "TVQVL.EXE /TRock'n_Roll ";
    auto example = qv::GenerateSampleCode(kDelphi, commandLine, "APP.EXE");
    example.at(8) = "  ProgramEXE := '" + commandLine + "';";
    std::string received;
    EXPECT_FALSE(BuildAndRunDelphi(example, received));
}

}  // namespace
