// Every save of the window replaces its target as a whole: under the longest paths that
// the platform lets the program create, and never by writing into the target itself.
#include "ProjectFilesFixture.h"

#include <algorithm>
#include <functional>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::Page;

// Which file a name stands for: a save that writes into the target keeps it, a save
// that replaces the target gives a new one.
std::string FileIdentity(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    BY_HANDLE_FILE_INFORMATION info{};
    EXPECT_TRUE(GetFileInformationByHandle(file, &info));
    CloseHandle(file);
    return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(info.nFileIndexHigh) + ":" +
           std::to_string(info.nFileIndexLow);
}

// A folder below `parent` whose path is `length` characters long (longer than the ANSI
// folder functions take, so it is made through the wide one).
std::string LongFolder(const std::string& parent, std::size_t length) {
    std::string folder = parent + "\\";
    folder += std::string(length - folder.size(), 'd');
    const std::wstring wide(folder.begin(), folder.end());
    EXPECT_TRUE(CreateDirectoryW(wide.c_str(), nullptr)) << GetLastError();
    return folder;
}

class SaveRoadsTest : public ProjectFilesTest {};

TEST_F(SaveRoadsTest, EverySaveReplacesItsTargetUnderTheLongestPaths) {
    StartOnLockPage();
    auto& f = Form();
    FillLockPage();
    // A project under a path of 258 characters, as the issue found it.
    const std::string folder = LongFolder(Folder(), 252);
    const std::string project = folder + "\\p.qvp";
    ASSERT_EQ(project.size(), 258u);
    WriteWholeFile(project, "L05opened.exe\r\nNT1opened note\r\n");
    Boxes().AcceptFileDialog(project);
    PressKey(VK_F11, true);
    ASSERT_EQ(f.EditLockCallingProgram.Text(), "opened.exe");
    f.EditLockTitle.SetText("saved");
    f.MemoMessages.SetText("log");

    struct Road {
        const char* what;
        std::string target;
        std::function<void()> save;
        const char* written;  // a line the saved file holds
    };
    const auto byDialog = [&](const std::string& target, Page page, const std::function<void()>& run) {
        return [&, target, page, run] {
            if (page != Page::None) ShowPage(page);
            Boxes().AcceptFileDialog(target);
            run();
        };
    };
    const Road roads[] = {
        {"Save Project", project, [&] { PressKey('P', true); }, "L06saved"},
        {"Save Project As, 259 characters", folder + "\\pa.qvp",
         byDialog(folder + "\\pa.qvp", Page::None, [&] { Run(IDM_FileSaveAll1); }), "NT1opened note"},
        {"Save As on the Lock page, one-letter name", folder + "\\l",
         byDialog(folder + "\\l", Page::Lock, [&] { Run(IDM_FileSaveAs1); }), "L06saved"},
        {"Save on the Lock page", folder + "\\l", [&] { ShowPage(Page::Lock); PressKey('S', true); }, "L06saved"},
        {"Save As on the Notes page", folder + "\\n.txt",
         byDialog(folder + "\\n.txt", Page::Notes, [&] { Run(IDM_FileSaveAs1); }), "opened note"},
        {"the Messages page's Save button", folder + "\\m.txt",
         byDialog(folder + "\\m.txt", Page::Messages, [&] { Click(f.ButtonMessagesSave); }), "log"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        const bool existed = GetFileAttributesA(road.target.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!existed) WriteWholeFile(road.target, "previous content");
        const std::string before = FileIdentity(road.target);
        road.save();
        EXPECT_TRUE(Boxes().Boxes().empty()) << (Boxes().Boxes().empty() ? "" : Boxes().Boxes()[0].text);
        Boxes().Clear();
        const std::string saved = ReadWholeFile(road.target);
        EXPECT_NE(saved.find(std::string(road.written) + "\r\n"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("previous content"), std::string::npos);
        EXPECT_NE(FileIdentity(road.target), before) << "the save wrote into its target";
    }
    // Nothing but the targets is left in the folder.
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"l", "m.txt", "n.txt", "p.qvp", "pa.qvp"}));
}

// The current folder on another file system than the targets (Wine's Z: is the root of
// the Unix file system, and /dev/shm a file system of its own): a temporary file made
// there could not be moved over its target, or would stay behind.
TEST_F(SaveRoadsTest, ASaveMakesItsTemporaryFileInTheTargetsFolderNotTheCurrentOne) {
    const std::string current = "Z:\\dev\\shm\\qvtest-" + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(current.c_str(), nullptr)) << GetLastError();
    StartOnLockPage();
    auto& f = Form();
    FillLockPage();
    f.MemoNotes.SetText("note");
    ASSERT_TRUE(SetCurrentDirectoryA(current.c_str()));
    const std::string folder = Folder() + "\\saved";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));

    struct Road {
        const char* what;
        Page page;
        int command;
        const char* name;
        const char* written;
    };
    const Road roads[] = {
        {"Save Project As", Page::None, IDM_FileSaveAll1, "all.qvp", "NT1note"},
        {"Save As on the Lock page", Page::Lock, IDM_FileSaveAs1, "lock.qvp", "L05"},
        {"Save As on the Notes page", Page::Notes, IDM_FileSaveAs1, "notes.txt", "note"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        if (road.page != Page::None) ShowPage(road.page);
        Boxes().AcceptFileDialog(folder + "\\" + road.name);
        Run(road.command);
        EXPECT_TRUE(Boxes().Boxes().empty()) << (Boxes().Boxes().empty() ? "" : Boxes().Boxes()[0].text);
        Boxes().Clear();
        EXPECT_NE(ReadWholeFile(folder + "\\" + road.name).find(road.written), std::string::npos);
        EXPECT_EQ(FilesIn(current), std::vector<std::string>{}) << "a file was left in the current folder";
    }
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"all.qvp", "lock.qvp", "notes.txt"}));

    ASSERT_TRUE(SetCurrentDirectoryA(Folder().c_str()));
    for (const std::string& stray : FilesIn(current)) DeleteFileA((current + "\\" + stray).c_str());
    EXPECT_TRUE(RemoveDirectoryA(current.c_str()));
}

}  // namespace
}  // namespace qvtest
