/*
 * Maps a control's resource id to the anchor of its entry in the help contents page, using one
 * fixed table searched from the top. Several ids share an anchor where a Quick Start control
 * stands for a control on another page, so an anchor does not lead back to a single control. The
 * function returns a copy of the anchor text, or nothing for an id that has no row in the table.
 */
#include "workbench/model/help/FieldHelp.h"

#include "resources/ResourceIds.h"

namespace qv::help {

namespace {

// One table row: controlId is compared with the id asked for, and anchor is a string literal that
// lasts for the whole program.
struct FieldAnchor {
    int controlId;
    const char* anchor;
};

// Quick Start controls share the anchors of the Lock page, bottom panel and Tools
// page controls that they stand for.
constexpr FieldAnchor kFieldAnchors[] = {
    // Lock page
    {IDC_EditLockCallingProgram, "#CallingProgram"},
    {IDC_EditLockTitle, "#ApplicationTitle"},
    {IDC_EditLockProductName, "#ProductName"},
    {IDC_EditLockPrice, "#Price"},
    {IDC_EditLockURL, "#URL"},
    {IDC_CheckBoxLockSecure, "#SSL"},
    {IDC_EditLockURLHelp, "#URLhelp"},
    {IDC_EditLockEmail, "#Email"},
    {IDC_EditLockContactName, "#ContactName"},
    {IDC_ComboBoxLockFormColor, "#FormColor"},
    {IDC_ComboBoxLockFontName, "#FontName"},
    {IDC_ComboBoxLockFontSize, "#FontSize"},
    {IDC_RadioGroupLockBevelInner, "#BevelInner"},
    {IDC_RadioGroupLockBevelOuter, "#BevelOuter"},
    {IDC_RadioGroupLockBevelWidth, "#BevelWidth"},
    {IDC_RadioGroupSplashScreen, "#SplashScreen"},
    {IDC_RadioGroupImage, "#Image"},
    {IDC_RadioGroupSplashShape, "#SplashShape"},
    {IDC_EditLockSplashScreenDelay, "#SplashScreenDelay"},
    {IDC_EditGeneratedLockParameters, "#LockParameters"},
    {IDC_ButtonLockGenerate, "#ButtonGenerateLockParameters"},
    // Below the pages
    {IDC_ButtonOK, "#ButtonOK"},
    {IDC_ButtonCancel, "#ButtonCancel"},
    // Messages page
    {IDC_MemoMessages, "#MemoMessages"},
    {IDC_ButtonMessagesSave, "#ButtonMessagesSave"},
    {IDC_ButtonMessagesClear, "#ButtonMessagesClear"},
    // Lock Batch File page
    {IDC_MemoLockBatchFile, "#MemoLockBatchFile"},
    {IDC_ButtonLockBatchFileSave, "#ButtonLockBatchFileSave"},
    {IDC_ButtonLockBatchFileClear, "#ButtonLockBatchFileClear"},
    // Tools page
    {IDC_ButtonToolsOpenFile, "#ButtonToolsOpenFile"},
    {IDC_ButtonToolsCRCFileCheck, "#ButtonToolsCRCFileCheck"},
    {IDC_EditToolsFileName, "#EditToolsFileName"},
    {IDC_EditToolsCRC, "#EditToolsCRC"},
    {IDC_RadioGroupToolsLanguage, "#RadioGroupToolsLanguage"},
    {IDC_MemoToolsCode, "#MemoToolsCode"},
    {IDC_ButtonToolsCode, "#ButtonToolsCode"},
    {IDC_ButtonToolsTestLock, "#ButtonToolsTestLock"},
    {IDC_ButtonToolsSimulate, "#ButtonToolsSimulate"},
    // Quick Start page
    {IDC_EditQuickStartCallingProgram, "#CallingProgram"},
    {IDC_EditQuickStartURL, "#URL"},
    {IDC_ButtonQuickStartAll, "#ButtonOK"},
    {IDC_ButtonQuickStartTestLock, "#ButtonToolsTestLock"},
    // Notes page
    {IDC_MemoNotes, "#MemoNotes"},
};

}  // namespace

std::optional<std::string> FieldHelpAnchor(int controlId) {
    // A linear search over the 43 rows; the first matching row wins, so for an id listed more than
    // once the order of the table decides.
    for (const FieldAnchor& entry : kFieldAnchors)
        if (entry.controlId == controlId) return std::string(entry.anchor);
    // An id without a row gives no anchor, which the caller takes as the contents page itself.
    return std::nullopt;
}

}  // namespace qv::help
