// Bringing up pages (View menu, tabs) and the Clear and Save buttons of the text pages.
#include <windows.h>

#include "core/Text.h"
#include "resources/ResourceIds.h"
#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/win32/FileAccess.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

namespace {

// Ties a page to its View menu command id.
struct PageInfo {
    Page page;
    int viewItem;
};

// The index in this table is the tab index of PageControl1: ActivePage reads it one way and
// ShowPage the other, so the order must match the tabs.
constexpr PageInfo kPages[] = {
    {Page::Lock, IDM_ActionPageLock},         {Page::Messages, IDM_ActionMessages},
    {Page::LockBatchFile, IDM_ActionLockBatchFile}, {Page::Tools, IDM_ActionTools},
    {Page::QuickStart, IDM_ActionQuickStart}, {Page::Notes, IDM_ActionPageNotes},
};

}  // namespace

Page TFormQuorvaneArtificer::ActivePage() const {
    int index = PageControl1.ActivePageIndex();
    // An index outside the table, such as -1 when no tab is active, gives Page::None.
    if (index < 0 || index >= static_cast<int>(std::size(kPages))) return Page::None;
    return kPages[index].page;
}

// Page::None matches no entry and leaves the tab unchanged.
void TFormQuorvaneArtificer::ShowPage(Page page) {
    for (std::size_t i = 0; i < std::size(kPages); ++i)
        if (kPages[i].page == page) PageControl1.SetActivePageIndex(static_cast<int>(i));
}

// Checks only the given page's menu item and unchecks every other; Page::None leaves them all
// unchecked.
void TFormQuorvaneArtificer::CheckViewItem(Page page) {
    for (const PageInfo& info : kPages)
        CheckMenuItem(menu_, static_cast<UINT>(info.viewItem),
                      MF_BYCOMMAND | (info.page == page ? MF_CHECKED : MF_UNCHECKED));
}

// The control that receives the focus when a page is brought up from the menu; nullptr for
// Page::None.
Control* TFormQuorvaneArtificer::FocusTargetOf(Page page) {
    switch (page) {
    case Page::Lock: return &EditLockCallingProgram;
    case Page::Messages: return &MemoMessages;
    case Page::LockBatchFile: return &MemoLockBatchFile;
    case Page::Tools: return &ButtonToolsTestLock;
    case Page::QuickStart: return &EditQuickStartCallingProgram;
    case Page::Notes: return &MemoNotes;
    case Page::None: break;
    }
    return nullptr;
}

// Marks the menu item first and then switches the tab; the menu is corrected if the switch is
// undone.
void TFormQuorvaneArtificer::RunPageAction(Page page) {
    CheckViewItem(page);
    if (page == Page::QuickStart) ApplyQuickStartFontSize();
    ShowPage(page);
    // Moving the focus to the page control takes it from the field that had it, so that field's
    // exit check runs now.
    if (ActivePage() == page) SetActiveControl(PageControl1);
    if (ActivePage() != page) {
        // Leaving the field was refused: its check brought its page back with the focus in it.
        CheckViewItem(ActivePage());
        return;
    }
    // Reached only when the page stayed up, so the focus goes to the page's first control.
    if (Control* target = FocusTargetOf(page)) SetActiveControl(*target);
}

void TFormQuorvaneArtificer::ActionPageLockExecute() { RunPageAction(Page::Lock); }
void TFormQuorvaneArtificer::ActionMessagesExecute() { RunPageAction(Page::Messages); }
void TFormQuorvaneArtificer::ActionLockBatchFileExecute() { RunPageAction(Page::LockBatchFile); }
void TFormQuorvaneArtificer::ActionToolsExecute() { RunPageAction(Page::Tools); }
void TFormQuorvaneArtificer::ActionQuickStartExecute() { RunPageAction(Page::QuickStart); }
void TFormQuorvaneArtificer::ActionNotesExecute() { RunPageAction(Page::Notes); }

// Runs when the user changes tab, so the menu check follows the tab; only an unknown tab index
// gives a message.
void TFormQuorvaneArtificer::PageControl1Change() {
    Page page = ActivePage();
    CheckViewItem(page);
    if (page == Page::QuickStart) ApplyQuickStartFontSize();
    if (page == Page::None) SetMessageLine("Unknown Page. Cannot move to the specified page.");
}

// The status text shows only while the memo is cleared, and the line is blank again afterwards.
void TFormQuorvaneArtificer::ClearMemoPage(Memo& memo, const char* statusText) {
    SetStatus(statusText);
    memo.Clear();
    SetStatus("");
}

// rememberedTextFiles is indexed by the Page value; the result is kUtf8Mark, or an empty string if
// the page's file had no mark.
std::string TFormQuorvaneArtificer::TextPageMark(Page page) const {
    // A page opened from a UTF-8 file with a mark keeps it, so that other programs still
    // read its text as UTF-8.
    return std::string(rememberedTextFiles[static_cast<std::size_t>(page)].utf8Mark ? kUtf8Mark : "");
}

void TFormQuorvaneArtificer::SaveMemoPage(Page page, Memo& memo, const char* statusText, const char* proposedName) {
    SetStatus(statusText);
    SaveDialog1.initialDir = currentFolder;
    SaveDialog1.fileName = proposedName;
    if (SaveDialog1.Execute(frame_)) {
        const std::string& chosen = SaveDialog1.fileName;
        // Keeps the folder with its trailing backslash: "C:\Q\log.txt" gives "C:\Q\". A name
        // without a backslash gives npos + 1, which is 0, and so an empty folder.
        currentFolder = chosen.substr(0, chosen.find_last_of('\\') + 1);
        std::string bytes = TextPageMark(page);
        // Every line, the last one included, ends with CR LF, and the page's UTF-8 mark, if any,
        // comes first.
        for (const std::string& line : SplitLines(memo.Text())) {
            bytes += line;
            bytes += "\r\n";
        }
        // Nothing is written when the dialog is cancelled; the status line is cleared either way.
        WriteFileAtomically(chosen, bytes);
    }
    SetStatus("");
}

void TFormQuorvaneArtificer::ButtonMessagesClearClick() { ClearMemoPage(MemoMessages, "Clearing memo"); }
void TFormQuorvaneArtificer::ButtonLockBatchFileClearClick() {
    ClearMemoPage(MemoLockBatchFile, "Clearing Lock batch file");
}
void TFormQuorvaneArtificer::ButtonNotesClearClick() { ClearMemoPage(MemoNotes, "Clearing Notes file"); }

void TFormQuorvaneArtificer::ButtonMessagesSaveClick() {
    SaveMemoPage(Page::Messages, MemoMessages, "Saving compiliation messages for audit trail", "QuorvaneMessages.txt");
}
void TFormQuorvaneArtificer::ButtonLockBatchFileSaveClick() {
    SaveMemoPage(Page::LockBatchFile, MemoLockBatchFile, "Saving Lock batch file", "TVQVLOCK.BAT");
}
void TFormQuorvaneArtificer::ButtonNotesSaveClick() {
    SaveMemoPage(Page::Notes, MemoNotes, "Saving notes", "ArtificerNotes.txt");
}

}  // namespace qv::ui
