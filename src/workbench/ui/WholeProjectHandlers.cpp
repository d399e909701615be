// The project commands of the File menu: New Project, Open Project, Save Project and
// Save Project As. A whole-project file holds the Lock, Tools and Quick Start fields
// and the message log, lock batch file, sample code and notes as memo blocks.
#include "controls/BusyCursor.h"
#include "workbench/model/project/OpenedProjectFile.h"
#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/ProjectWriter.h"
#include "workbench/model/project/win32/FileAccess.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/ProjectFileHandlers.h"
#include "workbench/ui/ProjectFormFields.h"

namespace qv::ui {

namespace {

constexpr const char* kProjectFileName = "Artificer.qvp";
constexpr const char* kProjectFilter = "Artificer files (*.qvp)|*.qvp";
constexpr const char* kOpenedPartOfTheProject =
    "The file holds lines a project does not keep; Save Project asks for a file name.";

void PresetProjectDialog(SharedFileDialog& dialog, const std::string& projectFolder) {
    dialog.initialDir = projectFolder;
    dialog.fileName = kProjectFileName;
    dialog.filter = kProjectFilter;
    dialog.filterIndex = 1;
}

void ClearWithoutWordWrap(Memo& memo) {
    memo.Clear();
    memo.SetWordWrap(false);
}

}  // namespace

// --- New Project ---

void ProjectFileHandlers::FileNewAll1Execute() {
    BusyCursor busy;
    form_.SetMessageLine("");
    ResetLockPage();
    form_.MemoMessages.Clear();
    form_.MemoLockBatchFile.Clear();
    form_.MemoNotes.Clear();
    form_.EditToolsFileName.SetText("");
    form_.EditToolsCRC.SetText("");
    form_.MemoToolsCode.Clear();
    form_.EditQuickStartCallingProgram.SetText("");
    form_.EditQuickStartURL.SetText("");
    for (std::string& name : form_.rememberedFileNames) name.clear();
    form_.rememberedTextFiles.fill({});
    form_.projectName.clear();
}

// --- Open Project ---

void ProjectFileHandlers::FileOpenAll1BeforeExecute() {
    PresetProjectDialog(FileOpenAll1Dialog, form_.projectFolder);
    form_.openProjectFileName = FileOpenAll1Dialog.fileName;
}

void ProjectFileHandlers::FileOpenAll1Action() {
    FileOpenAll1BeforeExecute();
    FileOpenAll1Dialog.fileName = form_.openProjectFileName;
    if (!FileOpenAll1Dialog.Execute(form_.Handle())) return;
    form_.openProjectFileName = FileOpenAll1Dialog.fileName;
    FileOpenAll1Accept();
}

bool ProjectFileHandlers::FileOpenAll1Accept() {
    BusyCursor busy;
    const std::string name = FullFileName(form_.openProjectFileName);
    if (!FileExists(name)) {
        form_.SetMessageLine("File does not exist.");
        return false;
    }
    // Read and check the whole file first: a file that cannot be read, is not single-byte
    // text, holds no project line or holds a choice that does not convert ends the open
    // here with the current project untouched.
    const std::string text = ReadFileText(name);
    // A file that Save Project would not write back whole (its sample code excepted) is
    // not taken over: Save Project asks for a name.
    const OpenedProjectFile opened = OpenWholeProjectFile(text, name);

    FileNewAll1Execute();
    if (opened.takenOver) form_.projectName = name;
    ClearWithoutWordWrap(form_.MemoMessages);
    form_.MemoLockBatchFile.Clear();
    form_.MemoLockBatchFile.SetOwnFont(CourierFont(form_.MemoLockBatchFile.CurrentFont()));
    form_.MemoLockBatchFile.SetWordWrap(false);
    ClearWithoutWordWrap(form_.MemoNotes);
    ApplyOpenedFile(form_, opened.assignments, form_.projectName);
    if (!opened.takenOver) form_.SetMessageLine(kOpenedPartOfTheProject);
    return true;
}

// --- Save Project and Save Project As ---

bool ProjectFileHandlers::FileSaveProjectExecute() {
    BusyCursor busy;
    if (!WritesWithoutDialog(form_.projectName, ProjectSaveKeepsEveryLine, kOpenedPartOfTheProject))
        return FileSaveAll1Action();
    FileSaveAll1Dialog.fileName = form_.projectName;
    FileSaveAll1Accept();
    return true;
}

void ProjectFileHandlers::FileSaveAll1BeforeExecute() { PresetProjectDialog(FileSaveAll1Dialog, form_.projectFolder); }

bool ProjectFileHandlers::FileSaveAll1Action() {
    FileSaveAll1BeforeExecute();
    if (!FileSaveAll1Dialog.Execute(form_.Handle())) return false;
    FileSaveAll1Accept();
    return true;
}

void ProjectFileHandlers::FileSaveAll1Accept() {
    BusyCursor busy;
    const std::string text = ProjectFileText(ComposeWholeProjectLines(WholeProjectFromForm(form_)));
    const std::string name = FullFileName(FileSaveAll1Dialog.fileName);
    WriteFileAtomically(name, text);
    form_.projectName = name;
}

}  // namespace qv::ui
