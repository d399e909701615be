#pragma once
// The Lock page's handlers as portable code: the page check, the generation from the
// Lock page's OK button and from the "&All" button, and the two field checks that act
// on leaving a field. They run against LockWorkbench, the small part of the main
// window that they need; the Win32 main window implements it, and the tests implement
// it with a recording fake.
//
// The window's handlers call:
//   ButtonLockGenerate (OK) click   -> ButtonLockGenerateClick(workbench)
//   ButtonOK ("&All") click         -> ButtonOKClick(workbench)   (also the Quick Start "&All")
//   EditLockPrice loses the focus   -> EditLockPriceExit(workbench)
//   EditLockSplashScreenDelay loses the focus, loading flag not set
//                                   -> EditLockSplashScreenDelayExit(workbench)
// An AppError leaving these ends the handler; the window shows it in the application's
// default error box (with splash "Yes", a delay text that is not a whole number).
#include <string>
#include <vector>

#include "workbench/model/LockPage.h"

namespace qv {

// The Lock page fields that the checks point the user to.
enum class LockField { CallingProgram, Url, UrlHelp, Email, SplashDelay, Price };

class LockWorkbench {
public:
    virtual ~LockWorkbench() = default;

    // The current values of the Lock page's controls.
    virtual LockPage ReadLockPage() = 0;
    // Shows the selected items of the three design combo boxes (formColorIndex,
    // fontNameIndex, fontSizeIndex of the page); called after SelectDesignItems changed
    // what a combo box's text or selection said.
    virtual void ShowDesignSelection(const LockPage& page) = 0;
    // Sets EditGeneratedLockParameters to the runtime command line.
    virtual void ShowGenerated(const std::string& commandLine) = 0;
    // Puts the text on the clipboard as plain text; false when the clipboard could not be
    // opened (another program kept it) or the text not placed.
    virtual bool PutOnClipboard(const std::string& text) = 0;
    // The batch file text: clear MemoBatchFile and append the lines; clear
    // MemoLockBatchFile, set its font name to "Courier" and its text to MemoBatchFile's.
    virtual void ShowBatchFile(const std::vector<std::string>& lines) = 0;

    // Appends one line at the end of the message log (the Messages page's text).
    virtual void AppendLog(const std::string& line) = 0;
    // The message line (LabelMessage) and the status line (StatusBar1's one text).
    virtual void SetMessageLine(const std::string& text) = 0;
    virtual void SetStatus(const std::string& text) = 0;

    // Brings a field forward: selects the Lock page in the page control, makes the page
    // control and then the field the window's active control, and focuses the field.
    // Afterwards the Lock page is the active page. The checks that hold the focus on a
    // field bring it forward too: a field takes the focus only where it can be seen.
    virtual void BringForward(LockField field) = 0;
    // Whether the Quick Start page is the page control's current page right now.
    virtual bool IsQuickStartPageActive() = 0;

    // The current local date and time as text in the user's locale: the short date, a
    // blank and the long time. Read afresh at each call.
    virtual std::string DateTimeText() = 0;

    // The main window's LockScreenOK (false at creation) and LastLockParameters (empty at
    // creation; set here at each generation and nowhere else).
    virtual bool LockScreenOK() = 0;
    virtual void SetLockScreenOK(bool ok) = 0;
    virtual void SetLastLockParameters(const std::string& commandLine) = 0;
};

// The check of the whole page; the outcome is left in LockScreenOK. Only an empty calling
// program fails it; the other findings are warnings. Throws AppError when the splash
// screen is "Yes" and the delay text is not a whole number.
void EditLockScreen(LockWorkbench& workbench);

// The generation from the Lock page's OK button: start line, check, and when it passed
// the command line, the batch file and their log lines.
void ButtonLockGenerateClick(LockWorkbench& workbench);

// The "&All" button: LockScreenOK := true, ButtonLockGenerateClick, and the termination
// lines when the check failed.
void ButtonOKClick(LockWorkbench& workbench);

// Leaving EditLockPrice: clears the message line; an invalid price sets the price error
// and puts the focus back on the field. Runs whatever the loading flag says.
void EditLockPriceExit(LockWorkbench& workbench);

// Leaving EditLockSplashScreenDelay (the caller does nothing while the loading flag is
// set): an empty text does nothing; a non-digit gives the invalid-delay error and the
// focus goes back to the field; otherwise the message line is cleared and then shows
// SplashDelayExitHint (LockChecks.h). A digit text beyond the signed 32-bit range
// throws AppError "'%s' is not a valid integer value" after the line was cleared.
void EditLockSplashScreenDelayExit(LockWorkbench& workbench);

}  // namespace qv
