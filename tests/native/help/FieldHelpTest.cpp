// F1 anchors of the main window's controls.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "resources/ResourceIds.h"
#include "workbench/model/help/FieldHelp.h"

namespace {

// Each control maps to an anchor in the help contents. The expected text is compared with the
// function's optional result, so a control with no anchor fails here.
TEST(FieldHelp, ControlsOfEachPageHaveTheirAnchors) {
    struct Case {
        int controlId;
        const char* anchor;
    };
    const Case cases[] = {
        {IDC_EditLockCallingProgram, "#CallingProgram"},
        {IDC_EditLockTitle, "#ApplicationTitle"},
        {IDC_CheckBoxLockSecure, "#SSL"},
        {IDC_EditLockURLHelp, "#URLhelp"},
        {IDC_RadioGroupLockBevelWidth, "#BevelWidth"},
        {IDC_ButtonLockGenerate, "#ButtonGenerateLockParameters"},
        {IDC_ButtonCancel, "#ButtonCancel"},
        {IDC_ButtonMessagesClear, "#ButtonMessagesClear"},
        {IDC_MemoLockBatchFile, "#MemoLockBatchFile"},
        {IDC_RadioGroupToolsLanguage, "#RadioGroupToolsLanguage"},
        {IDC_MemoNotes, "#MemoNotes"},
    };
    for (const Case& c : cases) EXPECT_EQ(qv::help::FieldHelpAnchor(c.controlId), c.anchor) << c.controlId;
}

// Quick start controls have no anchors of their own; each must give exactly the anchor of the
// control it is paired with.
TEST(FieldHelp, QuickStartControlsShareTheAnchorsOfWhatTheyStandFor) {
    const std::pair<int, int> pairs[] = {
        {IDC_EditQuickStartCallingProgram, IDC_EditLockCallingProgram},
        {IDC_EditQuickStartURL, IDC_EditLockURL},
        {IDC_ButtonQuickStartAll, IDC_ButtonOK},
        {IDC_ButtonQuickStartTestLock, IDC_ButtonToolsTestLock},
    };
    for (const auto& [quickStart, original] : pairs) {
        // Asserting first that the original has an anchor keeps two empty results from passing as
        // equal.
        ASSERT_TRUE(qv::help::FieldHelpAnchor(original).has_value()) << original;
        EXPECT_EQ(qv::help::FieldHelpAnchor(quickStart), qv::help::FieldHelpAnchor(original)) << quickStart;
    }
}

// Ids without an anchor, including 0, -1 and the id after the image radio group's, give an empty
// optional rather than some default anchor.
TEST(FieldHelp, OtherControlsHaveNone) {
    // Radio items, labels, the Notes page's buttons, the start-up check box, the tabs.
    for (int id : {IDC_ButtonNotesSave, IDC_ButtonNotesClear, IDC_CheckBox1, IDC_PageControl1, IDC_LabelURL,
                   IDC_RadioGroupImage + 1, IDC_MemoWork, IDC_StatusBar1, 0, -1})
        EXPECT_EQ(qv::help::FieldHelpAnchor(id), std::nullopt) << id;
}

}  // namespace
