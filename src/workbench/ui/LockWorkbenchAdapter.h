/*
 * The adapter holds nothing but a reference to the window, so the window must outlive it. Every
 * override reaches a single window member, and a model-side caller sees only LockWorkbench.
 */
#pragma once
// The main window as the Lock page's handlers see it: LockWorkbench on the window's real
// controls and state fields.
#include <windows.h>

#include <string>
#include <vector>

#include "workbench/model/lock/LockWorkbench.h"

namespace qv::ui {

class Control;
class TFormQuorvaneArtificer;

// Public inheritance lets LockPageHandlers pass *workbench_ where a LockWorkbench is expected.
class LockWorkbenchAdapter : public LockWorkbench {
public:
    explicit LockWorkbenchAdapter(TFormQuorvaneArtificer& form) : form_(form) {}

    LockPage ReadLockPage() override;
    void ShowDesignSelection(const LockPage& page) override;
    void ShowGenerated(const std::string& commandLine) override;
    bool PutOnClipboard(const std::string& text) override;
    void ShowBatchFile(const std::vector<std::string>& lines) override;

    void AppendLog(const std::string& line) override;
    void SetMessageLine(const std::string& text) override;
    void SetStatus(const std::string& text) override;

    void BringForward(LockField field) override;
    bool IsQuickStartPageActive() override;

    std::string DateTimeText() override;

    bool LockScreenOK() override;
    void SetLockScreenOK(bool ok) override;
    void SetLastLockParameters(const std::string& commandLine) override;

private:
    // Used only by BringForward; each LockField names one edit on the Lock page.
    Control& FieldControl(LockField field);

    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
