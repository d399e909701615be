// A save writes to the file that was named, wherever the current folder has gone since:
// a project or page file named relative to the current folder (on the command line or
// in a dialog) is saved back to that same file after Test Lock has moved the current
// folder to the initial folder, and a file of the same relative name there is untouched.
#include "ProjectFilesFixture.h"

#include <functional>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::Page;

class SavedNamesTest : public ProjectFilesTest {};

TEST_F(SavedNamesTest, ASaveAfterTestLockWritesTheFileThatWasNamedNotOneBelowTheInitialFolder) {
    // The same relative name below the folder the program starts in and below the initial folder.
    const std::string work = Folder() + "\\work", initial = Folder() + "\\initial";
    for (const std::string& folder : {work, work + "\\sub", initial, initial + "\\sub"})
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
    const std::string relative = "sub\\p.qvp";
    const std::string opened = work + "\\" + relative, other = initial + "\\" + relative;
    // Test Lock cannot start this command line: it says so in a box, after it moved the folder.
    const std::string project = "L05app.exe\r\nL22QVNOSUCHPROGRAM.EXE /Aapp.exe \r\nNT1opened note\r\n";
    const std::string lockPage = "L05app.exe\r\nL22QVNOSUCHPROGRAM.EXE /Aapp.exe \r\n";
    const std::string otherProject = "L05another project.exe\r\nNT1another project's note\r\n";

    struct Road {
        const char* what;
        bool onCommandLine;              // else opened or saved through a dialog given the relative name
        const std::string& content;      // of the file opened or replaced
        std::function<void()> takeName;  // after start-up, in the work folder
        std::function<void()> save;
        const char* written;             // a line the saved file holds
    };
    const Road roads[] = {
        {"command line, Save Project", true, project, [] {}, [&] { PressKey('P', true); }, "NT1opened note"},
        {"command line, Yes at closing", true, project, [] {},
         [&] {
             Boxes().AnswerBox(BoxAnswer::Yes);
             CloseWindow();
         },
         "NT1opened note"},
        {"Open Project's dialog, Save Project", false, project,
         [&] {
             Boxes().AcceptFileDialog(relative);
             PressKey(VK_F11, true);
         },
         [&] { PressKey('P', true); }, "NT1opened note"},
        {"Save Project As's dialog, Save Project", false, project,
         [&] {
             Boxes().AcceptFileDialog(relative);
             Run(IDM_FileSaveAll1);
         },
         [&] { PressKey('P', true); }, "L06saved title"},
        {"the Lock page's Open, Save", false, lockPage,
         [&] {
             ShowPage(Page::Lock);
             Boxes().AcceptFileDialog(relative);
             PressKey('O', true);
         },
         [&] {
             ShowPage(Page::Lock);
             PressKey('S', true);
         },
         "L06saved title"},
        {"the Notes page's Save As, Save", false, project,
         [&] {
             ShowPage(Page::Notes);
             Boxes().AcceptFileDialog(relative);
             Run(IDM_FileSaveAs1);
         },
         [&] {
             ShowPage(Page::Notes);
             PressKey('S', true);
         },
         "opened note"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        WriteWholeFile(opened, road.content);
        WriteWholeFile(other, otherProject);
        DeleteSettings();
        Boxes().Clear();
        ASSERT_TRUE(SetCurrentDirectoryA(work.c_str()));
        if (road.onCommandLine) {
            StartOnLockPage({relative});
        } else {
            StartOnLockPage();
            Form().MemoNotes.SetText("opened note\r\n");
        }
        road.takeName();
        ASSERT_EQ(Boxes().Boxes().size(), 0u) << Boxes().Boxes()[0].text;
        auto& f = Form();
        f.EditLockTitle.SetText("saved title");
        f.EditGeneratedLockParameters.SetText("QVNOSUCHPROGRAM.EXE /Aapp.exe ");

        f.initialFolder = initial;
        ShowPage(Page::Tools);
        Boxes().AnswerBox(BoxAnswer::Ok);  // the program cannot be started
        Click(f.ButtonToolsTestLock);
        ASSERT_EQ(Boxes().Boxes().size(), 1u);
        char current[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, current);
        ASSERT_EQ(std::string(current), initial);

        road.save();
        EXPECT_EQ(ReadWholeFile(other), otherProject) << "another project's file was replaced";
        const std::string saved = ReadWholeFile(opened);
        EXPECT_NE(saved, road.content) << "the opened file did not get the save";
        EXPECT_NE(saved.find(std::string(road.written) + "\r\n"), std::string::npos) << saved;
        EXPECT_EQ(Boxes().FileDialogs().size(), road.onCommandLine ? 0u : 1u) << "the save asked for a name";
    }
}

}  // namespace
}  // namespace qvtest
