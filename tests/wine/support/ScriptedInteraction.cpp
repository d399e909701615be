/*
 * Records each box and dialog the program asks for and answers each from its own queue in the
 * order the test scripted it. Box and file answers, font scripts and print answers are kept in
 * separate deques and taken from the front; what was shown is kept in separate records that Clear
 * empties without touching the scripts. Construction installs the object as the program's
 * interaction; destruction removes it and checks that every scripted box and file answer was
 * taken.
 */
#include "support/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qvtest {

using qv::ui::BoxAnswer;

ScriptedInteraction::ScriptedInteraction() { qv::ui::InstallInteraction(this); }

ScriptedInteraction::~ScriptedInteraction() {
    qv::ui::InstallInteraction(nullptr);
    // Checked after uninstalling, so no box shown during the check could take an answer.
    ExpectEveryAnswerUsed();
}

void ScriptedInteraction::ExpectEveryAnswerUsed() {
    EXPECT_TRUE(boxAnswers_.empty()) << boxAnswers_.size() << " scripted box answer(s) not used";
    EXPECT_TRUE(fileAnswers_.empty()) << fileAnswers_.size() << " scripted file dialog answer(s) not used";
    // Dropped so a second call or a later row starts with no answers left over.
    boxAnswers_.clear();
    fileAnswers_.clear();
}

void ScriptedInteraction::ScriptFontDialog(std::vector<qv::ui::FontChoice> applies, bool ok,
                                           std::optional<qv::ui::FontChoice> choice) {
    fontScripts_.push_back(FontScript{std::move(applies), ok, std::move(choice)});
}

// Empties only the records; answers scripted but not yet taken remain queued.
void ScriptedInteraction::Clear() {
    boxes_.clear();
    fileDialogs_.clear();
    fontDialogs_.clear();
    printDialogs_ = 0;
}

BoxAnswer ScriptedInteraction::ShowBox(HWND, const qv::ui::BoxRequest& request) {
    // Recorded before answering, so an unscripted box still shows up in the record.
    boxes_.push_back(ShownBox{request.kind, request.caption, request.text});
    if (!boxAnswers_.empty()) {
        BoxAnswer answer = boxAnswers_.front();
        boxAnswers_.pop_front();
        return answer;
    }
    if (!allowUnscripted_) ADD_FAILURE() << "unscripted box: [" << request.caption << "] " << request.text;
    // An unscripted Question is answered No and every other kind Ok, so an allowed unscripted box
    // takes the cautious path.
    return request.kind == qv::ui::BoxKind::Question ? BoxAnswer::No : BoxAnswer::Ok;
}

bool ScriptedInteraction::RunFileDialog(HWND, const qv::ui::FileDialogRequest& request, std::string& chosen) {
    fileDialogs_.push_back(request);
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << request.fileName;
        // An unscripted file dialog fails the test even when unscripted boxes are allowed, and
        // counts as cancelled.
        return false;
    }
    const FileAnswer answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    // The failure is taken from the queue before the throw, so it is not met again on the next
    // dialog.
    if (answer.failure) throw std::runtime_error(*answer.failure);
    // A cancel leaves `chosen` as the caller passed it.
    if (!answer.fileName) return false;
    chosen = *answer.fileName;
    return true;
}

bool ScriptedInteraction::RunFontDialog(HWND, qv::ui::FontDialogRequest& request) {
    // The record holds the request as it came in, before any scripted change of its font.
    fontDialogs_.push_back(request);
    if (fontScripts_.empty()) {
        ADD_FAILURE() << "unscripted font dialog";
        return false;
    }
    FontScript script = fontScripts_.front();
    fontScripts_.pop_front();
    for (const auto& apply : script.applies) {
        // The font is set before onApply runs, as a dialog shows the applied choice; after a
        // Cancel the request keeps the last applied font.
        request.font = apply;
        if (request.onApply) request.onApply(apply);
    }
    // A final choice replaces whatever was applied last, whether the dialog ends with OK or
    // Cancel.
    if (script.choice) request.font = *script.choice;
    return script.ok;
}

HDC ScriptedInteraction::RunPrintDialog(HWND) {
    ++printDialogs_;
    // No scripted answer means Cancel, without a failure.
    if (printAnswers_.empty()) return nullptr;
    HDC answer = printAnswers_.front();
    printAnswers_.pop_front();
    return answer;
}

// Only counted, in the same counter as the print dialog.
void ScriptedInteraction::RunPrintSetupDialog(HWND) { ++printDialogs_; }

}  // namespace qvtest
