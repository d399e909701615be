// The page commands of the File menu: New, Open..., Save and Save As... on the page
// that is showing. The Lock, Tools and Quick Start pages are stored as project files
// of keyed lines, the Messages, Lock Batch File and Notes pages as plain text.
#include "workbench/ui/ProjectFileHandlers.h"

#include "controls/BusyCursor.h"
#include "controls/Interaction.h"
#include "core/AppError.h"
#include "resources/ResourceIds.h"
#include "workbench/model/project/OpenedProjectFile.h"
#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/ProjectWriter.h"
#include "workbench/model/project/win32/FileAccess.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/ProjectFormFields.h"

namespace qv::ui {

namespace {

constexpr const char* kUnknownPageSave = "Unknown Page. Cannot perform Save operation.";
constexpr const char* kUnknownPageNew = "Unknown Page. Cannot perform File New operation.";
constexpr const char* kUnknownPageOpen = "Unknown Page. Cannot perform Open operation.";
constexpr const char* kFileDoesNotExist = "File does not exist.";
constexpr const char* kOpenedPartOfTheFile =
    "The file holds lines this page does not keep; Save asks for a file name.";
constexpr const char* kTextFileChanged =
    "The file has changed since this page read or wrote it; Save asks for a file name.";

constexpr const char* kProjectFilter = "Quorvane Project files (*.qvp)|*.qvp";
constexpr const char* kBatchFilter = "Batch files (*.bat)|*.bat";
constexpr const char* kTextFilter = "Text files (*.txt)|*.txt";

struct PageFile {
    Page page;
    const char* saveAsName;
    const char* openName;
    const char* filter;
};

constexpr PageFile kPageFiles[] = {
    {Page::Lock, "QuorvaneLock.qvp", "QuorvaneLock.qvp", kProjectFilter},
    {Page::Messages, "QuorvaneMessages.qvp", "QuorvaneMessages.qvp", kProjectFilter},
    {Page::LockBatchFile, "TVQVLOCK.BAT", "TVQVLOCK.BAT", kBatchFilter},
    {Page::Tools, "QuorvaneTools.qvp", "QuorvaneTools.qvp", kProjectFilter},
    {Page::QuickStart, "QuorvaneQuickStart.qvp", "QuorvaneQuickStart.qvp", kProjectFilter},
    {Page::Notes, "QuorvaneNotes.txt", "Artificer.txt", kTextFilter},
};

const PageFile* PageFileOf(Page page) {
    for (const PageFile& file : kPageFiles)
        if (file.page == page) return &file;
    return nullptr;
}

// The memo of a page stored as plain text; nullptr for the other pages.
Memo* TextPageMemo(TFormQuorvaneArtificer& form, Page page) {
    switch (page) {
    case Page::Messages: return &form.MemoMessages;
    case Page::LockBatchFile: return &form.MemoLockBatchFile;
    case Page::Notes: return &form.MemoNotes;
    default: return nullptr;
    }
}

// The keyed lines of a field page, as file text; empty for the other pages.
std::string ComposeFieldPage(TFormQuorvaneArtificer& form, Page page) {
    switch (page) {
    case Page::Lock: return ProjectFileText(ComposeLockPageLines(LockPageFromForm(form)));
    case Page::Tools:
        return ProjectFileText(
            ComposeToolsPageLines(form.RadioGroupToolsLanguage.ItemIndex(), form.MemoToolsCode.Text()));
    case Page::QuickStart:
        return ProjectFileText(
            ComposeQuickStartPageLines(form.EditQuickStartCallingProgram.Text(), form.EditQuickStartURL.Text()));
    default: return {};
    }
}

TFormQuorvaneArtificer::TextPageFile& RememberedTextFile(TFormQuorvaneArtificer& form, Page page) {
    return form.rememberedTextFiles[static_cast<std::size_t>(page)];
}

ProjectPage FieldPage(Page page) {
    switch (page) {
    case Page::Tools: return ProjectPage::Tools;
    case Page::QuickStart: return ProjectPage::QuickStart;
    default: return ProjectPage::Lock;
    }
}

// The page's default name and its filter, the only one, selected.
void PresetPageDialog(SharedFileDialog& dialog, const PageFile& file, const char* name) {
    dialog.fileName = name;
    dialog.filter = file.filter;
    dialog.filterIndex = 1;
}

}  // namespace

ProjectFileHandlers::ProjectFileHandlers(TFormQuorvaneArtificer& form) : form_(form) {
    FileSaveAs1Dialog.save = true;
    FileSaveAll1Dialog.save = true;
    form_.AddCommand(IDM_FileNew1, [this] { FileNew1Execute(); });
    form_.AddCommand(IDM_FileOpen1, [this] { FileOpen1Action(); });
    form_.AddCommand(IDM_FileSave1, [this] { FileSaveExecute(); });
    form_.AddCommand(IDM_FileSaveAs1, [this] { FileSaveAs1Action(); });
    form_.AddCommand(IDM_FileNewAll1, [this] { FileNewAll1Execute(); });
    form_.AddCommand(IDM_FileOpenAll1, [this] { FileOpenAll1Action(); });
    form_.AddCommand(IDM_FileSaveProject, [this] { FileSaveProjectExecute(); });
    form_.AddCommand(IDM_FileSaveAll1, [this] { FileSaveAll1Action(); });
}

std::string& ProjectFileHandlers::RememberedFileName(Page page) {
    return form_.rememberedFileNames[static_cast<std::size_t>(page)];
}

void ProjectFileHandlers::ComposeIntoWork(const std::string& text) {
    form_.MemoWork.Clear();
    form_.MemoWork.SetWordWrap(false);
    form_.MemoWork.SetText(text);
}

// --- New ---

void ProjectFileHandlers::FileNew1Execute() {
    BusyCursor busy;
    form_.SetMessageLine("");
    const Page page = form_.ActivePage();
    switch (page) {
    case Page::Lock: ResetLockPage(); break;
    case Page::Messages: form_.MemoMessages.Clear(); break;
    case Page::LockBatchFile: form_.MemoLockBatchFile.Clear(); break;
    case Page::Tools:
        // The language choice keeps its item.
        form_.EditToolsFileName.SetText("");
        form_.EditToolsCRC.SetText("");
        form_.MemoToolsCode.Clear();
        break;
    case Page::QuickStart:
        form_.EditQuickStartCallingProgram.SetText("");
        form_.EditQuickStartURL.SetText("");
        break;
    case Page::Notes: form_.MemoNotes.Clear(); break;
    case Page::None: ShowInformation(kUnknownPageNew); return;
    }
    RememberedFileName(page).clear();
    RememberedTextFile(form_, page) = {};
}

void ProjectFileHandlers::ResetLockPage() {
    form_.EditLockCallingProgram.SetText("");
    form_.EditLockTitle.SetText("");
    form_.EditLockProductName.SetText("");
    form_.EditLockURL.SetText("");
    form_.CheckBoxLockSecure.SetChecked(false);
    form_.EditLockURLHelp.SetText("");
    form_.EditLockEmail.SetText("");
    form_.EditLockContactName.SetText("");
    form_.RadioGroupSplashScreen.SetItemIndex(0);
    form_.RadioGroupImage.SetItemIndex(0);
    form_.RadioGroupSplashShape.SetItemIndex(0);
    form_.EditLockSplashScreenDelay.SetText("4000");
    form_.EditGeneratedLockParameters.SetText("");
    form_.ComboBoxLockFormColor.SetItemIndex(-1);
    form_.ComboBoxLockFontName.SetItemIndex(-1);
    form_.ComboBoxLockFontSize.SetItemIndex(-1);
    form_.RadioGroupLockBevelInner.SetItemIndex(0);
    form_.RadioGroupLockBevelOuter.SetItemIndex(0);
    form_.RadioGroupLockBevelWidth.SetItemIndex(0);
    form_.EditLockPrice.SetText("");
}

// --- Open ---

void ProjectFileHandlers::FileOpen1BeforeExecute() {
    FileOpen1Dialog.initialDir = form_.projectFolder;
    const PageFile* file = PageFileOf(form_.ActivePage());
    if (!file) {
        ShowInformation(kUnknownPageOpen);
        return;
    }
    PresetPageDialog(FileOpen1Dialog, *file, file->openName);
}

void ProjectFileHandlers::FileOpen1Action() {
    const Page page = form_.ActivePage();
    FileOpen1BeforeExecute();
    if (page == Page::None) return;
    if (FileOpen1Dialog.Execute(form_.Handle())) FileOpen1Accept();
}

void ProjectFileHandlers::FileOpen1Accept() {
    const std::string name = FullFileName(FileOpen1Dialog.fileName);
    if (!FileExists(name)) {
        ShowInformation(kFileDoesNotExist);
        return;
    }
    BusyCursor busy;
    const Page page = form_.ActivePage();
    if (page == Page::None) {
        ShowInformation(kUnknownPageOpen);
        return;
    }
    // The whole file is read, and a field page's lines checked, before anything changes.
    std::string text = ReadFileText(name);
    if (Memo* memo = TextPageMemo(form_, page)) {
        // Plain text too is single-byte text: other text would be shown garbled and
        // saved back over the file. A UTF-8 mark is kept aside and written again by
        // the page's saves, so that other programs still read the file as UTF-8.
        SingleByteText(text, name);
        const bool mark = StartsWithUtf8Mark(text);
        memo->SetText(text.substr(mark ? kUtf8Mark.size() : 0));
        form_.SetMessageLine("");  // the page holds the whole file: no word about a part of one stays
        RememberedFileName(page) = name;
        RememberedTextFile(form_, page) = {mark, std::move(text)};
        return;
    }
    const OpenedProjectFile opened = OpenPageFile(FieldPage(page), text, name);
    // A file that the page's save would not write back whole (a whole project, another
    // page's file, lines of other keys) is not taken over: Save asks for a name.
    std::string& remembered = RememberedFileName(page);
    remembered = opened.takenOver ? name : std::string();
    form_.SetMessageLine("");
    ApplyOpenedFile(form_, opened.assignments, remembered);
    if (!opened.takenOver) form_.SetMessageLine(kOpenedPartOfTheFile);
}

// --- Save and Save As ---

void ProjectFileHandlers::FileSaveExecute() {
    FileSaveAs1Dialog.initialDir = form_.projectFolder;
    const Page page = form_.ActivePage();
    if (page == Page::None) {
        ShowInformation(kUnknownPageSave);
        return;
    }
    const std::string remembered = RememberedFileName(page);
    const bool textPage = TextPageMemo(form_, page) != nullptr;
    MayReplace mayReplace;
    if (textPage) {
        // The page's save writes its memo over the whole file: whatever the file has come
        // to hold since the page last read or wrote it (another page's or the project's
        // save, another program) would be lost.
        mayReplace = [&last = RememberedTextFile(form_, page).bytes](std::string_view bytes) {
            return bytes.empty() || bytes == last;
        };
    } else {
        mayReplace = [page](std::string_view text) { return PageSaveKeepsEveryLine(FieldPage(page), text); };
    }
    if (!WritesWithoutDialog(remembered, mayReplace, textPage ? kTextFileChanged : kOpenedPartOfTheFile)) {
        FileSaveAs1Action();
        return;
    }
    FileSaveAs1Dialog.fileName = remembered;
    FileSaveAs1Accept();
}

bool ProjectFileHandlers::WritesWithoutDialog(const std::string& name, const MayReplace& mayReplace,
                                              const char* word) {
    if (name.empty() || !FileExists(name)) return false;
    std::string text;
    try {
        text = ReadFileText(name);
    } catch (const AppError&) {
        // Held by another program: the save cannot replace it either, and says so.
        throw AppError(FormatMessage1(kCannotCreateFile, name));
    }
    if (mayReplace(text)) return true;
    form_.SetMessageLine(word);
    return false;
}

void ProjectFileHandlers::FileSaveAs1BeforeExecute() {
    FileSaveAs1Dialog.initialDir = form_.projectFolder;
    const PageFile* file = PageFileOf(form_.ActivePage());
    if (!file) {
        ShowInformation(kUnknownPageSave);
        return;
    }
    PresetPageDialog(FileSaveAs1Dialog, *file, file->saveAsName);
}

void ProjectFileHandlers::FileSaveAs1Action() {
    const Page page = form_.ActivePage();
    FileSaveAs1BeforeExecute();
    if (page == Page::None) return;
    if (FileSaveAs1Dialog.Execute(form_.Handle())) FileSaveAs1Accept();
}

void ProjectFileHandlers::FileSaveAs1Accept() {
    BusyCursor busy;
    const Page page = form_.ActivePage();
    if (page == Page::None) {
        ShowInformation(kUnknownPageSave);
        return;
    }
    // For printing the page is only composed into MemoWork: the field pages as their
    // keyed lines, the text pages as their memo's text. Nothing is written.
    const Memo* memo = TextPageMemo(form_, page);
    std::string text = memo ? memo->Text() : ComposeFieldPage(form_, page);
    if (form_.printFlag) {
        ComposeIntoWork(text);
        return;
    }
    if (memo) text.insert(0, form_.TextPageMark(page));
    const std::string name = FullFileName(FileSaveAs1Dialog.fileName);
    WriteFileAtomically(name, text);
    RememberedFileName(page) = name;
    if (memo) RememberedTextFile(form_, page).bytes = std::move(text);
}

}  // namespace qv::ui
