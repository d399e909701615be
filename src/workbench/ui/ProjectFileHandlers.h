#pragma once
// Page files and whole-project files: the File menu's page and project commands.
//
// Every save replaces its file as a whole (written beside it, then moved over it), so
// a save that fails leaves the previous file as it was. Every open reads and checks
// the whole file before it changes anything, so a file that cannot be read, is not
// single-byte text or holds a choice that does not convert leaves the pages, the
// project name and the remembered file names as they were. A step that fails while
// the values are applied (an image copy) is reported and the rest is still applied,
// so no later save writes back less than the file held. For the same reason an open
// takes over the file's name only when the save that reuses it writes back every line
// the file held (OpenedProjectFile.h); otherwise it applies what it read, the message
// line says why, and the next save asks for a name. A file with no project line at all
// is refused. The rule holds at the save too: a save that reuses a name without a dialog
// first reads the file as it is now, and when the file has come to hold lines the save
// would drop, it asks for a name instead and the message line says why. A text page's
// save writes its memo over the whole file, so it writes without a dialog only while the
// file holds what the page last read from it or wrote to it (or nothing at all).
//
// Every name that a later save reuses (a page's remembered file name, the project name)
// is made full against the current folder when it is taken, from a dialog, an Open or the
// command line: the current folder moves (Test Lock, Simulate, the file dialogs), and the
// name must go on meaning the file that was named.
//
// Files are composed and parsed in memory. The hidden work memo MemoWork is filled
// only where its text is used: when the page is composed for printing. Filling an
// edit control costs far more than the file itself (its text layout, line by line).
#include <functional>
#include <string>
#include <string_view>

#include "workbench/ui/SharedFileDialog.h"

namespace qv::ui {

class TFormQuorvaneArtificer;
enum class Page;

class ProjectFileHandlers {
public:
    explicit ProjectFileHandlers(TFormQuorvaneArtificer& form);

    // Page commands: they act on the page that is showing.
    void FileNew1Execute();
    void FileOpen1BeforeExecute();
    void FileOpen1Accept();  // the file named by FileOpen1Dialog
    void FileSaveExecute();
    void FileSaveAs1BeforeExecute();
    // Writes the page to FileSaveAs1Dialog's file name; with the window's print flag
    // set it only composes the page into MemoWork.
    void FileSaveAs1Accept();

    // Project commands.
    void FileNewAll1Execute();
    void FileOpenAll1BeforeExecute();
    // Opens the file named by the window's openProjectFileName. False when no such file
    // exists (the message line says so); a file that is refused raises AppError.
    bool FileOpenAll1Accept();
    // True when the project was written; false when the dialog it showed was cancelled.
    bool FileSaveProjectExecute();
    void FileSaveAll1BeforeExecute();
    void FileSaveAll1Accept();  // the file named by FileSaveAll1Dialog

    // The actions as the menu runs them: preset, dialog, accept on acceptance.
    void FileOpen1Action();
    void FileSaveAs1Action();
    void FileOpenAll1Action();
    bool FileSaveAll1Action();  // true when the dialog was accepted and the project written

    // Each file action has a dialog of its own. The Open Project dialog's file name is
    // the window's openProjectFileName, which the command line sets too.
    SharedFileDialog FileOpen1Dialog, FileSaveAs1Dialog, FileOpenAll1Dialog, FileSaveAll1Dialog;

private:
    // Whether a save may replace the file, its bytes as they now are, losing nothing.
    using MayReplace = std::function<bool(std::string_view fileBytes)>;
    // The one test of every save that reuses a name without a dialog: true when a file
    // of that name exists and `mayReplace` holds for it as it is now. When it does not,
    // the message line shows `word`.
    bool WritesWithoutDialog(const std::string& name, const MayReplace& mayReplace, const char* word);
    std::string& RememberedFileName(Page page);
    void ResetLockPage();
    void ComposeIntoWork(const std::string& text);

    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
