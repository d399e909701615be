// The Tools page: sample code, the test runs and the file CRC tool.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "FakeTvqvlRecord.h"
#include "core/Text.h"
#include "support/FakeStarts.h"
#include "support/MainWindowFixture.h"
#include "support/VbNetExpression.h"
#include "workbench/model/samplecode/SampleCode.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::BoxKind;

// The message line's text when a Tools button needs the generated command line and that field is
// empty.
constexpr const char* kNotGenerated = "ERROR: You have not generated the Lock parameters yet. Press the ALL button.";
// Names the file where the fake calling program records its starts, as kFakeRecordVariable does
// for the fake runtime program.
constexpr const char* kCallerRecordVariable = "QV_FAKE_CALLER_RECORD";

// A file of the build (a Unix path) as Wine sees it on drive Z:.
std::string BuildFile(std::string unixPath) {
    // For example "/build/fake/TVQVL.EXE" becomes "Z:\build\fake\TVQVL.EXE".
    for (char& c : unixPath)
        if (c == '/') c = '\\';
    return "Z:" + unixPath;
}

// Lets tests check which folder a button left the process in.
std::string ProcessCurrentDirectory() {
    char buffer[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, buffer);
    return buffer;
}

// Passes every request on to the script and notes the message line as it stands while
// each box is up (coming back from a box moves the focus, and leaving a Lock page
// field empties the message line).
class MessageLineAtBoxes : public qv::ui::Interaction {
public:
    MessageLineAtBoxes(ScriptedInteraction& script, const qv::ui::Label& messageLine)
        : script_(script), messageLine_(messageLine) {
        // Takes the script's place for its lifetime; each request still reaches the script, so its
        // answers and records stay the same.
        qv::ui::InstallInteraction(this);
    }
    // Puts the script back, not whatever was installed before this object.
    ~MessageLineAtBoxes() override { qv::ui::InstallInteraction(&script_); }
    const std::vector<std::string>& Texts() const { return texts_; }

    BoxAnswer ShowBox(HWND owner, const qv::ui::BoxRequest& request) override {
        // Read before the box is answered, since the text can change once the box is gone.
        texts_.push_back(messageLine_.Text());
        return script_.ShowBox(owner, request);
    }
    bool RunFileDialog(HWND owner, const qv::ui::FileDialogRequest& request, std::string& chosen) override {
        return script_.RunFileDialog(owner, request, chosen);
    }
    bool RunFontDialog(HWND owner, qv::ui::FontDialogRequest& request) override {
        return script_.RunFontDialog(owner, request);
    }
    HDC RunPrintDialog(HWND owner) override { return script_.RunPrintDialog(owner); }
    void RunPrintSetupDialog(HWND owner) override { script_.RunPrintSetupDialog(owner); }

private:
    ScriptedInteraction& script_;
    const qv::ui::Label& messageLine_;
    std::vector<std::string> texts_;
};

class ToolsPageTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A subfolder stands for the program's initial folder, kept apart from the fixture's
        // folder, which is the process's current directory.
        runFolder_ = Folder() + "\\run";
        CreateDirectoryA(runFolder_.c_str(), nullptr);
        // Both fakes record their starts into files inside the temporary folder, so each test
        // reads only its own starts.
        SetEnvironmentVariableA(kFakeRecordVariable, LockRecordFile().c_str());
        SetEnvironmentVariableA(kCallerRecordVariable, CallerRecordFile().c_str());
    }
    void TearDown() override {
        // The form goes first, before the variables it may still read at destruction are cleared.
        MainWindowTest::TearDown();
        SetEnvironmentVariableA(kFakeRecordVariable, nullptr);
        SetEnvironmentVariableA(kCallerRecordVariable, nullptr);
        // Restores the default library search, so a later test cannot load a library from this
        // test's folder.
        SetDllDirectoryA(nullptr);
    }

    // Starts the window with its initial folder at the run folder.
    void StartInRunFolder() {
        Start();
        // Set after Start, so it overrides whatever start-up chose.
        Form().initialFolder = runFolder_;
    }
    void CopyIntoRunFolder(const char* unixPath, const char* name) {
        // Overwriting is allowed, so a loop may copy the same file again on each row.
        ASSERT_TRUE(CopyFileA(BuildFile(unixPath).c_str(), (runFolder_ + "\\" + name).c_str(), FALSE));
    }

    std::string LockRecordFile() const { return Folder() + "\\tvqvl-starts.txt"; }
    std::string CallerRecordFile() const { return Folder() + "\\caller-starts.txt"; }


    // Makes LoadLibraryA("TVQVCRC.DLL") find the given library (none for nullptr) and
    // nothing else: the test executable's own folder holds none.
    void UseChecksumLibrary(const char* unixPath) {
        // With nullptr the folder stays empty, so the library cannot be found there.
        const std::string folder = Folder() + (unixPath ? "\\library" : "\\nolibrary");
        CreateDirectoryA(folder.c_str(), nullptr);
        if (unixPath) {
            ASSERT_TRUE(CopyFileA(BuildFile(unixPath).c_str(), (folder + "\\TVQVCRC.DLL").c_str(), FALSE));
        }
        // Puts this folder on the search path; SetDllDirectoryA holds one folder, so each call
        // replaces the previous one.
        ASSERT_TRUE(SetDllDirectoryA(folder.c_str()));
    }

    std::string runFolder_;
};

// ---- Sample code ----

TEST_F(ToolsPageTest, LanguageChoiceIsStoredAtStartAndOnEveryChange) {
    WriteSetting("Options", "Language", "9");  // beyond the last item: start-up selects VB.NET
    Start();
    // Start-up falls back to item 4 and writes that index back at once, not the stored 9.
    EXPECT_EQ(Form().RadioGroupToolsLanguage.ItemIndex(), 4);
    EXPECT_EQ(ReadSetting("Options", "Language"), "4");
    Form().RadioGroupToolsLanguage.SetItemIndex(1);
    // A change is written immediately, not only when the window closes.
    EXPECT_EQ(ReadSetting("Options", "Language"), "1");
}

TEST_F(ToolsPageTest, CodeWritesTheChosenLanguageInCourierWithoutWrap) {
    Start();
    auto& form = Form();
    const std::string commandLine = "TVQVL.EXE /PKillerApp.exe /TRock'n_Roll ";
    form.EditGeneratedLockParameters.SetText(commandLine);
    form.EditLockCallingProgram.SetText("KillerApp.exe");
    // Set to prove that generating code leaves the message line and status bar alone.
    form.SetMessageLine("earlier message");
    form.SetStatus("earlier status");
    // Items 0 to 4, each compared with the generator for that index.
    for (int language = 0; language < 5; ++language) {
        form.RadioGroupToolsLanguage.SetItemIndex(language);
        // Twice: the memo is cleared before each example.
        for (int press = 0; press < 2; ++press) form.ButtonToolsCode.Click();
        const std::vector<std::string> lines = qv::SplitLines(form.MemoToolsCode.Text());
        EXPECT_EQ(lines, qv::GenerateSampleCode(language, commandLine, "KillerApp.exe")) << language;
        // The memo's own line count matches, so no wrapped or extra line was added.
        EXPECT_EQ(form.MemoToolsCode.LineCount(), static_cast<int>(lines.size())) << language;
    }
    EXPECT_EQ(form.MemoToolsCode.CurrentFont().name, "Courier");
    EXPECT_EQ(form.MemoToolsCode.CurrentFont().size, 8);
    EXPECT_FALSE(form.MemoToolsCode.WordWrap());
    EXPECT_TRUE(GetWindowLongA(form.MemoToolsCode.Handle(), GWL_STYLE) & ES_AUTOHSCROLL);  // long lines stay whole
    EXPECT_EQ(form.LabelMessage.Text(), "earlier message");
    EXPECT_EQ(form.StatusBar1.SimpleText(), "earlier status");
}

TEST_F(ToolsPageTest, CodeWithoutCommandLineKeepsTheMemoAndRefusesInTheMessageLine) {
    Start();
    auto& form = Form();
    form.MemoToolsCode.SetText("an earlier example\r\n");
    form.ButtonToolsCode.Click();
    EXPECT_EQ(form.LabelMessage.Text(), kNotGenerated);
    // A refused press leaves the memo's earlier text in place.
    EXPECT_EQ(form.MemoToolsCode.Text(), "an earlier example\r\n");
    // A later successful press leaves the message standing.
    form.EditGeneratedLockParameters.SetText("TVQVL.EXE ");
    form.ButtonToolsCode.Click();
    EXPECT_NE(form.MemoToolsCode.Text(), "an earlier example\r\n");
    EXPECT_EQ(form.LabelMessage.Text(), kNotGenerated);
    // Refusals go to the message line only, never to a box.
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(ToolsPageTest, VbNetCodePassesTheTypographicQuotesOfAContactNameAsTheyAre) {
    WriteSetting("Options", "Quick Start", "0");
    Start();
    auto& form = Form();
    form.EditLockCallingProgram.SetText("KillerApp.exe");
    // \x93 and \x94 are the Windows-1252 curly quotes; straight quotes around B are checked
    // alongside them.
    form.EditLockContactName.SetText("Jo \x93Killer\x94 \"B\"");
    form.ButtonOK.Click();
    PumpMessages();
    const std::string commandLine = form.EditGeneratedLockParameters.Text();
    // Spaces of the name come out as underscores and both kinds of quote stay unchanged.
    ASSERT_NE(commandLine.find(" /NJo_\x93Killer\x94_\"B\" "), std::string::npos) << commandLine;

    form.ShowPage(qv::ui::Page::Tools);
    form.RadioGroupToolsLanguage.SetItemIndex(4);
    form.ButtonToolsCode.Click();
    const std::vector<std::string> lines = qv::SplitLines(form.MemoToolsCode.Text());
    ASSERT_EQ(lines.size(), 9u);
    // Read as VB.NET reads it, the argument is the command line from its 11th character.
    const std::string start = "    NewProcess.Start(\"TVQVL.EXE\",";
    ASSERT_EQ(lines[6].substr(0, start.size()), start);
    // The rest of the line after the program name is evaluated as VB.NET would; "TVQVL.EXE " is 10
    // characters, so the value must equal the command line from "/P" on.
    const auto argument = EvaluateVbNetExpression(std::string_view(lines[6]).substr(start.size()));
    ASSERT_TRUE(argument) << lines[6];
    EXPECT_EQ(argument->text, commandLine.substr(10)) << lines[6];
    EXPECT_EQ(argument->rest, ")") << lines[6];

    // Visual Basic 6 knows only the straight quote.
    form.RadioGroupToolsLanguage.SetItemIndex(2);
    form.ButtonToolsCode.Click();
    // For VB6 the straight quotes come out doubled and the curly ones stay as they are.
    EXPECT_NE(form.MemoToolsCode.Text().find("/NJo_\x93Killer\x94_\"\"B\"\" "), std::string::npos);
}

// ---- Test runs ----

TEST_F(ToolsPageTest, TestLockButtonsStartTheCommandLineInTheInitialFolder) {
    const std::string commandLine = "TVQVL.EXE /PKillerApp.exe /TMy_Title /Uhttp://example.com/buy ";
    CopyIntoRunFolder(QV_FAKE_TVQVL, "TVQVL.EXE");
    StartInRunFolder();
    auto& form = Form();
    form.EditGeneratedLockParameters.SetText(commandLine);
    form.SetMessageLine("earlier message");
    std::size_t started = 0;
    // The Tools page and the Quick Start page both have a Test Lock button, and each must behave
    // the same.
    for (qv::ui::Button* button : {&form.ButtonToolsTestLock, &form.ButtonQuickStartTestLock}) {
        // Moved away before each press, so the check shows the press itself moved into the run
        // folder.
        SetCurrentDirectoryA(Folder().c_str());
        button->Click();
        EXPECT_EQ(ProcessCurrentDirectory(), runFolder_);
        // The record keeps the first press's start, so the second press is checked as the second
        // entry.
        const std::vector<FakeTvqvlStart> starts = WaitForStarts(LockRecordFile(), ++started);
        ASSERT_EQ(starts.size(), started);
        EXPECT_EQ(starts.back().commandLine, commandLine);
        EXPECT_EQ(starts.back().currentDirectory, runFolder_);
    }
    // A successful start leaves the message line as it was.
    EXPECT_EQ(form.LabelMessage.Text(), "earlier message");
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(ToolsPageTest, TestLockWithoutCommandLineOnlyMovesIntoTheInitialFolder) {
    CopyIntoRunFolder(QV_FAKE_TVQVL, "TVQVL.EXE");
    StartInRunFolder();
    Form().ButtonToolsTestLock.Click();
    EXPECT_EQ(Form().LabelMessage.Text(), kNotGenerated);
    // Even a refused press moves into the initial folder.
    EXPECT_EQ(ProcessCurrentDirectory(), runFolder_);
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(ToolsPageTest, TestLockWithoutTheRuntimeProgramShowsTheBox) {
    // No TVQVL.EXE is copied into the run folder, so the start must fail.
    StartInRunFolder();
    Form().EditGeneratedLockParameters.SetText("TVQVL.EXE /PKillerApp.exe ");
    Boxes().AnswerBox(BoxAnswer::Ok);
    Form().ButtonToolsTestLock.Click();
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Information);
    EXPECT_EQ(Boxes().Boxes()[0].text,
              "ERROR: Could not execute program. Check to ensure that TVQVL.EXE is in the same directory.");
}

TEST_F(ToolsPageTest, SimulateStartsTheRuntimeProgramAndThenTheCallingProgram) {
    struct Case {
        const char* commandLine;
        const char* message;  // the message line afterwards
    };
    // The second row has no command line: the runtime program is skipped with the refusal message,
    // but the calling program still starts.
    for (Case c : {Case{"TVQVL.EXE /PKillerApp.exe ", "earlier message"}, Case{"", kNotGenerated}}) {
        // Deleted so each row's records count from zero.
        DeleteFileA(LockRecordFile().c_str());
        DeleteFileA(CallerRecordFile().c_str());
        CopyIntoRunFolder(QV_FAKE_TVQVL, "TVQVL.EXE");
        CopyIntoRunFolder(QV_FAKE_CALLER, "KillerApp.exe");
        StartInRunFolder();
        auto& form = Form();
        form.EditLockCallingProgram.SetText("KillerApp.exe");
        form.EditGeneratedLockParameters.SetText(c.commandLine);
        form.SetMessageLine("earlier message");
        form.ButtonToolsSimulate.Click();
        EXPECT_EQ(form.LabelMessage.Text(), c.message);
        EXPECT_EQ(ProcessCurrentDirectory(), runFolder_);
        const std::vector<FakeTvqvlStart> callers = WaitForStarts(CallerRecordFile(), 1);
        ASSERT_EQ(callers.size(), 1u) << c.commandLine;
        EXPECT_EQ(callers[0].commandLine, "KillerApp.exe");
        EXPECT_EQ(callers[0].currentDirectory, runFolder_);
        // Only a row with a command line starts the runtime program.
        if (*c.commandLine) {
            const std::vector<FakeTvqvlStart> locks = WaitForStarts(LockRecordFile(), 1);
            ASSERT_EQ(locks.size(), 1u);
            EXPECT_EQ(locks[0].commandLine, c.commandLine);
        }
        EXPECT_TRUE(Boxes().Boxes().empty());
        // Destroyed before the next row's Start, since assigning a new form would create it while
        // this one still exists.
        form_.reset();
    }
}

TEST_F(ToolsPageTest, SimulateRefusesWhenTheCallingProgramIsMissing) {
    CopyIntoRunFolder(QV_FAKE_TVQVL, "TVQVL.EXE");
    StartInRunFolder();
    auto& form = Form();
    // No command line: a Test Lock run would put its hint into the message line.
    form.SetMessageLine("earlier message");
    form.ButtonToolsSimulate.Click();
    // A missing calling program is reported in the message line, not in a box.
    EXPECT_EQ(form.LabelMessage.Text(),
              "ERROR: Missing field. Enter Calling Program on Lock Page and press OK or ALL button.");
    EXPECT_TRUE(Boxes().Boxes().empty());

    form.EditLockCallingProgram.SetText("KillerApp.exe");
    Boxes().AnswerBox(BoxAnswer::Ok);
    form.ButtonToolsSimulate.Click();
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Information);
    // The calling program is set but no file of that name is in the run folder.
    EXPECT_EQ(Boxes().Boxes()[0].text,
              "ERROR: Could not execute your program. Check to ensure that KillerApp.exe is in the same directory "
              "as TVQVAR.EXE for test purposes.");
    // No refusal message for the empty command line appears while the calling program fails.
    EXPECT_NE(form.LabelMessage.Text(), kNotGenerated);
    EXPECT_EQ(ProcessCurrentDirectory(), runFolder_);
}

TEST_F(ToolsPageTest, SimulateReportsACallingProgramThatFailsToStart) {
    CopyIntoRunFolder(QV_FAKE_TVQVL, "TVQVL.EXE");
    // A file that is not a program, so starting it fails.
    WriteWholeFile(runFolder_ + "\\KillerApp.exe", "not a program");
    StartInRunFolder();
    auto& form = Form();
    form.EditLockCallingProgram.SetText("KillerApp.exe");
    form.EditGeneratedLockParameters.SetText("TVQVL.EXE /PKillerApp.exe ");
    Boxes().AnswerBox(BoxAnswer::Ok);
    form.ButtonToolsSimulate.Click();
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Information);
    EXPECT_NE(Boxes().Boxes()[0].text.find("KillerApp.exe"), std::string::npos) << Boxes().Boxes()[0].text;
    // The runtime program was still started before the calling program failed.
    EXPECT_EQ(WaitForStarts(LockRecordFile(), 1).size(), 1u);
}

// ---- The CRC tool ----

TEST_F(ToolsPageTest, FileButtonOffersTheCurrentFolderAndKeepsTheDialogFilter) {
    Start();
    auto& form = Form();
    // Values a test would not find by default, to show the button passes them on unchanged.
    form.currentFolder = Folder() + "\\current";
    form.OpenDialog1.filter = "Bitmaps (*.bmp)|*.bmp";
    form.EditToolsFileName.SetText("before");
    Boxes().CancelFileDialog();
    form.ButtonToolsOpenFile.Click();
    // A cancel leaves the field, but the hint still goes to the message line.
    EXPECT_EQ(form.EditToolsFileName.Text(), "before");
    EXPECT_EQ(form.LabelMessage.Text(),
              "Open the file that you want to calculate the CRC number. Press CRC after the filename appears in the "
              "text box.");

    Boxes().AcceptFileDialog("C:\\data\\setup.exe");
    form.ButtonToolsOpenFile.Click();
    EXPECT_EQ(form.EditToolsFileName.Text(), "C:\\data\\setup.exe");
    ASSERT_EQ(Boxes().FileDialogs().size(), 2u);
    for (const auto& request : Boxes().FileDialogs()) {
        EXPECT_FALSE(request.save);
        EXPECT_EQ(request.initialDir, Folder() + "\\current");
        // Both requests are open dialogs starting in the current folder with the dialog's own
        // filter.
        EXPECT_EQ(request.filter, "Bitmaps (*.bmp)|*.bmp");
    }
    // Choosing a file in another folder does not move the current folder.
    EXPECT_EQ(form.currentFolder, Folder() + "\\current");
}

TEST_F(ToolsPageTest, CrcOfAFileComesFromTheLibraryLoadedForEachPress) {
    UseChecksumLibrary(QV_CRC_DLL);
    WriteWholeFile(Folder() + "\\check.txt", "123456789");
    Start();
    auto& form = Form();
    form.EditToolsFileName.SetText(Folder() + "\\check.txt");
    // Two presses show the library is loaded again for each and freed afterwards.
    for (int press = 0; press < 2; ++press) {
        form.EditToolsCRC.SetText("");
        form.ButtonToolsCRCFileCheck.Click();
        EXPECT_EQ(form.EditToolsCRC.Text(), "CBF43926") << press;
        EXPECT_EQ(GetModuleHandleA("TVQVCRC.DLL"), nullptr) << "the library stays loaded after press " << press;
    }
    // The process stays in the fixture's folder; the CRC check does not change folders.
    EXPECT_EQ(ProcessCurrentDirectory(), Folder());
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// The library takes a name of at most 255 characters: the full name, folder included,
// as the file name field holds it. A longer name beside a file named by its first 255
// characters must not give that file's CRC.
TEST_F(ToolsPageTest, CrcTakesFullNamesOfUpTo255CharactersAndRefusesLongerOnes) {
    UseChecksumLibrary(QV_CRC_DLL);
    const std::string folder = Folder() + "\\";
    ASSERT_LT(folder.size(), 200u) << "the folder leaves too little room for the names";
    // For a 40-character folder, 255 − 40 − 4 = 211 'f's plus ".bin" make exactly 255; the bound
    // of 200 keeps the filler positive.
    const std::string name255 = folder + std::string(255 - folder.size() - 4, 'f') + ".bin";
    ASSERT_EQ(name255.size(), 255u);
    WriteWholeFile(name255, "123456789");
    struct Case {
        std::string name;
        const char* crc;  // the field after the press; empty for a refused name
    };
    std::vector<Case> cases = {{name255, "CBF43926"}};
    // Each longer name adds one to four characters, giving lengths 256 to 259.
    for (const char* more : {"X", ".o", ".ol", ".old"}) {
        cases.push_back({name255 + more, ""});
        WriteWholeFile(cases.back().name, "abc");  // CRC 352441C2, not the shorter name's
        // Confirms that Wine really created each longer file, so a refusal is due to the length.
        ASSERT_NE(GetFileAttributesA(cases.back().name.c_str()), INVALID_FILE_ATTRIBUTES) << cases.back().name.size();
    }
    ASSERT_EQ(cases.back().name.size(), 259u);  // the longest full name Wine takes

    Start();
    auto& form = Form();
    form.ShowPage(qv::ui::Page::Tools);
    const std::string tooLong = "File name too long: the CRC check takes at most 255 characters, folder included.";
    for (const Case& c : cases) {
        const std::size_t length = c.name.size();
        // A fresh wrapper per row, so its record holds only this row's box; it goes at the end of
        // the iteration.
        MessageLineAtBoxes messageLine(Boxes(), form.LabelMessage);
        // Drops the previous row's boxes and file dialogs.
        Boxes().Clear();
        Boxes().AcceptFileDialog(c.name);
        form.ButtonToolsOpenFile.Click();
        ASSERT_EQ(form.EditToolsFileName.Text(), c.name) << length;
        form.EditToolsCRC.SetText("earlier");
        const bool refused = *c.crc == '\0';
        // An answer is scripted only for rows that show a box; an unused one would fail at the
        // next check.
        if (refused) Boxes().AnswerBox(BoxAnswer::Ok);
        form.ButtonToolsCRCFileCheck.Click();
        EXPECT_EQ(form.EditToolsCRC.Text(), c.crc) << length;
        if (!refused) {
            EXPECT_TRUE(Boxes().Boxes().empty()) << length;
            continue;
        }
        // The same text stands in the message line while the box is up.
        EXPECT_EQ(messageLine.Texts(), std::vector<std::string>{tooLong}) << length;
        ASSERT_EQ(Boxes().Boxes().size(), 1u) << length;
        EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Error);
        EXPECT_EQ(Boxes().Boxes()[0].caption, "Error");
        EXPECT_EQ(Boxes().Boxes()[0].text, tooLong);
    }
    // No row moves the process out of the fixture's folder.
    EXPECT_EQ(ProcessCurrentDirectory(), Folder());
}

TEST_F(ToolsPageTest, CrcOfAMissingFileIsReportedTwice) {
    UseChecksumLibrary(QV_CRC_DLL);
    CreateDirectoryA((Folder() + "\\folder").c_str(), nullptr);
    Start();
    auto& form = Form();
    // Empty, missing and folder names are all reported as a missing file.
    for (const std::string& name : {std::string(), Folder() + "\\missing.txt", Folder() + "\\folder"}) {
        MessageLineAtBoxes messageLine(Boxes(), form.LabelMessage);
        Boxes().Clear();
        // Emptied so the recorded text can only come from this press.
        form.SetMessageLine("");
        form.EditToolsCRC.SetText("earlier");
        form.EditToolsFileName.SetText(name);
        Boxes().AnswerBox(BoxAnswer::Ok);
        form.ButtonToolsCRCFileCheck.Click();
        EXPECT_EQ(messageLine.Texts(), std::vector<std::string>{"File does not exist."}) << name;
        ASSERT_EQ(Boxes().Boxes().size(), 1u) << name;
        EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Error);
        EXPECT_EQ(Boxes().Boxes()[0].caption, "Error");
        EXPECT_EQ(Boxes().Boxes()[0].text, "File does not exist.");
        // The CRC field is left untouched.
        EXPECT_EQ(form.EditToolsCRC.Text(), "earlier");
    }
}

TEST_F(ToolsPageTest, LibraryFailuresAreReportedInAnErrorBox) {
    struct Case {
        // nullptr points the search at the empty folder.
        const char* library;  // nullptr: none to be found
        const char* box;
        const char* result;
    };
    // A library without the procedure still loads, and the field is set to zeros; with no library
    // the field ends up empty.
    for (Case c : {Case{nullptr, "Unable to load DLL.", ""},
                   Case{QV_CRC_NOEXPORT_DLL, "Unable to locate procedure address for DLL.", "00000000"}}) {
        // Called per row; each row's folder replaces the previous one on the search path.
        UseChecksumLibrary(c.library);
        WriteWholeFile(Folder() + "\\check.txt", "123456789");
        Start();
        auto& form = Form();
        form.EditToolsFileName.SetText(Folder() + "\\check.txt");
        form.EditToolsCRC.SetText("earlier");
        // The records of the previous row go, so the count checks this row's box only.
        Boxes().Clear();
        Boxes().AnswerBox(BoxAnswer::Ok);
        form.ButtonToolsCRCFileCheck.Click();
        ASSERT_EQ(Boxes().Boxes().size(), 1u) << c.box;
        EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Error);
        EXPECT_EQ(Boxes().Boxes()[0].caption, "Error");
        EXPECT_EQ(Boxes().Boxes()[0].text, c.box);
        EXPECT_EQ(form.EditToolsCRC.Text(), c.result);
        // The library is freed even when the procedure could not be found.
        EXPECT_EQ(GetModuleHandleA("TVQVCRC.DLL"), nullptr);
        // The form goes before the next row starts a new one.
        form_.reset();
    }
}

}  // namespace
}  // namespace qvtest
