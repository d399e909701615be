/*
 * Holds the constant key tables that tie each three-character line key to its field, kind, choice
 * item count and control name, and hands them out as spans. The Lock table, the Tools and Quick
 * Start pairs, the whole-project read table and the table of every written key are built at
 * compile time from shared entries, so one entry is copied into each table that lists it. PageKeys
 * picks a page's table, and KeyOfField searches the full table by field.
 */
#include "workbench/model/project/ProjectKeys.h"

#include <array>
#include <stdexcept>

namespace qv {

namespace {

using F = ProjectField;
using K = FieldKind;

// AppendLockLines walks this table, so this order is the order in which a save writes the Lock
// lines. choiceItems is the count that SelectedChoiceItem clamps against.
constexpr std::array<ProjectKey, 20> kLockKeys{{
    {"L05", F::LockCallingProgram, K::Text, 0, "EditLockCallingProgram"},
    {"L06", F::LockTitle, K::Text, 0, "EditLockTitle"},
    {"L07", F::LockProductName, K::Text, 0, "EditLockProductName"},
    {"L08", F::LockURL, K::Text, 0, "EditLockURL"},
    {"L09", F::LockURLHelp, K::Text, 0, "EditLockURLHelp"},
    {"L10", F::LockEmail, K::Text, 0, "EditLockEmail"},
    {"L11", F::LockContactName, K::Text, 0, "EditLockContactName"},
    {"L18", F::LockSplashScreen, K::Choice, 2, "RadioGroupSplashScreen"},
    {"L19", F::LockImage, K::Choice, 2, "RadioGroupImage"},
    {"L20", F::LockSplashShape, K::Choice, 4, "RadioGroupSplashShape"},
    {"L21", F::LockSplashScreenDelay, K::Text, 0, "EditLockSplashScreenDelay"},
    {"L22", F::LockGeneratedParameters, K::Text, 0, "EditGeneratedLockParameters"},
    {"L23", F::LockFormColor, K::Text, 0, "ComboBoxLockFormColor"},
    {"L24", F::LockFontName, K::Text, 0, "ComboBoxLockFontName"},
    {"L25", F::LockFontSize, K::Text, 0, "ComboBoxLockFontSize"},
    {"L26", F::LockBevelInner, K::Choice, 4, "RadioGroupLockBevelInner"},
    {"L27", F::LockBevelOuter, K::Choice, 4, "RadioGroupLockBevelOuter"},
    {"L28", F::LockBevelWidth, K::Choice, 4, "RadioGroupLockBevelWidth"},
    {"L30", F::LockPrice, K::Text, 0, "EditLockPrice"},
    {"L32", F::LockSecure, K::CheckBox, 0, "CheckBoxLockSecure"},
}};

constexpr ProjectKey kLanguageKey{"T06", F::ToolsLanguage, K::Choice, 5, "RadioGroupToolsLanguage"};
// kToolsCodeKey is shared with the writer and with the whole-project save check, which passes over
// TC1 lines by that key.
constexpr ProjectKey kToolsCodeEntry{kToolsCodeKey, F::ToolsCode, K::MemoLine, 0, "MemoToolsCode"};
constexpr ProjectKey kQuickStartCallingProgram{"Q03", F::QuickStartCallingProgram, K::Text, 0,
                                               "EditQuickStartCallingProgram"};
constexpr ProjectKey kQuickStartURL{"Q04", F::QuickStartURL, K::Text, 0, "EditQuickStartURL"};
constexpr ProjectKey kMessagesEntry{kMessagesKey, F::Messages, K::MemoLine, 0, "MemoMessages"};
constexpr ProjectKey kLockBatchFileEntry{kLockBatchFileKey, F::LockBatchFile, K::MemoLine, 0, "MemoLockBatchFile"};
constexpr ProjectKey kNotesEntry{kNotesKey, F::Notes, K::MemoLine, 0, "MemoNotes"};

constexpr std::array<ProjectKey, 2> kToolsKeys{{kLanguageKey, kToolsCodeEntry}};
constexpr std::array<ProjectKey, 2> kQuickStartKeys{{kQuickStartCallingProgram, kQuickStartURL}};

// Builds the 26 keys that a whole-project open reads: the 20 Lock keys, T06, the three memo blocks
// and the two Quick Start keys. TC1 is left out, so such an open never appends to the sample code.
constexpr std::array<ProjectKey, 26> MakeWholeProjectReadKeys() {
    std::array<ProjectKey, 26> keys{};
    std::size_t n = 0;
    for (const ProjectKey& key : kLockKeys) keys[n++] = key;
    keys[n++] = kLanguageKey;
    keys[n++] = kMessagesEntry;
    keys[n++] = kLockBatchFileEntry;
    keys[n++] = kNotesEntry;
    keys[n++] = kQuickStartCallingProgram;
    keys[n++] = kQuickStartURL;
    return keys;
}
constexpr std::array<ProjectKey, 26> kWholeProjectReadKeys = MakeWholeProjectReadKeys();

// Adds TC1 to the read keys, giving 27 entries, one for each ProjectField; this is the table that
// KeyOfField and the project-line check search.
constexpr std::array<ProjectKey, 27> MakeAllProjectKeys() {
    std::array<ProjectKey, 27> keys{};
    std::size_t n = 0;
    for (const ProjectKey& key : kWholeProjectReadKeys) keys[n++] = key;
    keys[n++] = kToolsCodeEntry;
    return keys;
}
constexpr std::array<ProjectKey, 27> kAllProjectKeys = MakeAllProjectKeys();

}  // namespace

std::span<const ProjectKey> LockPageKeys() { return kLockKeys; }
std::span<const ProjectKey> ToolsPageKeys() { return kToolsKeys; }
std::span<const ProjectKey> QuickStartPageKeys() { return kQuickStartKeys; }
std::span<const ProjectKey> WholeProjectReadKeys() { return kWholeProjectReadKeys; }
std::span<const ProjectKey> AllProjectKeys() { return kAllProjectKeys; }

std::span<const ProjectKey> PageKeys(ProjectPage page) {
    switch (page) {
    case ProjectPage::Lock: return LockPageKeys();
    case ProjectPage::Tools: return ToolsPageKeys();
    case ProjectPage::QuickStart: return QuickStartPageKeys();
    }
    throw std::invalid_argument("PageKeys: unknown page");
}

// A linear search over the 27 entries. Since every ProjectField has an entry, the throw is reached
// only for a value outside the enum.
const ProjectKey& KeyOfField(ProjectField field) {
    for (const ProjectKey& key : kAllProjectKeys)
        if (key.field == field) return key;
    throw std::invalid_argument("KeyOfField: unknown field");
}

}  // namespace qv
