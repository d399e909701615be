// The default-browser lookup against the real registry and shell.
#include <gtest/gtest.h>

#include <string>

#include "ClassesRootChanges.h"
#include "settings/WIN32SysUtils.h"
#include "support/WineTestSupport.h"

namespace qvtest {
namespace {

using qv::settings::FindAssociatedProgram;
using qv::settings::GetCurrentDirectoryText;
using qv::settings::LookupDefaultBrowser;
using qv::settings::ReadRegistryString;

// The three classes-root command keys, listed in the order the lookup tries them. The first test
// below shows the first non-empty text command wins.
constexpr const char* kHtmlFile = "HTMLFILE\\Shell\\Open\\Command\\";
constexpr const char* kHttp = "HTTP\\Shell\\Open\\Command\\";
constexpr const char* kHttps = "HTTPS\\Shell\\Open\\Command\\";

// A scratch key of the current user for the raw reads, removed afterwards.
constexpr const char* kScratchKey = "Software\\QvTest\\ReadRegistryString";

// Turns a Unix path into the Z: drive form that Wine serves the host root under. For example,
// "/opt/fake/b.exe" becomes "Z:\opt\fake\b.exe".
std::string BuildFile(std::string unixPath) {
    for (char& c : unixPath)
        if (c == '/') c = '\\';
    return "Z:" + unixPath;
}

class ReadRegistryStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the whole parent tree left by an earlier interrupted run, so stray values cannot
        // change the value count checked in the missing-values test.
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\QvTest");
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                                  nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        RegCloseKey(key_);
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\QvTest");
    }
    // Stores exactly the given bytes with no terminator added, so each case decides whether a NUL
    // is present.
    void Set(const char* name, DWORD type, const std::string& bytes) {
        ASSERT_EQ(RegSetValueExA(key_, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }
    HKEY key_ = nullptr;
};

TEST_F(ReadRegistryStringTest, TextValuesAndEverythingElse) {
    const std::string longText(5000, 'x');
    struct Case {
        const char* name;
        DWORD type;
        std::string bytes;
        std::string expected;
    };
    // Strings built with an explicit length keep their embedded NULs. "cut" shows that reading
    // stops at the first NUL, and "unterminated" shows that text without one is still read whole.
    // Any non-text type (DWORD, binary, multi-string, QWORD) reads as empty text.
    const Case cases[] = {
        {"", REG_SZ, std::string("\"C:\\Web\\browser.exe\" -nohome\0", 29), "\"C:\\Web\\browser.exe\" -nohome"},
        {"expand", REG_EXPAND_SZ, std::string("%ProgramFiles%\\b.exe \"%1\"\0", 26), "%ProgramFiles%\\b.exe \"%1\""},
        {"cut", REG_SZ, std::string("before\0after\0", 13), "before"},
        {"unterminated", REG_SZ, "abc", "abc"},
        {"nodata", REG_SZ, "", ""},
        {"long", REG_SZ, longText + '\0', longText},
        {"dword", REG_DWORD, std::string("\x01\x00\x00\x00", 4), ""},
        {"binary", REG_BINARY, "text", ""},
        {"multi", REG_MULTI_SZ, std::string("one\0two\0\0", 9), ""},
        {"qword", REG_QWORD, std::string(8, '\x41'), ""},
    };
    // All values are written before any is read, so each read happens with its neighbours present
    // in the same key.
    for (const Case& c : cases) Set(c.name, c.type, c.bytes);
    for (const Case& c : cases) EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kScratchKey, c.name), c.expected) << c.name;
    // The trailing "\" of a key path is accepted.
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, std::string(kScratchKey) + "\\", "cut"), "before");
}

TEST_F(ReadRegistryStringTest, MissingValuesAndKeysGiveEmptyTextAndCreateNothing) {
    Set("present", REG_SZ, std::string("x\0", 2));
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kScratchKey, "absent"), "");
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kScratchKey, ""), "");  // no default value
    const std::string missing = std::string(kScratchKey) + "\\Missing\\Deeper";
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, missing, ""), "");
    // Reading below a missing key must not create it, so opening the intermediate "Missing" key
    // has to fail.
    HKEY probe;
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kScratchKey) + "\\Missing").c_str(), 0, KEY_READ, &probe),
              ERROR_SUCCESS);
    DWORD values = 0;
    // Only "present" may exist. A count of 1 shows the reads of "absent" and the default value
    // added nothing.
    RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    EXPECT_EQ(values, 1u);
}

// ---- The lookup in the classes-root hive ----

class LookupDefaultBrowserTest : public ::testing::Test {
protected:
    // The help-page fallback looks in the current folder, so each test runs inside its own
    // temporary folder. The previous folder is kept for TearDown.
    void SetUp() override {
        char previous[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, previous);
        previous_ = previous;
        SetCurrentDirectoryA(folder_.Path().c_str());
    }
    void TearDown() override {
        // Undoes every change made to the classes root during the test, before the working folder
        // is put back.
        classes_.Restore();
        SetCurrentDirectoryA(previous_.c_str());
    }
    // No command under any of the three keys.
    void EmptyAllThree() {
        for (const char* key : {kHtmlFile, kHttp, kHttps}) classes_.SetDefault(key, "");
    }

    TempDir folder_;
    ClassesRootChanges classes_;
    std::string previous_;
};

TEST_F(LookupDefaultBrowserTest, FirstCommandFoundInTheOrderHtmlFileHttpHttps) {
    struct Case {
        const char* what;
        void (*arrange)(ClassesRootChanges&);
        const char* expected;
    };
    const Case cases[] = {
        {"all three set", [](ClassesRootChanges&) {}, "html.exe %1"},
        {"HTMLFILE empty", [](ClassesRootChanges& c) { c.SetDefault(kHtmlFile, ""); }, "http.exe"},
        {"HTMLFILE a number", [](ClassesRootChanges& c) { c.SetDefaultBytes(kHtmlFile, REG_DWORD, std::string(4, '\1')); },
         "http.exe"},
        {"HTMLFILE without command key, HTTP empty",
         [](ClassesRootChanges& c) {
             c.DeleteKey(kHtmlFile);
             c.SetDefault(kHttp, "");
         },
         "\"C:\\Program Files\\https.exe\" -url \"%1\""},
        {"HTMLFILE and HTTP without command keys",
         [](ClassesRootChanges& c) {
             c.DeleteKey(kHtmlFile);
             c.DeleteKey(kHttp);
         },
         "\"C:\\Program Files\\https.exe\" -url \"%1\""},
    };
    // Each case starts from all three commands set and is restored afterwards, so one case's
    // deletions cannot leak into the next.
    for (const Case& c : cases) {
        classes_.SetDefault(kHtmlFile, "html.exe %1");
        classes_.SetDefault(kHttp, "http.exe");
        classes_.SetDefault(kHttps, "\"C:\\Program Files\\https.exe\" -url \"%1\"");
        c.arrange(classes_);
        EXPECT_EQ(LookupDefaultBrowser(), c.expected) << c.what;
        classes_.Restore();
    }
}

TEST_F(LookupDefaultBrowserTest, CommandComesBackAsStoredAndNothingIsCreated) {
    classes_.SetDefault(kHtmlFile, "\"%ProgramFiles%\\Web\\web.exe\" -new \"%1\"", REG_EXPAND_SZ);
    EXPECT_EQ(LookupDefaultBrowser(), "\"%ProgramFiles%\\Web\\web.exe\" -new \"%1\"");

    classes_.DeleteKey(kHtmlFile);
    classes_.DeleteKey(kHttp);
    classes_.DeleteKey(kHttps);
    // With all three command keys gone, the lookup reports kFileNotFound. The loop below checks
    // that the failed lookup recreated none of the keys.
    EXPECT_EQ(LookupDefaultBrowser(), qv::settings::kFileNotFound);
    for (const char* key : {kHtmlFile, kHttp, kHttps}) EXPECT_FALSE(ClassesRootKeyExists(key)) << key;
}

TEST_F(LookupDefaultBrowserTest, WithoutCommandsTheProgramOfHelpHtmlInTheCurrentFolder) {
    // A page type of its own whose open command names a program in a folder with blanks.
    const std::string programFolder = folder_.File("web browser");
    CreateDirectoryA(programFolder.c_str(), nullptr);
    const std::string program = programFolder + "\\qvwebbrowser.exe";
    // The program sits in a folder whose name has a blank, so the registered command has to quote
    // it.
    ASSERT_TRUE(CopyFileA(BuildFile(QV_FAKE_WEB_BROWSER).c_str(), program.c_str(), FALSE));
    EmptyAllThree();
    classes_.SetDefault(".html", "QvTest.HelpPage");
    classes_.SetDefault("QvTest.HelpPage\\shell\\open\\command", "\"" + program + "\" \"%1\"");

    // Found only when the file lies in the current folder.
    EXPECT_EQ(LookupDefaultBrowser(), qv::settings::kFileNotFound);
    WriteWholeFile(folder_.File("help.html"), "<html></html>");
    const std::string found = LookupDefaultBrowser();
    // The result is the bare program path, without quotes or the "%1" argument. It is compared
    // case-insensitively because the platform may report the path in different case.
    EXPECT_EQ(_stricmp(found.c_str(), program.c_str()), 0) << found;
    EXPECT_EQ(_stricmp(FindAssociatedProgram("help.html").c_str(), program.c_str()), 0);

    // No association for the file's type.
    WriteWholeFile(folder_.File("notes.qvnone"), "x");
    // A file whose extension has no association, and a file that does not exist, both give
    // kFileNotFound.
    EXPECT_EQ(FindAssociatedProgram("notes.qvnone"), qv::settings::kFileNotFound);
    EXPECT_EQ(FindAssociatedProgram("absent.html"), qv::settings::kFileNotFound);
}

TEST(GetCurrentDirectoryTextTest, FolderAsThePlatformGivesIt) {
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previous);
    TempDir folder;
    const std::string blanks = folder.File("a folder with blanks");
    CreateDirectoryA(blanks.c_str(), nullptr);
    // The text must match the set folder exactly. Blanks are kept without quotes, and a drive root
    // keeps its trailing backslash ("C:\").
    for (const std::string& path : {blanks, std::string("C:\\")}) {
        ASSERT_TRUE(SetCurrentDirectoryA(path.c_str())) << path;
        EXPECT_EQ(GetCurrentDirectoryText(), path);
    }
    // Restores the working folder so later tests are not affected.
    SetCurrentDirectoryA(previous);
}

}  // namespace
}  // namespace qvtest
