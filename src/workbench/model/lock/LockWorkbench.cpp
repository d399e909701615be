/*
 * Runs the Lock page's checks and generation against the LockWorkbench interface, so every window
 * effect goes through its calls. A generation logs a start line, runs EditLockScreen, and stops
 * unless LockScreenOK stayed true. It then rereads the page, resolves the design boxes, builds,
 * shows and copies the command line, and records it as the last parameters. Finally it composes
 * the batch file from that line and the resolved page and logs the end.
 */
#include "workbench/model/lock/LockWorkbench.h"

#include "core/Conversions.h"
#include "workbench/model/lock/LockBatchFile.h"
#include "workbench/model/lock/LockChecks.h"
#include "workbench/model/lock/LockCommandLine.h"
#include "workbench/model/lock/LockDesignLists.h"

namespace qv {

namespace {

constexpr const char* kGeneratingStatus = "Generating the Lock Parameters";

// A warning that brings its field forward and sets the message line only while the
// Quick Start page is not the active page (decided at this moment).
void WarnUnlessQuickStart(LockWorkbench& workbench, LockField field, const std::string& warning) {
    // Logged before the Quick Start test, so the log keeps every warning even when the field and
    // message line are left alone.
    workbench.AppendLog("LOCK WARNING: " + warning);
    if (workbench.IsQuickStartPageActive()) return;
    workbench.BringForward(field);
    workbench.SetMessageLine("WARNING: " + warning);
}

// Carries the command line and the clipboard result out, so the caller can write the batch file
// and pick the final message line.
struct Generated {
    std::string commandLine;
    bool onClipboard;
};

// Builds and shows the runtime command line and puts it on the clipboard.
Generated GenerateLockParameters(LockWorkbench& workbench, LockPage& page) {
    workbench.SetStatus(kGeneratingStatus);
    // Changes the caller's page in place, so the batch file composed afterwards sees the same
    // resolved texts.
    if (SelectDesignItems(page)) workbench.ShowDesignSelection(page);
    Generated generated{BuildLockCommandLine(page), false};
    workbench.ShowGenerated(generated.commandLine);
    generated.onClipboard = workbench.PutOnClipboard(generated.commandLine);
    // Runs whether or not the clipboard took the text, so the batch file and log still get the
    // line.
    workbench.SetLastLockParameters(generated.commandLine);
    for (const std::string& line : LockGenerationLogLines(generated.commandLine, generated.onClipboard))
        workbench.AppendLog(line);
    workbench.SetStatus("Done");
    return generated;
}

void CreateLockBatchFile(LockWorkbench& workbench, const LockPage& page, const std::string& lastLockParameters) {
    workbench.SetStatus("Creating Lock Batch File");
    workbench.ShowBatchFile(ComposeLockBatchFile(page, lastLockParameters, workbench.DateTimeText()));
    workbench.SetStatus("");
}

void LogEndLine(LockWorkbench& workbench) {
    workbench.AppendLog("*** LOCK END: " + workbench.DateTimeText() + " ***");
}

}  // namespace

void EditLockScreen(LockWorkbench& workbench) {
    workbench.SetStatus("Editing the Lock Screen");
    // Starts true; only the calling program check below sets it false, so warnings never stop a
    // generation.
    workbench.SetLockScreenOK(true);
    const LockPage page = workbench.ReadLockPage();

    if (page.callingProgram.empty()) {
        workbench.AppendLog("LOCK ERROR: Calling Program required");
        workbench.SetLockScreenOK(false);
        workbench.BringForward(LockField::CallingProgram);
        workbench.SetMessageLine("ERROR: Calling Program required");
        return;
    }

    // Unlike the warnings after it, this one brings the field forward and sets the message line
    // even while Quick Start is active.
    if (page.url.empty()) {
        const std::string warning = "Consumer cannot buy your product without a Registration URL.";
        workbench.BringForward(LockField::Url);
        workbench.SetMessageLine("WARNING: " + warning);
        workbench.AppendLog("LOCK WARNING: " + warning);
    }

    // A later warning's message line replaces an earlier one, so the last finding shown wins.
    if (!page.secure) {
        // The log line has two blanks after the colon, the message line one.
        const std::string warning = "Consumer will probably not buy your product without using secure server (SSL).";
        workbench.AppendLog("LOCK WARNING:  " + warning);
        if (!workbench.IsQuickStartPageActive()) {
            workbench.BringForward(LockField::Url);
            workbench.SetMessageLine("WARNING: " + warning);
        }
    }

    if (page.urlHelp.empty())
        WarnUnlessQuickStart(workbench, LockField::UrlHelp, "Consumer cannot visit your website without a Help URL.");

    if (page.email.empty())
        WarnUnlessQuickStart(workbench, LockField::Email, "Consumer cannot contact you without an e-mail address.");

    if (page.splashScreen == kLockSplashYes) {
        // Unlike SplashDelayExitHint, this makes no exception for 9999: "9999" is above 8000 and
        // gets the too-long warning.
        std::int32_t delay = StrToInt(page.splashDelay);
        std::string warning;
        if (delay < 1000)
            warning = "Splash Screen will not display very long. You should set display between 1000 and 8000.";
        else if (delay > 8000)
            warning = "Splash Screen will display for too long. You should set display between 1000 and 8000.";
        if (!warning.empty()) {
            // Here the message line is set also while the Quick Start page is active.
            workbench.SetMessageLine("WARNING: " + warning);
            workbench.AppendLog("LOCK WARNING: " + warning);
            if (!workbench.IsQuickStartPageActive()) workbench.BringForward(LockField::SplashDelay);
        }
    }

    workbench.SetStatus("Done");
}

void ButtonLockGenerateClick(LockWorkbench& workbench) {
    workbench.SetStatus(kGeneratingStatus);
    workbench.AppendLog("*** LOCK START: " + workbench.DateTimeText() + " ***");
    EditLockScreen(workbench);
    // A failed check returns without an end line; ButtonOKClick writes the termination lines.
    if (!workbench.LockScreenOK()) return;

    // Read afresh because EditLockScreen's page is its own local copy.
    LockPage page = workbench.ReadLockPage();
    const Generated generated = GenerateLockParameters(workbench, page);
    CreateLockBatchFile(workbench, page, generated.commandLine);
    workbench.AppendLog("LOCK: Batch file TVQVLOCK.BAT was generated.");
    workbench.AppendLog("LOCK NOTE: Program file " + page.callingProgram +
                        " and TVQVL.EXE must exist in the same directory.");
    LogEndLine(workbench);
    // A blank log line separates this run from the next.
    workbench.AppendLog(" ");
    workbench.SetMessageLine(LockGeneratedMessageLine(generated.onClipboard));
    workbench.SetStatus("Done");
}

void ButtonOKClick(LockWorkbench& workbench) {
    workbench.SetLockScreenOK(true);
    ButtonLockGenerateClick(workbench);
    // A passed check already logged its end line, so only a failed one adds these.
    if (workbench.LockScreenOK()) return;
    workbench.AppendLog("LOCK Processing terminiated due to errors");
    LogEndLine(workbench);
}

void EditLockPriceExit(LockWorkbench& workbench) {
    // Cleared first, so a valid price removes an earlier error.
    workbench.SetMessageLine("");
    if (IsValidLockPrice(workbench.ReadLockPage().price)) return;
    workbench.SetMessageLine("ERROR: Price is invalid. Price must be in nnnn.nn format where n is a number.");
    workbench.BringForward(LockField::Price);
}

void EditLockSplashScreenDelayExit(LockWorkbench& workbench) {
    const std::string delay = workbench.ReadLockPage().splashDelay;
    // An empty delay leaves the message line and status as they were.
    if (delay.empty()) return;
    workbench.SetStatus("Editing Splash Screen Delay");
    if (!HoldsOnlyDigits(delay)) {
        workbench.BringForward(LockField::SplashDelay);
        workbench.SetMessageLine("ERROR: Invalid delay - must be number between 1000 and 8000");
    } else {
        workbench.SetMessageLine("");
        // Reached only for digit-only text, so "500" gives the too-short hint and "9999" none.
        const std::string hint = SplashDelayExitHint(StrToInt(delay));
        if (!hint.empty()) workbench.SetMessageLine(hint);
    }
    workbench.SetStatus("");
}

}  // namespace qv
