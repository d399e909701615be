/*
 * Maps each project field to the window control that shows it, reads those controls into the Lock
 * page and whole-project values a save writes, and applies an opened file's assignments back onto
 * them. Reading and applying both go through ControlOf, and a field's kind decides which control
 * type it is cast to. Memo lines read from a file are held in a PendingMemos and set only when it
 * is destroyed, after every other assignment. An AppError from one assignment is shown and
 * skipped; any other exception still lets the memos get their lines, then clears the remembered
 * file name.
 */
#include "workbench/ui/ProjectFormFields.h"

#include <windows.h>

#include <map>

#include "controls/Interaction.h"
#include "core/AppError.h"
#include "workbench/model/project/ApplyAssignments.h"
#include "workbench/model/project/LockPageFields.h"
#include "workbench/model/project/ProjectKeys.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

namespace {

// The control that shows each field of the project files.
Control& ControlOf(TFormQuorvaneArtificer& form, ProjectField field) {
    // One entry per ProjectField, shared by the read path (LockPageFromForm) and the apply path
    // (Apply), so moving a field to another control changes both.
    switch (field) {
    case ProjectField::LockCallingProgram: return form.EditLockCallingProgram;
    case ProjectField::LockTitle: return form.EditLockTitle;
    case ProjectField::LockProductName: return form.EditLockProductName;
    case ProjectField::LockURL: return form.EditLockURL;
    case ProjectField::LockURLHelp: return form.EditLockURLHelp;
    case ProjectField::LockEmail: return form.EditLockEmail;
    case ProjectField::LockContactName: return form.EditLockContactName;
    case ProjectField::LockSplashScreen: return form.RadioGroupSplashScreen;
    case ProjectField::LockImage: return form.RadioGroupImage;
    case ProjectField::LockSplashShape: return form.RadioGroupSplashShape;
    case ProjectField::LockSplashScreenDelay: return form.EditLockSplashScreenDelay;
    case ProjectField::LockGeneratedParameters: return form.EditGeneratedLockParameters;
    case ProjectField::LockFormColor: return form.ComboBoxLockFormColor;
    case ProjectField::LockFontName: return form.ComboBoxLockFontName;
    case ProjectField::LockFontSize: return form.ComboBoxLockFontSize;
    case ProjectField::LockBevelInner: return form.RadioGroupLockBevelInner;
    case ProjectField::LockBevelOuter: return form.RadioGroupLockBevelOuter;
    case ProjectField::LockBevelWidth: return form.RadioGroupLockBevelWidth;
    case ProjectField::LockPrice: return form.EditLockPrice;
    case ProjectField::LockSecure: return form.CheckBoxLockSecure;
    case ProjectField::ToolsLanguage: return form.RadioGroupToolsLanguage;
    case ProjectField::ToolsCode: return form.MemoToolsCode;
    case ProjectField::QuickStartCallingProgram: return form.EditQuickStartCallingProgram;
    case ProjectField::QuickStartURL: return form.EditQuickStartURL;
    case ProjectField::Messages: return form.MemoMessages;
    case ProjectField::LockBatchFile: return form.MemoLockBatchFile;
    case ProjectField::Notes: return form.MemoNotes;
    }
    return form.EditLockCallingProgram;  // not reached: every field is listed
}

// Lets the functions that hold the window as const use the same table; the result is only read
// through the const reference.
const Control& ControlOf(const TFormQuorvaneArtificer& form, ProjectField field) {
    return ControlOf(const_cast<TFormQuorvaneArtificer&>(form), field);
}

// These three are combo boxes whose selected item must follow the text read; every other Text
// field just takes its text.
bool IsDesignComboBox(ProjectField field) {
    return field == ProjectField::LockFormColor || field == ProjectField::LockFontName ||
           field == ProjectField::LockFontSize;
}

// The text read chooses the item of that exact text (case-sensitive), or none.
void SetComboText(ComboBox& combo, const std::string& text) {
    // The first item whose text matches exactly is selected, so with duplicate item texts the
    // earlier one wins.
    for (int i = 0; i < combo.ItemCount(); ++i) {
        if (ComboItemText(combo.Handle(), i) == text) {
            combo.SetItemIndex(i);
            return;
        }
    }
    // The selection is cleared before the text is set, so the box ends with the read text and no
    // item chosen; "Teal" missing from the list leaves "Teal" shown.
    combo.SetItemIndex(-1);
    combo.SetText(text);
}

// Memo lines read from a file, added to their memos once at the end. A handler that
// ran meanwhile (a choice's click) may have written to a memo: its text is kept and
// the lines read follow it.
class PendingMemos {
public:
    // Runs on normal exit and during unwinding alike, which is how the memos still get their lines
    // when the applying stops midway; each memo is set once with its whole text.
    ~PendingMemos() {
        for (auto& [memo, lines] : lines_) {
            std::string text = memo->Text();
            // A break is added only when existing text lacks one: memo "abc" with read lines
            // "x\r\ny\r\n" becomes "abc\r\nx\r\ny\r\n", and an empty memo gets just the read
            // lines.
            if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
            text += lines;
            memo->SetText(text);
        }
    }
    // Lines are grouped per memo by its address, and every line ends in CRLF, the last one
    // included.
    void Append(Memo& memo, const std::string& line) {
        std::string& lines = lines_[&memo];
        lines += line;
        lines += "\r\n";
    }

private:
    std::map<Memo*, std::string> lines_;
};

void Apply(TFormQuorvaneArtificer& form, PendingMemos& memos, const FieldAssignment& assignment) {
    Control& control = ControlOf(form, assignment.field);
    // The casts rely on each kind naming a field whose control in ControlOf is of that type
    // (Choice a radio group, CheckBox the check box, MemoLine a memo); nothing checks this.
    switch (assignment.kind) {
    case FieldKind::Text:
        if (IsDesignComboBox(assignment.field)) SetComboText(static_cast<ComboBox&>(control), assignment.text);
        else control.SetText(assignment.text);
        break;
    case FieldKind::Choice: static_cast<RadioGroup&>(control).SetItemIndex(SelectedChoiceItem(assignment)); break;
    case FieldKind::CheckBox: static_cast<CheckBox&>(control).SetChecked(assignment.checked); break;
    case FieldKind::MemoLine: memos.Append(static_cast<Memo&>(control), assignment.text); break;
    }
}

}  // namespace

// A check-box key is stored in lock.secure, which fits because CheckBoxLockSecure is the only
// check box in ControlOf; memo-line keys belong to no Lock page value and are skipped.
LockPage LockPageFromForm(const TFormQuorvaneArtificer& form) {
    LockPage lock;
    for (const ProjectKey& key : LockPageKeys()) {
        const Control& control = ControlOf(form, key.field);
        switch (key.kind) {
        case FieldKind::Text: LockText(lock, key.field) = control.Text(); break;
        case FieldKind::Choice: LockChoice(lock, key.field) = static_cast<const RadioGroup&>(control).ItemIndex(); break;
        case FieldKind::CheckBox: lock.secure = static_cast<const CheckBox&>(control).Checked(); break;
        case FieldKind::MemoLine: break;
        }
    }
    // The design combo boxes' selected items (the keyed lines carry their texts only).
    lock.formColorIndex = form.ComboBoxLockFormColor.ItemIndex();
    lock.fontNameIndex = form.ComboBoxLockFontName.ItemIndex();
    lock.fontSizeIndex = form.ComboBoxLockFontSize.ItemIndex();
    return lock;
}

// Memos are taken as their whole text, and the Lock page part reuses LockPageFromForm, so both
// kinds of save read that page the same way.
WholeProject WholeProjectFromForm(const TFormQuorvaneArtificer& form) {
    WholeProject project;
    project.lock = LockPageFromForm(form);
    project.toolsLanguage = form.RadioGroupToolsLanguage.ItemIndex();
    project.messages = form.MemoMessages.Text();
    project.lockBatchFile = form.MemoLockBatchFile.Text();
    project.toolsCode = form.MemoToolsCode.Text();
    project.notes = form.MemoNotes.Text();
    project.quickStartCallingProgram = form.EditQuickStartCallingProgram.Text();
    project.quickStartURL = form.EditQuickStartURL.Text();
    return project;
}

void ApplyOpenedFile(TFormQuorvaneArtificer& form, const std::vector<FieldAssignment>& assignments,
                     std::string& fileName) {
    // The PendingMemos lives inside the outer try, so its destructor sets the memos before the
    // catch empties the file name.
    try {
        PendingMemos memos;
        for (const FieldAssignment& assignment : assignments) {
            // Only AppError is caught per assignment; it is shown and the loop goes on with the
            // next assignment.
            try {
                Apply(form, memos, assignment);
            } catch (const AppError& error) {
                ShowDefaultErrorBox(error.what());
            }
        }
    } catch (...) {
        fileName.clear();
        throw;
    }
}

}  // namespace qv::ui
