// The batch file as cmd runs it: written into a folder with the fake TVQVL.EXE and run
// with "cmd /c TVQVLOCK.BAT". Whatever the Lock page's values hold, cmd must start the
// program once with exactly the arguments of the generated command line, and run
// nothing else.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FakeTvqvlRecord.h"
#include "core/Text.h"
#include "support/FakeStarts.h"
#include "support/WineTestSupport.h"
#include "workbench/model/lock/LockBatchFile.h"
#include "workbench/model/lock/LockCommandLine.h"

namespace {

using qv::LockPage;
using Lines = std::vector<std::string>;

// The build tree's path of the fake, as a Windows path (Wine maps "/" to drive Z:).
std::string FakeTvqvlPath() {
    std::string path = QV_FAKE_TVQVL_EXE;
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::wstring Widen(const std::string& text) {
    if (text.empty()) return std::wstring();
    int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string Narrow(const std::wstring& text) {
    if (text.empty()) return std::string();
    int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                     nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

// A command line split into arguments by the Windows rules (CommandLineToArgvW).
Lines SplitArguments(const std::string& commandLine) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(Widen(commandLine).c_str(), &count);
    Lines result;
    if (!arguments) return result;
    for (int i = 0; i < count; ++i) result.push_back(Narrow(arguments[i]));
    LocalFree(arguments);
    return result;
}

// The arguments after the program name.
Lines ProgramArguments(const std::string& commandLine) {
    Lines arguments = SplitArguments(commandLine);
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return arguments;
}

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = data.cFileName;
        if (name != "." && name != "..") names.insert(qv::UpperCase(name));
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return names;
}

struct BatchRun {
    std::vector<qvtest::FakeTvqvlStart> starts;  // the fake's starts, in order
    std::set<std::string> files;                 // what the batch file's folder holds afterwards
    std::string output;                          // what cmd wrote to its standard output and error
    std::string folder;
};

// Writes the lines as TVQVLOCK.BAT (CR LF after each) next to a copy of the fake, runs
// "cmd /c TVQVLOCK.BAT" in that folder and waits for cmd and then for every program that
// cmd started to end (its START returns before the program runs), at most 10 s.
BatchRun RunBatchFile(const Lines& lines) {
    qvtest::TempDir folder, records;
    BatchRun run;
    run.folder = folder.Path();
    EXPECT_TRUE(CopyFileA(FakeTvqvlPath().c_str(), folder.File("TVQVL.EXE").c_str(), FALSE))
        << "no fake at " << FakeTvqvlPath();
    qvtest::WriteWholeFile(folder.File("TVQVLOCK.BAT"), qv::JoinLines(lines) + "\r\n");

    const std::string recordFile = records.File("record.txt");
    SetEnvironmentVariableA(qvtest::kFakeRecordVariable, recordFile.c_str());

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const std::string outputFile = records.File("output.txt");
    HANDLE output = CreateFileA(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE input = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                               nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process = {};
    char command[] = "cmd /c TVQVLOCK.BAT";
    // cmd and every program it starts run in a job of their own.
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    EXPECT_NE(job, nullptr);
    BOOL started = CreateProcessA(nullptr, command, nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                                  folder.Path().c_str(), &startup, &process);
    CloseHandle(output);
    CloseHandle(input);
    EXPECT_TRUE(started) << "cmd did not start: " << GetLastError();
    if (started) {
        EXPECT_TRUE(AssignProcessToJobObject(job, process.hProcess)) << GetLastError();
        ResumeThread(process.hThread);
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0) << "cmd did not end";
        // START returns before the program runs: every program that cmd started has
        // written its record once it has ended.
        qvtest::WaitForJobToEnd(job);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    if (job) CloseHandle(job);
    run.starts = qvtest::ParseFakeTvqvlRecords(qvtest::ReadWholeFile(recordFile));
    run.files = FilesIn(folder.Path());
    run.output = qvtest::ReadWholeFile(outputFile);
    SetEnvironmentVariableA(qvtest::kFakeRecordVariable, nullptr);
    // Let the fake end before the folders go.
    for (int waited = 0; waited < 5000 && !DeleteFileA(folder.File("TVQVL.EXE").c_str()); waited += 50) Sleep(50);
    return run;
}

const std::set<std::string> kOnlyTheKitFiles = {"TVQVL.EXE", "TVQVLOCK.BAT"};

struct ValueCase {
    const char* name;
    std::function<void(LockPage&)> fill;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

const ValueCase kValueCases[] = {
    {"Blanks",
     [](LockPage& p) {
         p.title = "Killer Demo";
         p.productName = "My Tool";
         p.urlHelp = "help me now";
         p.contactName = "Jo Smith";
     }},
    {"AmpersandInHelpAddress", [](LockPage& p) { p.urlHelp = "x&echo HI>marker.txt"; }},
    {"AmpersandsEverywhere",
     [](LockPage& p) {
         p.title = "a&b";
         p.productName = "Tom & Jerry";
         p.contactName = "x&&echo HI>marker.txt";
         p.url = "shop.example.com/buy?a=1&b=2";
         p.email = "me&you@example.com";
     }},
    {"Pipes",
     [](LockPage& p) {
         p.email = "a|echo HI>marker.txt";
         p.title = "one | two";
         p.url = "x||echo HI>marker.txt";
     }},
    {"Redirections",
     [](LockPage& p) {
         p.contactName = "a>marker.txt";
         p.title = "<nul";
         p.productName = "a >> marker.txt";
         p.urlHelp = "x 2>marker.txt";
     }},
    {"Carets",
     [](LockPage& p) {
         p.productName = "a^b^^c";
         p.title = "x^";
         p.urlHelp = "^&echo HI>marker.txt";
     }},
    {"Percents",
     [](LockPage& p) {
         p.productName = "50%~off";
         p.urlHelp = "%PATH%";
         p.title = "%1 %* %~f0";
         p.contactName = "100%";
         p.email = "%%a%%@x";
     }},
    {"DoubleQuotes",
     [](LockPage& p) {
         p.urlHelp = "say \"hi & bye\" ok";
         p.title = "\"a&b\"";
         p.contactName = "\"x\"&echo HI>marker.txt";
     }},
    {"UnclosedDoubleQuote", [](LockPage& p) { p.email = "x\"y&echo HI>marker.txt"; p.title = "end | here"; }},
    {"BackslashBeforeQuote",
     [](LockPage& p) {
         p.urlHelp = "a\\\"b & c";
         p.email = "x\\\"&echo HI>marker.txt";
     }},
    {"Apostrophes",
     [](LockPage& p) {
         p.title = "it's 'quoted' & fine";
         p.productName = "O'Brien's";
         p.urlHelp = "'&echo HI>marker.txt'";
     }},
    {"Parentheses",
     [](LockPage& p) {
         p.productName = "(beta) & x)";
         p.urlHelp = ")&echo HI>marker.txt";
     }},
    {"EverythingAtOnce",
     [](LockPage& p) {
         p.callingProgram = "K&ll|r<A>p^%.exe";
         p.title = "T \"q&\" ^'%x%'";
         p.productName = "P (r) & <o>";
         p.price = "19.95";
         p.url = "shop.example.com/?a=%41&b=\"c|d\"";
         p.secure = true;
         p.urlHelp = "h^&|<>()";
         p.email = "e%PATH%@x";
         p.contactName = "c \"&\" d";
         p.splashScreen = 1;
         p.splashDelay = "2500";
         p.splashShape = 3;
         p.formColorIndex = 2;
         p.bevelWidth = 3;
     }},
};

class BatchFileUnderCmd : public testing::TestWithParam<ValueCase> {};

TEST_P(BatchFileUnderCmd, StartsTheProgramOnceWithTheGeneratedArgumentsAndRunsNothingElse) {
    LockPage page;
    page.callingProgram = "APP.EXE";
    GetParam().fill(page);
    const std::string commandLine = qv::BuildLockCommandLine(page);
    const Lines lines = qv::ComposeLockBatchFile(page, commandLine, "12.03.2024 10:11:12");

    const BatchRun run = RunBatchFile(lines);
    ASSERT_EQ(run.starts.size(), 1u) << "START line: " << lines[35] << "\ncmd said: " << run.output;
    const Lines received = SplitArguments(run.starts[0].commandLine);
    ASSERT_FALSE(received.empty());
    EXPECT_TRUE(qv::EqualsIgnoreCase(qv::RightChars(received[0], 9), "TVQVL.EXE")) << received[0];
    EXPECT_EQ(ProgramArguments(run.starts[0].commandLine), ProgramArguments(commandLine))
        << "START line: " << lines[35] << "\nreceived: " << run.starts[0].commandLine;
    EXPECT_TRUE(qv::EqualsIgnoreCase(run.starts[0].currentDirectory, run.folder)) << run.starts[0].currentDirectory;
    EXPECT_EQ(run.files, kOnlyTheKitFiles) << "cmd said: " << run.output;
    EXPECT_EQ(run.output.find("HI"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Values, BatchFileUnderCmd, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// The REM lines as cmd reads them: with the first line "@ECHO ON" instead of "@ECHO OFF"
// cmd shows each line after its expansion, and every value must come out as it was typed.
TEST(BatchFileRemLines, CmdReadsBackEveryValueLiterally) {
    LockPage page;
    page.callingProgram = "APP.EXE";
    page.productName = "50%~off & more | <x> ^y";
    page.url = "a%20b%";
    page.urlHelp = "%PATH%";
    page.email = "%1@x";
    page.contactName = "100%% (sure)";
    Lines lines = qv::ComposeLockBatchFile(page, qv::BuildLockCommandLine(page), "12.03.2024 %TIME%");
    lines[0] = "@ECHO ON";
    const BatchRun run = RunBatchFile(lines);
    const std::pair<const char*, std::string> expected[] = {
        {"REM * PRODUCT NAME: ", page.productName}, {"REM * VENDOR URL:   http://", page.url},
        {"REM * HELP URL:     http://", page.urlHelp}, {"REM * E-MAIL:       ", page.email},
        {"REM * CONTACT:      ", page.contactName},   {"REM * DATE GENERATED: ", "12.03.2024 %TIME%"},
    };
    const Lines shown = qv::SplitLines(run.output);
    for (const auto& [prefix, value] : expected) {
        auto line = std::find_if(shown.begin(), shown.end(),
                                 [&](const std::string& l) { return l.find(prefix) != std::string::npos; });
        ASSERT_NE(line, shown.end()) << prefix << "\ncmd said: " << run.output;
        std::string read = line->substr(line->find(prefix) + std::string(prefix).size());
        if (!read.empty() && read.back() == ' ') read.pop_back();  // cmd's echo adds one blank
        EXPECT_EQ(read, value) << prefix;
    }
    EXPECT_EQ(run.starts.size(), 1u);
    EXPECT_EQ(run.files, kOnlyTheKitFiles);
}

// The faults that the safe form mends: the same lines without escaping.

TEST(BatchFileUnescaped, StartLineRunsTheCommandHiddenInAValue) {
    Lines lines = qv::ComposeLockBatchFile(LockPage(), "TVQVL.EXE ", "now");
    lines[35] = "START TVQVL.EXE /Ha&echo HI>marker.txt /PAPP.EXE ";
    const BatchRun run = RunBatchFile(lines);
    EXPECT_EQ(run.files.count("MARKER.TXT"), 1u);
    ASSERT_EQ(run.starts.size(), 1u);
    EXPECT_EQ(ProgramArguments(run.starts[0].commandLine), Lines{"/Ha"});
}

TEST(BatchFileUnescaped, RemLineExpandsAPercentValue) {
    Lines lines = qv::ComposeLockBatchFile(LockPage(), "TVQVL.EXE ", "now");
    lines[0] = "@ECHO ON";
    lines[26] = "REM * PRODUCT NAME: %OS%";
    const BatchRun run = RunBatchFile(lines);
    EXPECT_EQ(run.output.find("REM * PRODUCT NAME: %OS%"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("REM * PRODUCT NAME: Windows_NT"), std::string::npos) << run.output;
}

}  // namespace
