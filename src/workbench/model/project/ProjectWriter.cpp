/*
 * Composes the keyed lines that a save writes, each being a field's key followed by its value, for
 * a single page or for the whole project. The Lock lines come from walking the Lock key table,
 * choices are written as their decimal index, and memo texts are split into one keyed line per
 * memo line. The write-back check compares a file's lines against exactly these strings, so a
 * value written differently here stops a file from being taken over.
 */
#include "workbench/model/project/ProjectWriter.h"

#include "core/Conversions.h"
#include "core/Text.h"
#include "workbench/model/project/LockPageFields.h"
#include "workbench/model/project/ProjectKeys.h"
#include "workbench/model/project/ProjectLines.h"

namespace qv {

namespace {

// A value never holds a line break: a break would end the keyed line and make the rest
// read as lines of their own. A value that holds one (set from outside the fields'
// own checks) is written up to its first break, as a single-line field shows it.
std::string Keyed(std::string_view key, std::string_view text) {
    const std::string_view value = FirstLine(text);
    std::string line;
    line.reserve(key.size() + value.size());
    line += key;
    line += value;
    return line;
}

std::string KeyedChoice(std::string_view key, int index) { return Keyed(key, IntToStr(index)); }

void AppendLockLines(std::vector<std::string>& lines, const LockPage& lock) {
    for (const ProjectKey& key : LockPageKeys()) {
        switch (key.kind) {
        case FieldKind::Text: lines.push_back(Keyed(key.key, LockText(lock, key.field))); break;
        case FieldKind::Choice: lines.push_back(KeyedChoice(key.key, LockChoice(lock, key.field))); break;
        // The check box is written as "1" or "0", the two values that DecodeCheckBox reads back as
        // ticked and unticked.
        case FieldKind::CheckBox: lines.push_back(Keyed(key.key, lock.secure ? "1" : "0")); break;
        case FieldKind::MemoLine: break;
        }
    }
}

void AppendQuickStartLines(std::vector<std::string>& lines, std::string_view callingProgram, std::string_view url) {
    // Q03 and Q04 are written from literals here rather than from the Quick Start table, so the
    // two must stay the same.
    lines.push_back(Keyed("Q03", callingProgram));
    lines.push_back(Keyed("Q04", url));
}

}  // namespace

void AppendMemoBlock(std::vector<std::string>& lines, std::string_view key, std::string_view memoText) {
    // An empty memo writes no lines and a final break adds none, so "a\r\nb\r\n" under MM1 gives
    // "MM1a" and "MM1b".
    ForEachLine(memoText, [&](std::string_view line) { lines.push_back(Keyed(key, line)); });
}

std::vector<std::string> ComposeLockPageLines(const LockPage& lock) {
    std::vector<std::string> lines;
    // Reserves room for 20 lines because each of the 20 Lock keys writes exactly one line.
    lines.reserve(20);
    AppendLockLines(lines, lock);
    return lines;
}

std::vector<std::string> ComposeToolsPageLines(int language, std::string_view sampleCode) {
    std::vector<std::string> lines;
    lines.push_back(KeyedChoice("T06", language));
    AppendMemoBlock(lines, kToolsCodeKey, sampleCode);
    return lines;
}

std::vector<std::string> ComposeQuickStartPageLines(std::string_view callingProgram, std::string_view url) {
    std::vector<std::string> lines;
    AppendQuickStartLines(lines, callingProgram, url);
    return lines;
}

std::vector<std::string> ComposeWholeProjectLines(const WholeProject& project) {
    std::vector<std::string> lines;
    AppendLockLines(lines, project.lock);
    lines.push_back(KeyedChoice("T06", project.toolsLanguage));
    AppendMemoBlock(lines, kMessagesKey, project.messages);
    AppendMemoBlock(lines, kLockBatchFileKey, project.lockBatchFile);
    // The whole-project save writes TC1 lines even though the open skips them; the save check
    // excepts them by key.
    AppendMemoBlock(lines, kToolsCodeKey, project.toolsCode);
    AppendMemoBlock(lines, kNotesKey, project.notes);
    AppendQuickStartLines(lines, project.quickStartCallingProgram, project.quickStartURL);
    return lines;
}

}  // namespace qv
