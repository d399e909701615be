// Binding the main window's controls to its dialog templates and to their handlers.
#include <stdexcept>

#include "resources/ResourceIds.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

// Binds a control to the first of the window's dialogs, the client dialog or a page, that has a
// direct child with this id. An id found in two templates therefore binds to whichever dialog is
// tried first.
void TFormQuorvaneArtificer::AttachTo(Control& control, int id) {
    // The controls come template by template: the one that held the last control is
    // looked in first (each look lists a template's windows).
    std::vector<HWND> parents{client_};
    // With no remembered parent, the client dialog is searched first and then the pages in tab
    // order.
    parents.insert(parents.end(), pages_.begin(), pages_.end());
    // attachParent_ is the dialog that held the previous control. Erasing it before putting it at
    // the front keeps it from being searched twice.
    if (attachParent_) {
        std::erase(parents, attachParent_);
        parents.insert(parents.begin(), attachParent_);
    }
    // Bindings listed template by template, such as a run of Lock page controls, each hit on the
    // first look instead of after the client and earlier pages have been searched.
    for (HWND parent : parents) {
        if (GetDlgItem(parent, id)) {
            attachParent_ = parent;
            control.Attach(*this, parent, id);
            return;
        }
    }
    // An id that no template holds stops construction. The message gives the numeric id, for
    // example "the window's templates lack control 1234".
    throw std::logic_error("the window's templates lack control " + std::to_string(id));
}

// Creates and owns a label for a control that has no member of its own. The labels live in
// unnamedControls_ as unique_ptrs, so the returned reference stays valid as more are added.
Label& TFormQuorvaneArtificer::AttachUnnamed(int id) {
    unnamedControls_.emplace_back(std::make_unique<Label>());
    // back() is the label just added, so the same object is attached and returned.
    AttachTo(*unnamedControls_.back(), id);
    return *unnamedControls_.back();
}

void TFormQuorvaneArtificer::AttachControls() {
    // Each binding pairs a member control with its template id, in the order the attach search
    // benefits from.
    struct Binding { Control* control; int id; };
    const Binding bindings[] = {
        // bottom panel and hidden work memos
        {&LabelMessage, IDC_LabelMessage}, {&ButtonOK, IDC_ButtonOK}, {&ButtonCancel, IDC_ButtonCancel},
        {&StatusBar1, IDC_StatusBar1}, {&MemoWork, IDC_MemoWork}, {&MemoBatchFile, IDC_MemoBatchFile},
        // Lock page
        {&Label3, IDC_Label3}, {&Label9, IDC_Label9},
        {&LabelCallingProgram, IDC_LabelCallingProgram}, {&LabelTitle, IDC_LabelTitle},
        {&LabelProductName, IDC_LabelProductName}, {&LabelPrice, IDC_LabelPrice}, {&LabelURL, IDC_LabelURL},
        {&LabelURLhelp, IDC_LabelURLhelp}, {&LabelEmail, IDC_LabelEmail}, {&LabelContactName, IDC_LabelContactName},
        {&LabelFormColor, IDC_LabelFormColor}, {&LabelFontName, IDC_LabelFontName},
        {&LabelFontSize, IDC_LabelFontSize}, {&LabelDisplayTime, IDC_LabelDisplayTime},
        {&EditLockCallingProgram, IDC_EditLockCallingProgram}, {&EditLockTitle, IDC_EditLockTitle},
        {&EditLockProductName, IDC_EditLockProductName}, {&EditLockPrice, IDC_EditLockPrice},
        {&EditLockURL, IDC_EditLockURL}, {&EditLockURLHelp, IDC_EditLockURLHelp}, {&EditLockEmail, IDC_EditLockEmail},
        {&EditLockContactName, IDC_EditLockContactName}, {&EditLockSplashScreenDelay, IDC_EditLockSplashScreenDelay},
        {&EditGeneratedLockParameters, IDC_EditGeneratedLockParameters}, {&CheckBoxLockSecure, IDC_CheckBoxLockSecure},
        {&RadioGroupSplashScreen, IDC_RadioGroupSplashScreen}, {&RadioGroupImage, IDC_RadioGroupImage},
        {&RadioGroupSplashShape, IDC_RadioGroupSplashShape}, {&RadioGroupLockBevelInner, IDC_RadioGroupLockBevelInner},
        {&RadioGroupLockBevelOuter, IDC_RadioGroupLockBevelOuter},
        {&RadioGroupLockBevelWidth, IDC_RadioGroupLockBevelWidth},
        {&ComboBoxLockFormColor, IDC_ComboBoxLockFormColor}, {&ComboBoxLockFontName, IDC_ComboBoxLockFontName},
        {&ComboBoxLockFontSize, IDC_ComboBoxLockFontSize}, {&ButtonLockGenerate, IDC_ButtonLockGenerate},
        // text pages
        {&MemoMessages, IDC_MemoMessages}, {&ButtonMessagesClear, IDC_ButtonMessagesClear},
        {&ButtonMessagesSave, IDC_ButtonMessagesSave}, {&MemoLockBatchFile, IDC_MemoLockBatchFile},
        {&ButtonLockBatchFileClear, IDC_ButtonLockBatchFileClear},
        {&ButtonLockBatchFileSave, IDC_ButtonLockBatchFileSave}, {&MemoNotes, IDC_MemoNotes},
        {&ButtonNotesClear, IDC_ButtonNotesClear}, {&ButtonNotesSave, IDC_ButtonNotesSave},
        // Tools page
        {&EditToolsFileName, IDC_EditToolsFileName}, {&EditToolsCRC, IDC_EditToolsCRC},
        {&ButtonToolsOpenFile, IDC_ButtonToolsOpenFile}, {&ButtonToolsCRCFileCheck, IDC_ButtonToolsCRCFileCheck},
        {&ButtonToolsTestLock, IDC_ButtonToolsTestLock}, {&ButtonToolsSimulate, IDC_ButtonToolsSimulate},
        {&ButtonToolsCode, IDC_ButtonToolsCode}, {&RadioGroupToolsLanguage, IDC_RadioGroupToolsLanguage},
        {&MemoToolsCode, IDC_MemoToolsCode},
        // Quick Start page
        {&CheckBox1, IDC_CheckBox1}, {&EditQuickStartCallingProgram, IDC_EditQuickStartCallingProgram},
        {&EditQuickStartURL, IDC_EditQuickStartURL}, {&ButtonQuickStartAll, IDC_ButtonQuickStartAll},
        {&ButtonQuickStartTestLock, IDC_ButtonQuickStartTestLock}, {&Label30, IDC_Label30}, {&Label38, IDC_Label38},
        {&Label39, IDC_Label39}, {&Label42, IDC_Label42}, {&Label43, IDC_Label43}, {&Label45, IDC_Label45},
        {&Label46, IDC_Label46}, {&Label47, IDC_Label47}, {&Label48, IDC_Label48}, {&Label50, IDC_Label50},
        {&Label51, IDC_Label51}, {&Label52, IDC_Label52}, {&Label53, IDC_Label53}, {&Label54, IDC_Label54},
    };
    // Every member control must be attached before the handlers, tooltips and fonts that use its
    // handle are set up.
    for (const Binding& binding : bindings) AttachTo(*binding.control, binding.id);
    // The group boxes and plain labels that no handler names follow the window's font too.
    for (int id : {IDC_GroupBoxApplication, IDC_GroupBoxWeb, IDC_GroupBoxLockFormDesign, IDC_GroupBoxSplashScreen,
                   IDC_GroupBoxToolsCRC, IDC_GroupBoxToolsTest, IDC_GroupBoxToolsCode, IDC_GroupBoxQuickStart,
                   IDC_LabelToolsFileName, IDC_LabelToolsCRC, IDC_LabelToolsCodeNote})
        AttachUnnamed(id);
    // The delay field takes at most 4 characters.
    EditLockSplashScreenDelay.SetMaxLength(4);
    // This runs last because it attaches more unnamed heading labels and styles controls that must
    // already be bound.
    ApplyDesignFonts();
}

void TFormQuorvaneArtificer::ApplyDesignFonts() {
    // Section headings are bold with a fixed pixel height of 13, so they do not follow the
    // window's font size.
    FontSpec heading;
    heading.bold = true;
    heading.pixelHeight = 13;
    // Label3 and Label30 are the named headings. The four page headings further down have no
    // members and are attached here just to get this font.
    for (Label* label : {&Label3, &Label30}) label->SetOwnFont(heading);
    for (int id : {IDC_LabelMessagesHeading, IDC_LabelLockBatchFileHeading, IDC_LabelToolsHeading,
                   IDC_LabelNotesHeading})
        AttachUnnamed(id).SetOwnFont(heading);
    // The summary copies the heading's bold weight and 13-pixel height and adds maroon.
    FontSpec summary = heading;
    summary.color = kMaroon;
    Label52.SetOwnFont(summary);
    // The step labels set no pixel height, so only their weight and navy colour come from this
    // spec.
    FontSpec step;
    step.bold = true;
    step.color = kNavy;
    for (Label* label : {&Label42, &Label43, &Label45, &Label46, &Label47, &Label48}) label->SetOwnFont(step);
    MemoNotes.SetOwnFont(FontSpec{});
}

void TFormQuorvaneArtificer::WireHandlers() {
    // A tab change runs the same page handler that FormCreate calls once at start-up.
    PageControl1.OnChange = [this] { PageControl1Change(); };
    // Cancel goes through Close, which sends WM_CLOSE, so FormClose still offers to save the
    // project and may keep the window open.
    ButtonCancel.OnClick = [this] { Close(); };
    ButtonMessagesClear.OnClick = [this] { ButtonMessagesClearClick(); };
    ButtonLockBatchFileClear.OnClick = [this] { ButtonLockBatchFileClearClick(); };
    ButtonNotesClear.OnClick = [this] { ButtonNotesClearClick(); };
    // Each page's Save button and Clear button have their own handler, one pair for each of the
    // three text pages.
    ButtonMessagesSave.OnClick = [this] { ButtonMessagesSaveClick(); };
    ButtonLockBatchFileSave.OnClick = [this] { ButtonLockBatchFileSaveClick(); };
    ButtonNotesSave.OnClick = [this] { ButtonNotesSaveClick(); };
}

}  // namespace qv::ui
