// Closing after a start-up that ended early in an error: a folder that start-up never
// read is left as the user stored it, unless the user changed it since; the window state
// is written at every close, and a browser choice start-up could not read is replaced,
// so that the next start is clean.
#include "support/MainWindowFixture.h"

#include <functional>

#include "resources/ResourceIds.h"
#include "settings/FormOptionsDirectoryDialog.h"

namespace qvtest {
namespace {

namespace module = qv::settings::FormOptionsDirectoryDialog;

struct StoredFolder {
    const char* name;
    const char* value;
};

const StoredFolder kStoredFolders[] = {
    {"PathApp", "%systemroot%\\App"},
    {"InitialDir", "G:\\Initial"},
    {"CurrentDir", "%systemroot%\\Current"},
    {"PathProject", "G:\\Projects"},
};

class CreationErrorCloseTest : public MainWindowTest {
protected:
    void StoreFoldersAndPlacement() {
        for (const StoredFolder& folder : kStoredFolders) WriteSetting("Path", folder.name, folder.value);
        WriteSetting("Options\\Windows", "WindowState", "Normal");
        WriteSetting("Options\\Windows", "Top", "100");
    }

    // Starts with the creation error that `breakSetting` causes and answers its box.
    void StartIntoError(const std::function<void()>& breakSetting, const std::string& message) {
        breakSetting();
        Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
        Start();
        ASSERT_EQ(Boxes().Boxes().size(), 1u);
        EXPECT_EQ(Boxes().Boxes()[0].text, message);
    }
};

TEST_F(CreationErrorCloseTest, FoldersThatStartUpNeverReadKeepWhatTheUserStoredAndTheWindowStateIsWritten) {
    struct Case {
        const char* name;
        std::function<void()> breakSetting;
        std::string message;
        const char* unreadable;  // a folder that is itself the broken value
    };
    const Case cases[] = {
        {"browser", [] { WriteDwordSetting("Options", "WebBrowser", 1); }, "Invalid data type for 'WebBrowser'",
         nullptr},
        {"start-up page", [] { WriteSetting("Options", "Quick Start", "yes"); },
         "'yes' is not a valid boolean value.", nullptr},
        // The first folder is read, the second fails: none of them went through the
        // first-run rule and the drive placeholder.
        {"second folder", [] { WriteDwordSetting("Path", "InitialDir", 7); }, "Invalid data type for 'InitialDir'",
         "InitialDir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteSettings();
        Boxes().Clear();
        StoreFoldersAndPlacement();
        StartIntoError(c.breakSetting, c.message);
        EXPECT_TRUE(IsZoomed(Form().Handle()));
        CloseWindow();
        for (const StoredFolder& folder : kStoredFolders) {
            if (c.unreadable && std::string(folder.name) == c.unreadable) continue;
            EXPECT_EQ(ReadSetting("Path", folder.name), folder.value) << folder.name;
        }
        // The window closed maximised: its state is written, its placement kept.
        EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Maximized");
        EXPECT_EQ(ReadSetting("Options\\Windows", "Top"), "100");
        form_.reset();
    }
}

// A window state or a browser choice that cannot be read ends start-up before the command
// line's project opens. The close replaces it with the value in use, so the next start
// shows no box and opens the project.
TEST_F(CreationErrorCloseTest, AnUnreadableWindowStateOrBrowserChoiceIsReplacedAtCloseAndTheNextStartIsClean) {
    const std::string project = Folder() + "\\project.qvp";
    WriteWholeFile(project, "L05app.exe\r\nL06A Title\r\n");
    struct Case {
        const char* name;
        std::function<void()> breakSetting;
        std::string message;
        const char* key;
        const char* value;
        const char* replacedBy;
    };
    const Case cases[] = {
        {"of another type", [] { WriteDwordSetting("Options\\Windows", "WindowState", 2); },
         "Invalid data type for 'WindowState'", "Options\\Windows", "WindowState", "Maximized"},
        {"binary", [] {
             HKEY key;
             const std::string path = std::string(kSettingsKey) + "\\Options\\Windows";
             ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                       nullptr), ERROR_SUCCESS);
             const BYTE bytes[] = {'N', 'o', 'r'};
             RegSetValueExA(key, "WindowState", 0, REG_BINARY, bytes, sizeof bytes);
             RegCloseKey(key);
         }, "Invalid data type for 'WindowState'", "Options\\Windows", "WindowState", "Maximized"},
        {"browser choice of another type", [] { WriteDwordSetting("Options", "WebBrowser", 0); },
         "Invalid data type for 'WebBrowser'", "Options", "WebBrowser", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteSettings();
        Boxes().Clear();
        WriteSetting("Options", "Quick Start", "0");
        c.breakSetting();
        Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
        Start({project});
        ASSERT_EQ(Boxes().Boxes().size(), 1u);
        EXPECT_EQ(Boxes().Boxes()[0].text, c.message);
        EXPECT_TRUE(IsZoomed(Form().Handle()));
        EXPECT_EQ(Form().EditLockCallingProgram.Text(), "");  // start-up ended before the project
        CloseWindow();
        EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Maximized");
        EXPECT_EQ(ReadSetting(c.key, c.value), c.replacedBy);
        form_.reset();

        Boxes().Clear();
        Start({project});
        EXPECT_TRUE(Boxes().Boxes().empty());
        EXPECT_TRUE(IsZoomed(Form().Handle()));
        EXPECT_EQ(Form().EditLockCallingProgram.Text(), "app.exe");
        EXPECT_EQ(Form().EditLockTitle.Text(), "A Title");
        EXPECT_EQ(Form().projectName, project);
        EXPECT_EQ(Form().StatusBar1.SimpleText(), "Ready");
        CloseWindow();
        form_.reset();
    }
}

TEST_F(CreationErrorCloseTest, WhatTheUserChangedAfterTheErrorIsStoredAtClose) {
    StoreFoldersAndPlacement();
    WriteSetting("Options\\Windows", "Left", "50");
    StartIntoError([] { WriteDwordSetting("Options", "WebBrowser", 1); }, "Invalid data type for 'WebBrowser'");

    // The Settings dialog (which reports the broken value once more as it opens) gives
    // the main window a new project folder; Cancel stores nothing of the dialog's own.
    ExpectDialogsOfThisThread(true);
    Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
    Form().RunCommand(IDM_ActionSettings);
    PumpMessages();
    EXPECT_EQ(Boxes().Boxes().size(), 2u);
    ASSERT_NE(module::FormOptionsDirectory, nullptr);
    module::FormOptionsDirectory->EditPathProject.SetText("E:\\New\\");
    module::FormOptionsDirectory->ButtonCancel.Click();
    PumpMessages();
    ExpectDialogsOfThisThread(false);
    EXPECT_EQ(Form().projectFolder, "E:\\New\\");

    // The user restores the maximised window.
    ShowWindow(Form().Handle(), SW_RESTORE);
    PumpMessages();
    CloseWindow();
    EXPECT_EQ(ReadSetting("Path", "PathProject"), "%systemroot%\\New\\");
    for (const StoredFolder& folder : kStoredFolders) {
        if (std::string(folder.name) == "PathProject") continue;
        EXPECT_EQ(ReadSetting("Path", folder.name), folder.value) << folder.name;
    }
    EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Normal");
    EXPECT_NE(ReadSetting("Options\\Windows", "Left"), "50");
}

}  // namespace
}  // namespace qvtest
