// The Help and Internet menus on the real main window: the help browser program, the
// default web browser from the registry, F1 field help and the mails, with fakes of
// TVBROWSE.EXE, of a web browser and of MAPI32.DLL.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ClassesRootChanges.h"
#include "FakeMapiRecord.h"
#include "FakeTvqvlRecord.h"
#include "resources/ResourceIds.h"
#include "support/FakeStarts.h"
#include "support/MainWindowFixture.h"
#include "workbench/ui/HelpHandlers.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::BoxKind;
using qv::ui::Page;

// These are the open-command keys where the default web browser's command is looked up. The
// trailing backslash is removed by ClassesRootChanges' normalization.
constexpr const char* kHtmlFile = "HTMLFILE\\Shell\\Open\\Command\\";
constexpr const char* kHttp = "HTTP\\Shell\\Open\\Command\\";
constexpr const char* kHttps = "HTTPS\\Shell\\Open\\Command\\";

constexpr const char* kAppFolder = "D:\\Dev Kit\\Bin";
constexpr const char* kContents = "file:///D:/Dev%20Kit/Bin/help/contents.html";
constexpr const char* kIndex = "file:///D:/Dev%20Kit/Bin/help/index.html";
constexpr const char* kHelpOnHelp = "file:///D:/Dev%20Kit/Bin/help/help.html";
constexpr const char* kWebHelp = "http://www.tervan-software.example/Help/TervBrowser/index.html";

// Turns a Unix build path into a Z: drive path, e.g. "/tmp/x" becomes "Z:\tmp\x".
std::string BuildFile(std::string unixPath) {
    for (char& c : unixPath)
        if (c == '/') c = '\\';
    return "Z:" + unixPath;
}

// Builds the expected help browser command line. Only the /S start address differs between
// requests, and /C, /I and /H always carry the three fixed pages.
std::string HelpBrowserLine(const std::string& start) {
    return std::string("TVBROWSE.EXE /FTervBrowser V1.0 /S") + start + " /C" + kContents + " /I" + kIndex + " /H" +
           kHelpOnHelp;
}

// The start address after /S in a help browser command line.
std::string StartAddressOf(const std::string& commandLine) {
    // For "X /Sabc /Cdef", from points at " /S" and the substring starts 3 characters later,
    // giving "abc". When either marker is missing the result is "".
    const std::size_t from = commandLine.find(" /S"), to = commandLine.find(" /C");
    return from == std::string::npos || to == std::string::npos ? "" : commandLine.substr(from + 3, to - from - 3);
}

// One value of the user's Wine DLL overrides for the length of a test, put back after.
class WineDllOverride {
public:
    // If the key cannot be opened, key_ stays null, and the destructor then leaves the registry
    // alone.
    WineDllOverride(const std::string& dll, const std::string& order) : dll_(dll) {
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kOverridesKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr) !=
            ERROR_SUCCESS) {
            key_ = nullptr;
            ADD_FAILURE() << "cannot open " << kOverridesKey;
            return;
        }
        char previous[256] = {};
        // The buffer is zeroed and size is one below its capacity, so a stored value that fills
        // size still ends in a NUL before it is copied into the string.
        DWORD size = sizeof previous - 1, type = 0;
        if (RegQueryValueExA(key_, dll_.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(previous), &size) ==
            ERROR_SUCCESS)
            previous_ = std::string(previous);
        RegSetValueExA(key_, dll_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(order.c_str()),
                       static_cast<DWORD>(order.size() + 1));
    }
    // Writes back the earlier order, or deletes the value when there was none before.
    ~WineDllOverride() {
        if (!key_) return;
        if (previous_)
            RegSetValueExA(key_, dll_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(previous_->c_str()),
                           static_cast<DWORD>(previous_->size() + 1));
        else
            RegDeleteValueA(key_, dll_.c_str());
        RegCloseKey(key_);
    }
    WineDllOverride(const WineDllOverride&) = delete;
    WineDllOverride& operator=(const WineDllOverride&) = delete;

private:
    static constexpr const char* kOverridesKey = "Software\\Wine\\DllOverrides";
    std::string dll_;
    std::optional<std::string> previous_;
    HKEY key_ = nullptr;
};

class HelpMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Records the programs that already exist before this test starts anything.
        // StartsOnceEnded passes this set to WaitForStartedProgramsToEnd.
        earlierPrograms_ = ProgramsStartedHere();
        // Started programs inherit the environment, so these variables point the programs at the
        // record files that WaitForStarts and StartsOnceEnded read.
        SetEnvironmentVariableA(kHelpBrowserVariable, HelpRecord().c_str());
        SetEnvironmentVariableA(kWebBrowserVariable, WebRecord().c_str());
        const std::string browserFolder = Folder() + "\\web browser";
        CreateDirectoryA(browserFolder.c_str(), nullptr);
        webBrowser_ = browserFolder + "\\qvwebbrowser.exe";
        // The copy lands in a folder whose name has a blank, so the registry command must quote
        // the program for the start to work.
        ASSERT_TRUE(CopyFileA(BuildFile(QV_FAKE_WEB_BROWSER).c_str(), webBrowser_.c_str(), FALSE));
        // Whatever a test does, no real browser is ever started.
        classes_.SetDefault(kHtmlFile, WebBrowserCommand());
    }
    void TearDown() override {
        // Classes, environment, DLL directory and DLL override are undone after the base teardown.
        // Resetting the optional runs WineDllOverride's destructor, which puts the user's mapi32
        // setting back.
        MainWindowTest::TearDown();
        classes_.Restore();
        SetEnvironmentVariableA(kHelpBrowserVariable, nullptr);
        SetEnvironmentVariableA(kWebBrowserVariable, nullptr);
        SetEnvironmentVariableA(kFakeMapiRecordVariable, nullptr);
        SetEnvironmentVariableA(kFakeMapiResultVariable, nullptr);
        // A null argument returns the DLL search to its default order.
        SetDllDirectoryA(nullptr);
        mapiOverride_.reset();
    }

    // The open command as Wine's own default writes it, with the stand-in as the program.
    std::string WebBrowserCommand() const { return "\"" + webBrowser_ + "\" \"%1\""; }
    // What that command starts for an address.
    std::string WebBrowserLine(const std::string& address) const {
        // This equals WebBrowserCommand with "%1" replaced by the address.
        return "\"" + webBrowser_ + "\" \"" + address + "\"";
    }
    std::string HelpRecord() const { return Folder() + "\\help-browser.txt"; }
    std::string WebRecord() const { return Folder() + "\\web-browser.txt"; }
    std::string MapiRecord() const { return Folder() + "\\mapi.txt"; }

    // The help browser program where the platform's search finds it: the current folder.
    void InstallHelpBrowser() {
        // HelpBrowserLine begins with the bare name TVBROWSE.EXE, so the copy must sit in
        // Folder(), where the search finds it.
        ASSERT_TRUE(CopyFileA(BuildFile(QV_FAKE_HELP_BROWSER).c_str(), (Folder() + "\\TVBROWSE.EXE").c_str(), FALSE));
    }
    // Both fields are set after Start, so they override whatever Start read from the settings.
    // applicationFolder is the base of every help address.
    void StartWith(int browserChoice) {
        Start();
        Form().applicationFolder = kAppFolder;
        Form().browserChoice = browserChoice;
    }

    // The starts once every program that the test started has ended: a late start has
    // written its record by then.
    std::vector<FakeTvqvlStart> StartsOnceEnded(const std::string& recordFile) {
        WaitForStartedProgramsToEnd(earlierPrograms_);
        return ParseFakeTvqvlRecords(ReadWholeFile(recordFile));
    }

    // The override comes before the DLL directory, so the copy in folder is both found and loaded.
    // The result is passed to the loaded DLL as a decimal string through the environment.
    void UseMapiFrom(const std::string& folder, int result) {
        PreferNativeMapi();
        ASSERT_TRUE(SetDllDirectoryA(folder.c_str()));
        SetEnvironmentVariableA(kFakeMapiRecordVariable, MapiRecord().c_str());
        SetEnvironmentVariableA(kFakeMapiResultVariable, std::to_string(result).c_str());
    }
    // A MAPI32.DLL without MAPISendMail.
    void UseMapiWithoutSendMail() {
        const std::string folder = Folder() + "\\nomapi";
        CreateDirectoryA(folder.c_str(), nullptr);
        // Each case gets its own folder, "nomapi", so this DLL never mixes with the one in
        // QV_FAKE_MAPI_FOLDER.
        ASSERT_TRUE(CopyFileA(BuildFile(QV_MAPI_NOEXPORT_DLL).c_str(), (folder + "\\MAPI32.DLL").c_str(), FALSE));
        PreferNativeMapi();
        ASSERT_TRUE(SetDllDirectoryA(folder.c_str()));
    }
    // Wine loads its own mapi32 even when the search finds another MAPI32.DLL first,
    // unless told otherwise. Its loader reads the user's DLL overrides at each load.
    void PreferNativeMapi() {
        // emplace happens only once per test. Later calls, as in the loop of
        // AnyMailFailureShowsTheErrorBox, keep the first object, so teardown restores the value
        // from before the test.
        if (!mapiOverride_) mapiOverride_.emplace("mapi32", "native");
    }
    std::map<std::string, std::string> MapiCall() const { return ParseFakeMapiRecord(ReadWholeFile(MapiRecord())); }

    // Restore already runs in TearDown, so the destructor's own Restore finds an empty list.
    ClassesRootChanges classes_;
    std::optional<WineDllOverride> mapiOverride_;
    std::string webBrowser_;
    std::set<DWORD> earlierPrograms_;
};

// ---- The help browser program ----

TEST_F(HelpMenuTest, HelpEntriesStartTheHelpBrowserWithTheirStartAddress) {
    // All cases run on one window. Each case must add exactly one record, so started rises by one
    // per case and back() is the newest start.
    InstallHelpBrowser();
    StartWith(0);
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* start;
    };
    const Case cases[] = {
        {"Contents", [&] { Form().RunCommand(IDM_HelpContents1); }, kContents},
        {"Ctrl+H", [&] { PressKey('H', true); }, kContents},
        {"Index", [&] { Form().RunCommand(IDM_HelpIndexAction1); }, kIndex},
        {"Ctrl+I", [&] { PressKey('I', true); }, kIndex},
        {"Help on Help", [&] { Form().RunCommand(IDM_HelpOnHelp1); }, kHelpOnHelp},
        {"Web Help", [&] { Form().RunCommand(IDM_HelpOnWeb); }, kWebHelp},
        {"Ctrl+W", [&] { PressKey('W', true); }, kWebHelp},
        {"Topic Search", [&] { Form().RunCommand(IDM_HelpTopicSearch1); }, kContents},
    };
    std::size_t started = 0;
    for (const Case& c : cases) {
        c.run();
        const auto starts = WaitForStarts(HelpRecord(), ++started);
        ASSERT_EQ(starts.size(), started) << c.what;
        EXPECT_EQ(starts.back().commandLine, HelpBrowserLine(c.start)) << c.what;
    }
    // An empty web record shows that no case fell back to the web browser even once.
    EXPECT_TRUE(StartsOnceEnded(WebRecord()).empty());
    EXPECT_EQ(StartsOnceEnded(HelpRecord()).size(), started);
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(HelpMenuTest, ContentsCommandLineReadsInFull) {
    InstallHelpBrowser();
    StartWith(0);
    Form().RunCommand(IDM_HelpContents1);
    const auto starts = WaitForStarts(HelpRecord(), 1);
    ASSERT_EQ(starts.size(), 1u);
    // The full line is spelled out literally, so a mistake shared by HelpBrowserLine and the
    // program cannot hide.
    EXPECT_EQ(starts[0].commandLine,
              "TVBROWSE.EXE /FTervBrowser V1.0 /Sfile:///D:/Dev%20Kit/Bin/help/contents.html "
              "/Cfile:///D:/Dev%20Kit/Bin/help/contents.html /Ifile:///D:/Dev%20Kit/Bin/help/index.html "
              "/Hfile:///D:/Dev%20Kit/Bin/help/help.html");
}

TEST_F(HelpMenuTest, AddressesFollowTheApplicationFolderAtEachRequest) {
    InstallHelpBrowser();
    StartWith(0);
    Form().applicationFolder = "C:\\";
    Form().RunCommand(IDM_HelpIndexAction1);
    Form().applicationFolder = "E:\\Kit #2\\100%";
    Form().RunCommand(IDM_HelpOnHelp1);
    const auto starts = WaitForStarts(HelpRecord(), 2);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(StartAddressOf(starts[0].commandLine), "file:///C://help/index.html");
    EXPECT_EQ(StartAddressOf(starts[1].commandLine), "file:///E:/Kit%20%232/100%25/help/help.html");
}

// ---- The default web browser ----

TEST_F(HelpMenuTest, WithoutTheHelpBrowserProgramTheWebBrowserGetsTheSameAddress) {
    // No InstallHelpBrowser call here, so TVBROWSE.EXE cannot be found. The request then goes to
    // the command that SetUp put under kHtmlFile.
    StartWith(0);
    Form().RunCommand(IDM_HelpIndexAction1);
    const auto starts = WaitForStarts(WebRecord(), 1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, WebBrowserLine(kIndex));
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(HelpMenuTest, OtherBrowserChoicesNeverStartTheHelpBrowser) {
    InstallHelpBrowser();
    StartWith(1);
    std::size_t started = 0;
    // The help browser is installed, but choices 1, 2 and -1 each send Web Help to the web
    // browser, and 424 checks that the help record stays empty.
    for (int choice : {1, 2, -1}) {
        Form().browserChoice = choice;
        Form().RunCommand(IDM_HelpOnWeb);
        const auto starts = WaitForStarts(WebRecord(), ++started);
        ASSERT_EQ(starts.size(), started) << choice;
        EXPECT_EQ(starts.back().commandLine, WebBrowserLine(kWebHelp)) << choice;
    }
    EXPECT_TRUE(StartsOnceEnded(HelpRecord()).empty());
}

TEST_F(HelpMenuTest, RegistryCommandGetsTheAddressInPlaceOfItsPlaceholderOrAfterIt) {
    // A folder without blanks, for the command written without quotes.
    const std::string plain = Folder() + "\\qvwebbrowser.exe";
    // The copy sits in Folder(), which has no blank, so the unquoted commands below still name a
    // single program.
    ASSERT_TRUE(CopyFileA(webBrowser_.c_str(), plain.c_str(), FALSE));
    StartWith(1);
    const std::string quoted = "\"" + webBrowser_ + "\"";
    struct Case {
        const char* key;
        std::string command;
        std::string line;
    };
    const Case cases[] = {
        {kHtmlFile, quoted + " -nohome \"%1\"", quoted + " -nohome \"" + kContents + "\""},
        {kHtmlFile, plain + " %1 %ProgramFiles%", plain + " " + kContents + " %ProgramFiles%"},
        {kHtmlFile, quoted + " %1 --again %1", quoted + " " + kContents + " --again " + kContents},
        // The shell's other placeholders for one document: %L is the document, %* and
        // %2 to %9 the further arguments, of which there are none.
        {kHtmlFile, quoted + " \"%L\"", quoted + " \"" + kContents + "\""},
        {kHtmlFile, plain + " -url=%l", plain + " -url=" + kContents},
        {kHtmlFile, quoted + " \"%1\" %*", quoted + " \"" + kContents + "\" "},
        {kHtmlFile, quoted + " %2 %3 %4 %5 %6 %7 %8 %9 \"%1\"", quoted + "         \"" + kContents + "\""},
        {kHtmlFile, quoted + " %*", quoted + "  " + kContents},
        // No placeholder: one blank and the address.
        {kHtmlFile, plain, plain + " " + kContents},
        // Found under HTTPS when HTMLFILE and HTTP hold nothing.
        {kHttps, quoted, quoted + " " + kContents},
    };
    std::size_t started = 0;
    for (const Case& c : cases) {
        // Restore also undoes SetUp's kHtmlFile command, so each case starts from the registry as
        // it was before the test.
        classes_.Restore();
        // For the HTTPS case, HTMLFILE and HTTP get empty commands, so the lookup must go past
        // both of them.
        if (std::string(c.key) != kHtmlFile) {
            classes_.SetDefault(kHtmlFile, "");
            classes_.SetDefault(kHttp, "");
        }
        classes_.SetDefault(c.key, c.command);
        Form().RunCommand(IDM_HelpContents1);
        // The record file keeps growing across the cases, so the count is cumulative.
        // "%ProgramFiles%" stays as written because only the shell's placeholders are replaced.
        // The eight empty "%2" to "%9" leave their eight blanks, and with the blank before "%1"
        // that makes nine.
        const auto starts = WaitForStarts(WebRecord(), ++started);
        ASSERT_EQ(starts.size(), started) << c.command;
        EXPECT_EQ(starts.back().commandLine, c.line);
    }
}

// The road a user takes with the default browser choice: the folder is read from the
// settings at start, the browser's command from the registry (Wine's form, "%1" in
// quotes), and the requests come from the menu, the shortcuts and F1.
TEST_F(HelpMenuTest, DefaultBrowserGetsEachHelpAddressWholeFromAFolderWithNumberPercentAndBlank) {
    // The settings are written before Start, so the form reads the folder, with its blank, "#" and
    // "%", from them.
    WriteSetting("Path", "PathApp", "D:\\app dir#1%x");
    WriteSetting("Options", "WebBrowser", "1");
    WriteSetting("Options", "Quick Start", "0");
    Start();
    auto& form = Form();
    ASSERT_EQ(form.applicationFolder, "D:\\app dir#1%x");
    // The folder as URL: the blank becomes %20, "#" becomes %23 and "%" becomes %25.
    const std::string pages = "file:///D:/app%20dir%231%25x/help/";
    // Sends WM_COMMAND to the window itself rather than calling RunCommand, which is the path a
    // real menu click takes.
    const auto menu = [&](int id) { SendMessageA(form.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0); };
    struct Case {
        const char* road;
        std::function<void()> run;
        std::string address;
    };
    const Case cases[] = {
        {"Contents", [&] { menu(IDM_HelpContents1); }, pages + "contents.html"},
        {"Ctrl+I", [&] { PressKey('I', true); }, pages + "index.html"},
        {"Help on Help", [&] { menu(IDM_HelpOnHelp1); }, pages + "help.html"},
        {"Ctrl+W", [&] { PressKey('W', true); }, kWebHelp},
        {"F1 on the URL field",
         [&] {
             form.ShowPage(Page::Lock);
             FocusOn(form.EditLockURL);
             PressKey(VK_F1);
         },
         pages + "contents.html#URL"},
        {"F1 on the Tools page's CRC field",
         [&] {
             form.ShowPage(Page::Tools);
             FocusOn(form.EditToolsCRC);
             PressKey(VK_F1);
         },
         pages + "contents.html#EditToolsCRC"},
    };
    std::size_t started = 0;
    for (const Case& c : cases) {
        c.run();
        const auto starts = WaitForStarts(WebRecord(), ++started);
        ASSERT_EQ(starts.size(), started) << c.road;
        const std::string& line = starts.back().commandLine;
        EXPECT_EQ(line, WebBrowserLine(c.address)) << c.road;
        // Checks that no "%1" is left over from the registry command.
        EXPECT_EQ(line.find("%1"), std::string::npos) << c.road << ": " << line;
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(HelpMenuTest, WithoutAnyBrowserCommandTheShellGetsTheAddress) {
    // No command under any key and no help.html in the current folder: the lookup gives
    // "ERROR_FILE_NOT_FOUND", which cannot be started, and the address goes to the shell.
    // Wine's shell turns a file:/// address into the file and opens it with its type's
    // program: a page type of its own points at the fake. (An address that the shell
    // cannot open brings up the shell's own error box, not the program's.)
    for (const char* key : {kHtmlFile, kHttp, kHttps}) classes_.SetDefault(key, "");
    // A page type of the test's own gives ".html" an open command that points at the copied web
    // browser.
    classes_.SetDefault(".html", "QvTest.HelpPage");
    classes_.SetDefault("QvTest.HelpPage\\shell\\open\\command", "\"" + webBrowser_ + "\" \"%1\"");
    CreateDirectoryA((Folder() + "\\help").c_str(), nullptr);
    WriteWholeFile(Folder() + "\\help\\contents.html", "<html></html>");
    StartWith(1);
    Form().applicationFolder = Folder();
    Form().RunCommand(IDM_HelpContents1);
    const auto starts = WaitForStarts(WebRecord(), 1);
    ASSERT_EQ(starts.size(), 1u);
    // How the shell passes the page on is its own affair: only that it is this page.
    EXPECT_NE(starts[0].commandLine.find("contents.html"), std::string::npos) << starts[0].commandLine;
    // The lookup's "ERROR_FILE_NOT_FOUND" result must never reach a command line.
    EXPECT_EQ(starts[0].commandLine.find("ERROR_FILE_NOT_FOUND"), std::string::npos);
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// ---- F1 ----

TEST_F(HelpMenuTest, F1OpensTheContentsAtTheFocusedControlsAnchor) {
    InstallHelpBrowser();
    WriteSetting("Options", "Quick Start", "0");
    StartWith(0);
    auto& form = Form();
    struct Case {
        Page page;
        qv::ui::Control* control;
        const char* anchor;
        bool ctrl, alt, shift;
    };
    // The modifier columns show that F1 opens help whether or not Ctrl, Alt or Shift is held. An
    // empty anchor gives kContents unchanged.
    const Case cases[] = {
        {Page::Lock, &form.EditLockURL, "#URL", false, false, false},
        {Page::QuickStart, &form.EditQuickStartURL, "#URL", false, false, true},
        {Page::QuickStart, &form.ButtonQuickStartAll, "#ButtonOK", true, false, false},
        {Page::Lock, &form.ComboBoxLockFontName, "#FontName", false, false, false},
        {Page::Lock, &form.RadioGroupLockBevelOuter, "#BevelOuter", false, true, false},
        {Page::Lock, &form.CheckBoxLockSecure, "#SSL", false, false, false},
        {Page::Lock, &form.ButtonCancel, "#ButtonCancel", false, false, false},
        {Page::Tools, &form.MemoToolsCode, "#MemoToolsCode", true, false, true},
        {Page::LockBatchFile, &form.ButtonLockBatchFileSave, "#ButtonLockBatchFileSave", false, false, false},
        {Page::Notes, &form.MemoNotes, "#MemoNotes", false, false, false},
        // Controls without an anchor open the contents itself.
        {Page::Notes, &form.ButtonNotesSave, "", false, false, false},
        {Page::QuickStart, &form.CheckBox1, "", false, false, false},
        {Page::Messages, &form.PageControl1, "", false, false, false},
    };
    std::size_t started = 0;
    for (const Case& c : cases) {
        form.ShowPage(c.page);
        FocusOn(*c.control);
        // Without this check, a failed focus change would send F1 to another control and confuse
        // the anchor check.
        ASSERT_EQ(form.ActiveControl(), c.control) << c.control->Id();
        PressKey(VK_F1, c.ctrl, c.alt, c.shift);
        const auto starts = WaitForStarts(HelpRecord(), ++started);
        ASSERT_EQ(starts.size(), started) << c.anchor;
        EXPECT_EQ(starts.back().commandLine, HelpBrowserLine(std::string(kContents) + c.anchor)) << c.control->Id();
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(HelpMenuTest, F1TakesOnlyItsOwnUnhandledKey) {
    InstallHelpBrowser();
    StartWith(0);
    bool handled = true;
    // The key comes in already handled. It stays handled, and 596 and 597 find only one start
    // overall, so this call opened nothing.
    Form().help->FormShortCut(VK_F1, handled);
    EXPECT_TRUE(handled);
    // Other keys, even 'H', leave handled false.
    for (WPARAM key : {WPARAM{VK_F2}, WPARAM{'H'}, WPARAM{VK_RETURN}}) {
        handled = false;
        Form().help->FormShortCut(key, handled);
        EXPECT_FALSE(handled) << key;
    }
    handled = false;
    Form().help->FormShortCut(VK_F1, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(WaitForStarts(HelpRecord(), 1).size(), 1u);
    EXPECT_EQ(StartsOnceEnded(HelpRecord()).size(), 1u);
}

// ---- Mail ----

TEST_F(HelpMenuTest, HelpRequestMailIsPreAddressed) {
    StartWith(0);
    // The MAPI setup comes after StartWith. MapiCall reads the fields that the loaded DLL recorded
    // for its one call.
    UseMapiFrom(BuildFile(QV_FAKE_MAPI_FOLDER), 0);
    Form().RunCommand(IDM_HelpEMail);
    const auto call = MapiCall();
    const std::map<std::string, std::string> expected = {
        {"session", "0"},
        {"uiParam", std::to_string(reinterpret_cast<ULONG_PTR>(Form().Handle()))},
        {"flags", "11"},
        {"reserved", "0"},
        {"message.reserved", "0"},
        {"message.subject", "RE: Quorvane"},
        {"message.noteText", "I need some help on the following:"},
        {"message.messageType", "(null)"},
        {"message.dateReceived", "(null)"},
        {"message.conversationID", "(null)"},
        {"message.flags", "0"},
        {"message.originator", "(null)"},
        {"message.recipCount", "1"},
        {"message.recips", "set"},
        {"message.fileCount", "0"},
        {"message.files", "(null)"},
        {"recip0.reserved", "0"},
        {"recip0.recipClass", "1"},
        {"recip0.name", "Tervan Software Support"},
        {"recip0.address", "support@tervan-software.example"},
        {"recip0.eidSize", "0"},
        {"recip0.entryID", "(null)"},
    };
    EXPECT_EQ(call, expected);
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(HelpMenuTest, SendMailOpensAnEmptyMessage) {
    StartWith(0);
    UseMapiFrom(BuildFile(QV_FAKE_MAPI_FOLDER), 0);
    // Ctrl+E reaches the mail with nothing filled in: no subject, no text and no recipients.
    PressKey('E', true);
    const auto call = MapiCall();
    ASSERT_FALSE(call.empty());
    EXPECT_EQ(call.at("flags"), "11");
    EXPECT_EQ(call.at("session"), "0");
    EXPECT_EQ(call.at("message.subject"), "(null)");
    EXPECT_EQ(call.at("message.noteText"), "(null)");
    EXPECT_EQ(call.at("message.recipCount"), "0");
    EXPECT_EQ(call.at("message.recips"), "(null)");
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(HelpMenuTest, AnyMailFailureShowsTheErrorBox) {
    StartWith(0);
    struct Case {
        const char* what;
        int command;
        int result;  // -1: MAPI32.DLL without MAPISendMail
    };
    const Case cases[] = {
        {"help request cancelled", IDM_HelpEMail, 1},  // MAPI_USER_ABORT
        {"new mail failing", IDM_SendMail1, 2},        // MAPI_E_FAILURE
        {"help request without simple MAPI", IDM_HelpEMail, -1},
        {"new mail without simple MAPI", IDM_SendMail1, -1},
    };
    for (const Case& c : cases) {
        // Each case needs exactly one box, so the boxes from the previous case are cleared first.
        Boxes().Clear();
        // Between cases only the DLL directory changes. PreferNativeMapi keeps the override from
        // the first case.
        if (c.result < 0)
            UseMapiWithoutSendMail();
        else
            UseMapiFrom(BuildFile(QV_FAKE_MAPI_FOLDER), c.result);
        // The answer is queued before the command, so the error box is answered when it appears.
        Boxes().AnswerBox(BoxAnswer::Ok);
        Form().RunCommand(c.command);
        ASSERT_EQ(Boxes().Boxes().size(), 1u) << c.what;
        EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Error) << c.what;
        EXPECT_EQ(Boxes().Boxes()[0].caption, "Error") << c.what;
        EXPECT_EQ(Boxes().Boxes()[0].text, "Error sending mail") << c.what;
    }
}

// ---- Search the web ----

TEST_F(HelpMenuTest, SearchInternetHandsTheSearchSiteToTheShell) {
    // Under Wine the shell opens an http address with the HTTP open command: pointed
    // at the fake, the start shows. The help browser and the browser choice play no part.
    InstallHelpBrowser();
    // SetUp only pointed HTMLFILE at the browser. HTTP needs its own command for the shell to open
    // the search site with it.
    classes_.SetDefault(kHttp, "\"" + webBrowser_ + "\" \"%1\"");
    StartWith(0);
    PressKey('U', true);
    const auto starts = WaitForStarts(WebRecord(), 1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].commandLine.find("http://www.search.example/"), std::string::npos) << starts[0].commandLine;
    // The help browser is installed, yet it never starts for the search.
    EXPECT_TRUE(StartsOnceEnded(HelpRecord()).empty());
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(HelpMenuTest, HelpAndInternetEntriesAreOffered) {
    StartWith(0);
    HMENU menu = GetMenu(Form().Handle());
    for (int id : {IDM_HelpContents1, IDM_HelpIndexAction1, IDM_HelpOnHelp1, IDM_HelpOnWeb, IDM_HelpEMail,
                   IDM_BrowseURL1, IDM_SendMail1})
        EXPECT_FALSE(GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) << id;
    // GetMenuState returns (UINT)-1 when no item has this id, so the entry is absent from the
    // menu, not just grayed.
    EXPECT_EQ(GetMenuState(menu, IDM_DownLoadURL1, MF_BYCOMMAND), static_cast<UINT>(-1));  // never offered
}

}  // namespace
}  // namespace qvtest
