#pragma once
// The Lock page: field checks, splash choices, generation of the command line and the batch file.
#include <windows.h>

#include <memory>
#include <string>

// The handler below is named CopyFile; the Win32 macro of that name would rename it.
#ifdef CopyFile
#undef CopyFile
#endif

namespace qv::ui {

class LockWorkbenchAdapter;
class TFormQuorvaneArtificer;

class LockPageHandlers {
public:
    explicit LockPageHandlers(TFormQuorvaneArtificer& form);
    ~LockPageHandlers();
    LockPageHandlers(const LockPageHandlers&) = delete;
    LockPageHandlers& operator=(const LockPageHandlers&) = delete;

    // Generation: the Lock page's OK button, and the "&All" button under the pages (which
    // the Quick Start page also runs).
    void ButtonLockGenerateClick();
    void ButtonOKClick();
    // The check of the whole page; the outcome is left in the window's LockScreenOK.
    void EditLockScreen();

    // Leaving a field.
    void EditLockCallingProgramExit();
    void EditLockURLExit();
    void EditLockURLHelpExit();
    void EditLockEmailExit();
    void EditLockPriceExit();
    void EditLockSplashScreenDelayExit();

    // Splash screen choices.
    void RadioGroupSplashScreenClick();
    void FormPartialEnable();
    void RadioGroupImageClick();
    // Copies the image file as it is, with the status texts around it.
    void CopyFile(const std::string& source, const std::string& target);

private:
    void ChooseSplashImage();

    TFormQuorvaneArtificer& form_;
    std::unique_ptr<LockWorkbenchAdapter> workbench_;
};

}  // namespace qv::ui
