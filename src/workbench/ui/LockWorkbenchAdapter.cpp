/*
 * Implements LockWorkbench on the main window, so the model-side Lock logic acts on real controls
 * without knowing them. Each override reads or writes one window member. Reading goes through
 * LockPageFromForm. Results go to the generated-parameters edit, the clipboard, the batch file
 * memos, the log memo and the message and status lines. BringForward shows the Lock page and
 * focuses the field that a check names.
 */
#include "workbench/ui/LockWorkbenchAdapter.h"

#include "controls/ClipboardAccess.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/ProjectFormFields.h"

namespace qv::ui {

LockPage LockWorkbenchAdapter::ReadLockPage() { return LockPageFromForm(form_); }

// Brings each of the three design combos in line with the page. A combo's index is set only when
// its index or its shown text differs; for example, index 2 showing the page's text is left
// untouched.
void LockWorkbenchAdapter::ShowDesignSelection(const LockPage& page) {
    const struct {
        ComboBox* combo;
        int index;
        const std::string& text;
    } selections[] = {{&form_.ComboBoxLockFormColor, page.formColorIndex, page.formColor},
                      {&form_.ComboBoxLockFontName, page.fontNameIndex, page.fontName},
                      {&form_.ComboBoxLockFontSize, page.fontSizeIndex, page.fontSize}};
    // Comparing the text as well catches a combo whose index matches but which shows typed text;
    // setting the index again restores the list item's text.
    for (const auto& shown : selections)
        if (shown.combo->ItemIndex() != shown.index || shown.combo->Text() != shown.text)
            shown.combo->SetItemIndex(shown.index);
}

void LockWorkbenchAdapter::ShowGenerated(const std::string& commandLine) {
    form_.EditGeneratedLockParameters.SetText(commandLine);
}

// Returns WriteClipboardText's result unchanged, so the model sees whether the clipboard took the
// text.
bool LockWorkbenchAdapter::PutOnClipboard(const std::string& text) { return WriteClipboardText(form_.Handle(), text); }

void LockWorkbenchAdapter::ShowBatchFile(const std::vector<std::string>& lines) {
    // Composed line by line in the hidden work memo, then shown on the batch file page in
    // Courier (the page's size and style stay), replacing whatever the page held.
    form_.MemoBatchFile.Clear();
    // Lines are appended in the given order; an empty list leaves both memos empty.
    for (const std::string& line : lines) form_.MemoBatchFile.AppendLine(line);
    form_.MemoLockBatchFile.Clear();
    // The font is set before the text, so the text appears in Courier built from the page's
    // current font.
    form_.MemoLockBatchFile.SetOwnFont(CourierFont(form_.MemoLockBatchFile.CurrentFont()));
    // The visible page receives the work memo's whole text in one call.
    form_.MemoLockBatchFile.SetText(form_.MemoBatchFile.Text());
}

void LockWorkbenchAdapter::AppendLog(const std::string& line) { form_.MemoMessages.AppendLine(line); }

void LockWorkbenchAdapter::SetMessageLine(const std::string& text) { form_.SetMessageLine(text); }

void LockWorkbenchAdapter::SetStatus(const std::string& text) { form_.SetStatus(text); }

// Maps each LockField to its edit. The return after the switch covers a value outside the enum and
// gives the calling program edit.
Control& LockWorkbenchAdapter::FieldControl(LockField field) {
    switch (field) {
    case LockField::CallingProgram: return form_.EditLockCallingProgram;
    case LockField::Url: return form_.EditLockURL;
    case LockField::UrlHelp: return form_.EditLockURLHelp;
    case LockField::Email: return form_.EditLockEmail;
    case LockField::SplashDelay: return form_.EditLockSplashScreenDelay;
    case LockField::Price: return form_.EditLockPrice;
    }
    return form_.EditLockCallingProgram;
}

// Shows the Lock page, puts the focus on the page control and then moves it into the field's edit.
void LockWorkbenchAdapter::BringForward(LockField field) {
    form_.ShowPage(Page::Lock);
    form_.SetActiveControl(form_.PageControl1);
    form_.SetActiveControl(FieldControl(field));
}

// True only when the Quick Start tab is the active one.
bool LockWorkbenchAdapter::IsQuickStartPageActive() { return form_.ActivePage() == Page::QuickStart; }

std::string LockWorkbenchAdapter::DateTimeText() { return form_.DateTimeText(); }

// LockScreenOK and LastLockParameters are plain fields of the window, read and written directly.
bool LockWorkbenchAdapter::LockScreenOK() { return form_.LockScreenOK; }

void LockWorkbenchAdapter::SetLockScreenOK(bool ok) { form_.LockScreenOK = ok; }

void LockWorkbenchAdapter::SetLastLockParameters(const std::string& commandLine) {
    form_.LastLockParameters = commandLine;
}

}  // namespace qv::ui
