#pragma once
// Helpers of the page file and whole-project file tests: the window started on the
// Lock page (it stays there after boxes), the File menu's commands, and fields filled
// with values that a lost or crossed field would show.
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
#include "workbench/ui/ProjectFileHandlers.h"

namespace qvtest {

// What the message line says when a save will ask for a name instead of reusing one.
inline constexpr const char* kPageKeepsNotEveryLine =
    "The file holds lines this page does not keep; Save asks for a file name.";
inline constexpr const char* kProjectKeepsNotEveryLine =
    "The file holds lines a project does not keep; Save Project asks for a file name.";
inline constexpr const char* kTextFileChanged =
    "The file has changed since this page read or wrote it; Save asks for a file name.";

class ProjectFilesTest : public MainWindowTest {
protected:
    // Starts without the start-up page, so that the Lock page comes back after every box.
    void StartOnLockPage(std::vector<std::string> arguments = {});
    // Runs a File menu command as the menu does (errors end in the default error box).
    void Run(int commandId);
    void ShowPage(qv::ui::Page page) { Form().ShowPage(page); }
    // A click on a button of the window, as its parent hears of it.
    void Click(qv::ui::Control& button);

    // Fills every Lock page field with a value of its own.
    void FillLockPage();
    // Fills every page that a whole project holds.
    void FillProject();
    // Every field that the project files hold, as "name=value" lines.
    std::vector<std::string> LockFields();
    std::vector<std::string> ToolsAndQuickStartFields();
    // What a project holds, and the names the window keeps for its files: what a failed
    // open must not change.
    std::vector<std::string> Everything();

    // The boxes shown so far, as "caption|text".
    std::vector<std::string> BoxTexts();
};

// The lines of a text split at CR LF (a final CR LF starts no further line).
std::vector<std::string> SplitCrLf(const std::string& text);
std::string JoinCrLf(const std::vector<std::string>& lines);

// Holds a file open without sharing, as another program could.
class LockedFile {
public:
    explicit LockedFile(const std::string& path);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

private:
    HANDLE handle_;
};

}  // namespace qvtest
