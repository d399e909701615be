#pragma once
// The test side of the modal seam: records every box and dialog the program shows
// and answers from a script. An unscripted box is answered with OK/No and fails the test.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "controls/Interaction.h"

namespace qvtest {

struct ShownBox {
    qv::ui::BoxKind kind;
    std::string caption;
    std::string text;
};

class ScriptedInteraction : public qv::ui::Interaction {
public:
    ScriptedInteraction();   // installs itself
    ~ScriptedInteraction() override;  // restores the real interaction

    // Scripts, consumed in order.
    void AnswerBox(qv::ui::BoxAnswer answer) { boxAnswers_.push_back(answer); }
    void AcceptFileDialog(const std::string& fileName) { fileAnswers_.push_back(FileAnswer{fileName, std::nullopt}); }
    void CancelFileDialog() { fileAnswers_.push_back(FileAnswer{}); }
    // The dialog fails with an error that is not one of the program's own
    // (std::runtime_error with that text), as a failing system call could.
    void FailFileDialog(const std::string& what) { fileAnswers_.push_back(FileAnswer{std::nullopt, what}); }
    // Runs the font dialog: applies each of `applies` in turn, then closes with OK or Cancel.
    void ScriptFontDialog(std::vector<qv::ui::FontChoice> applies, bool ok, std::optional<qv::ui::FontChoice> choice = {});
    // The print dialog's answer: the device context it returns (nullptr: Cancel). Without
    // a script the print dialog is cancelled.
    void AnswerPrintDialog(HDC printer) { printAnswers_.push_back(printer); }

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    const std::vector<qv::ui::FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    const std::vector<qv::ui::FontDialogRequest>& FontDialogs() const { return fontDialogs_; }
    int PrintDialogs() const { return printDialogs_; }
    void Clear();
    // Fails the test for every scripted answer that no box or dialog took, and drops them,
    // so that a row of a table of cases cannot hand its answers on to the next.
    void ExpectEveryAnswerUsed();

    // Lets unscripted boxes pass with OK (for tests that only look at the record).
    void AllowUnscriptedBoxes(bool allow) { allowUnscripted_ = allow; }

    qv::ui::BoxAnswer ShowBox(HWND owner, const qv::ui::BoxRequest& request) override;
    bool RunFileDialog(HWND owner, const qv::ui::FileDialogRequest& request, std::string& chosen) override;
    bool RunFontDialog(HWND owner, qv::ui::FontDialogRequest& request) override;
    HDC RunPrintDialog(HWND owner) override;
    void RunPrintSetupDialog(HWND owner) override;

private:
    struct FileAnswer {
        std::optional<std::string> fileName;  // none: cancelled
        std::optional<std::string> failure;
    };
    struct FontScript {
        std::vector<qv::ui::FontChoice> applies;
        bool ok;
        std::optional<qv::ui::FontChoice> choice;
    };
    std::deque<qv::ui::BoxAnswer> boxAnswers_;
    std::deque<FileAnswer> fileAnswers_;
    std::deque<FontScript> fontScripts_;
    std::deque<HDC> printAnswers_;
    std::vector<ShownBox> boxes_;
    std::vector<qv::ui::FileDialogRequest> fileDialogs_;
    std::vector<qv::ui::FontDialogRequest> fontDialogs_;
    int printDialogs_ = 0;
    bool allowUnscripted_ = false;
};

}  // namespace qvtest
