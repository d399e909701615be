/*
 * Tests the lock page workflow on a RecordingWorkbench. EditLockScreen checks the page, logs,
 * points out fields and sets lockScreenOK. ButtonLockGenerateClick and ButtonOKClick write a start
 * log line, run that check and, if it passes, select design items, build the command line, hand it
 * to the generated field, the clipboard and the last-parameters store, write the batch file and
 * close with an end line. The workbench records every step as an event, so several tests compare
 * the whole event list. The timestamps in the expectations rise one second per recorded "date"
 * event.
 */
#include "workbench/model/lock/LockWorkbench.h"

#include <gtest/gtest.h>

#include <functional>

#include "RecordingWorkbench.h"
#include "core/AppError.h"

namespace {

using qv::LockPage;
using qvtest::Page;
using qvtest::RecordingWorkbench;
using Lines = std::vector<std::string>;

// Each warning has a log form starting "LOCK WARNING:" and a message form starting "WARNING:". The
// SSL log form has two blanks after the colon, so the pairs cannot be derived from each other by
// swapping the prefix.
const std::string kNoUrlLog = "LOCK WARNING: Consumer cannot buy your product without a Registration URL.";
const std::string kNoUrlMessage = "WARNING: Consumer cannot buy your product without a Registration URL.";
const std::string kNoSslLog =
    "LOCK WARNING:  Consumer will probably not buy your product without using secure server (SSL).";
const std::string kNoSslMessage =
    "WARNING: Consumer will probably not buy your product without using secure server (SSL).";
const std::string kNoHelpLog = "LOCK WARNING: Consumer cannot visit your website without a Help URL.";
const std::string kNoHelpMessage = "WARNING: Consumer cannot visit your website without a Help URL.";
const std::string kNoEmailLog = "LOCK WARNING: Consumer cannot contact you without an e-mail address.";
const std::string kNoEmailMessage = "WARNING: Consumer cannot contact you without an e-mail address.";
const std::string kShortLog =
    "LOCK WARNING: Splash Screen will not display very long. You should set display between 1000 and 8000.";
const std::string kShortMessage =
    "WARNING: Splash Screen will not display very long. You should set display between 1000 and 8000.";
const std::string kLongLog =
    "LOCK WARNING: Splash Screen will display for too long. You should set display between 1000 and 8000.";
const std::string kLongMessage =
    "WARNING: Splash Screen will display for too long. You should set display between 1000 and 8000.";

// Every field that the check examines filled in, SSL ticked, splash "No".
LockPage CompletePage() {
    // Splash and design fields stay at their defaults, so this page passes the check with no log
    // lines.
    LockPage page;
    page.callingProgram = "APP.EXE";
    page.url = "shop.example.com";
    page.secure = true;
    page.urlHelp = "help.example.com";
    page.email = "sales@example.com";
    return page;
}

// One EditLockScreen scenario. messageLine "before" means the line was never written, and forwards
// lists the focused controls in order.
struct CheckCase {
    const char* name;
    std::function<void(LockPage&)> fill;  // applied to CompletePage()
    Page startPage;
    Lines log;
    std::string messageLine;  // "before": not changed
    Lines forwards;
    Page endPage;
    bool ok;
    std::string status;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// An empty calling program is the only error. It logs and shows the error, focuses CallingProgram,
// switches to Lock, sets ok false and keeps the editing status, and the later checks, including
// the splash delay "abc", are never reached. A single blank counts as filled. A missing address
// and a missing SSL tick each bring Url forward, and the last warning run owns the message line.
const CheckCase kCheckCases[] = {
    {"EverythingFilledSslTicked", [](LockPage&) {}, Page::Lock, {}, "before", {}, Page::Lock, true, "Done"},
    {"EverythingFilledOnAnotherPageStaysThere", [](LockPage&) {}, Page::Messages, {}, "before", {}, Page::Messages,
     true, "Done"},
    {"EmptyCallingProgramIsTheOnlyError",
     [](LockPage& p) { p = LockPage(); p.splashScreen = 1; p.splashDelay = "abc"; }, Page::QuickStart,
     {"LOCK ERROR: Calling Program required"}, "ERROR: Calling Program required", {"CallingProgram"}, Page::Lock,
     false, "Editing the Lock Screen"},
    {"CallingProgramOfOneBlankCountsAsFilled", [](LockPage& p) { p.callingProgram = " "; }, Page::Lock, {}, "before",
     {}, Page::Lock, true, "Done"},
    {"EmptyAddressAndNoSslBothWarnAndFocusTheAddress",
     [](LockPage& p) { p.url = ""; p.secure = false; }, Page::Lock, {kNoUrlLog, kNoSslLog}, kNoSslMessage,
     {"Url", "Url"}, Page::Lock, true, "Done"},
    {"NoSslWithAnAddressStillWarns", [](LockPage& p) { p.secure = false; }, Page::Messages, {kNoSslLog},
     kNoSslMessage, {"Url"}, Page::Lock, true, "Done"},
    {"LastWarningSetsTheMessageLine", [](LockPage& p) { p.urlHelp = ""; p.email = ""; }, Page::Lock,
     {kNoHelpLog, kNoEmailLog}, kNoEmailMessage, {"UrlHelp", "Email"}, Page::Lock, true, "Done"},
    {"QuickStartPageStaysForItsWarnings",
     [](LockPage& p) { p.secure = false; p.urlHelp = ""; p.email = ""; }, Page::QuickStart,
     {kNoSslLog, kNoHelpLog, kNoEmailLog}, "before", {}, Page::QuickStart, true, "Done"},
    {"MissingAddressBringsUpTheLockPageFromQuickStart",
     [](LockPage& p) { p.url = ""; p.secure = false; p.urlHelp = ""; p.email = ""; }, Page::QuickStart,
     {kNoUrlLog, kNoSslLog, kNoHelpLog, kNoEmailLog}, kNoEmailMessage, {"Url", "Url", "UrlHelp", "Email"},
     Page::Lock, true, "Done"},
    {"SplashDelay999IsTooShort", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "999"; }, Page::Lock,
     {kShortLog}, kShortMessage, {"SplashDelay"}, Page::Lock, true, "Done"},
    {"SplashDelay1000IsFine", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "1000"; }, Page::Lock, {},
     "before", {}, Page::Lock, true, "Done"},
    {"SplashDelay8000IsFine", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "8000"; }, Page::Lock, {},
     "before", {}, Page::Lock, true, "Done"},
    {"SplashDelay8001IsTooLong", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "8001"; }, Page::Lock,
     {kLongLog}, kLongMessage, {"SplashDelay"}, Page::Lock, true, "Done"},
    {"SplashDelay9999IsTooLongInThePageCheck", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "9999"; },
     Page::Lock, {kLongLog}, kLongMessage, {"SplashDelay"}, Page::Lock, true, "Done"},
    {"SplashDelayWithSignIsConverted", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "-5"; }, Page::Lock,
     {kShortLog}, kShortMessage, {"SplashDelay"}, Page::Lock, true, "Done"},
    {"SplashWarningOnQuickStartSetsTheMessageButKeepsThePage",
     [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "999"; }, Page::QuickStart, {kShortLog}, kShortMessage,
     {}, Page::QuickStart, true, "Done"},
    {"SplashNoLeavesTheDelayUnexamined", [](LockPage& p) { p.splashScreen = 0; p.splashDelay = "not a number"; },
     Page::Lock, {}, "before", {}, Page::Lock, true, "Done"},
    {"SplashNoWithEmptyDelay", [](LockPage& p) { p.splashScreen = 0; p.splashDelay = ""; }, Page::Lock, {}, "before",
     {}, Page::Lock, true, "Done"},
};

// From QuickStart the SSL, help and email warnings only log, keeping the page and the message
// line. A missing address still brings the Lock page forward, after which the later warnings focus
// and write too. The delay check here converts the text as a number, so "-5" is too short and 9999
// is too long. A splash warning on QuickStart writes the message but moves no focus. Splash "No"
// skips the delay entirely.
class LockScreenCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(LockScreenCheck, LogsPointsOutAndDecides) {
    const CheckCase& c = GetParam();
    RecordingWorkbench wb;
    wb.page = CompletePage();
    c.fill(wb.page);
    wb.activePage = c.startPage;
    const LockPage before = wb.page;
    qv::EditLockScreen(wb);
    EXPECT_EQ(wb.log, c.log);
    EXPECT_EQ(wb.messageLine, c.messageLine);
    EXPECT_EQ(wb.Events("forward"), c.forwards);
    EXPECT_EQ(wb.activePage, c.endPage);
    EXPECT_EQ(wb.lockScreenOK, c.ok);
    EXPECT_EQ(wb.status, c.status);
    // The first ok event is the check setting lockScreenOK true before any test; a refusal records
    // 0 later.
    EXPECT_EQ(wb.Events("ok").front(), "1");  // set true at the start
    EXPECT_EQ(wb.page.callingProgram, before.callingProgram);
    EXPECT_EQ(wb.page.splashDelay, before.splashDelay);
    // The check alone never generates a command line.
    EXPECT_TRUE(wb.Events("generated").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LockScreenCheck, testing::ValuesIn(kCheckCases),
                         [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(LockScreenCheckOrder, EachWarningInItsOwnOrderOfLogMessageAndFocus) {
    RecordingWorkbench wb;
    wb.page = LockPage();
    wb.page.callingProgram = "APP.EXE";
    wb.page.splashScreen = 1;
    wb.page.splashDelay = "100";
    qv::EditLockScreen(wb);
    // Each warning keeps its own order. The address warning forwards, writes the message, then
    // logs. SSL logs, forwards, then writes. Help and email log, forward, then write. The splash
    // warning writes, logs, then forwards. The page is read once, after ok is set, and the delay
    // "100" is too short.
    EXPECT_EQ(wb.events, (Lines{
                             "status:Editing the Lock Screen",
                             "ok:1",
                             "read",
                             "forward:Url",
                             "message:" + kNoUrlMessage,
                             "log:" + kNoUrlLog,
                             "log:" + kNoSslLog,
                             "forward:Url",
                             "message:" + kNoSslMessage,
                             "log:" + kNoHelpLog,
                             "forward:UrlHelp",
                             "message:" + kNoHelpMessage,
                             "log:" + kNoEmailLog,
                             "forward:Email",
                             "message:" + kNoEmailMessage,
                             "message:" + kShortMessage,
                             "log:" + kShortLog,
                             "forward:SplashDelay",
                             "status:Done",
                         }));
}

struct ConversionCase {
    const char* delay;
    const char* error;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << "\"" << c.delay << "\""; }

// Texts that the page check cannot convert to an integer: empty, letters, beyond 32 bits, or with
// a leading blank.
const ConversionCase kConversionCases[] = {
    {"", "'' is not a valid integer value"},
    {"12a4", "'12a4' is not a valid integer value"},
    {"3000000000", "'3000000000' is not a valid integer value"},
    {" 4000", "' 4000' is not a valid integer value"},
};

class DelayConversionFailure : public testing::TestWithParam<ConversionCase> {};

// The empty email warning is logged before the delay conversion throws AppError, so the log holds
// only the start line and that warning. Nothing is generated, copied, stored or written to a batch
// file, and the status stays on editing.
TEST_P(DelayConversionFailure, EndsTheRunAfterTheLinesLoggedBeforeIt) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    wb.page.email = "";
    wb.page.splashScreen = 1;
    wb.page.splashDelay = GetParam().delay;
    try {
        qv::ButtonOKClick(wb);
        FAIL() << "no error";
    } catch (const qv::AppError& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
    EXPECT_EQ(wb.log, (Lines{"*** LOCK START: 12.03.2024 10:11:10 ***", kNoEmailLog}));
    EXPECT_EQ(wb.status, "Editing the Lock Screen");
    EXPECT_EQ(wb.messageLine, kNoEmailMessage);
    EXPECT_TRUE(wb.Events("generated").empty());
    EXPECT_TRUE(wb.Events("clipboard").empty());
    EXPECT_TRUE(wb.Events("last").empty());
    EXPECT_TRUE(wb.Events("batch").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayConversionFailure, testing::ValuesIn(kConversionCases));

TEST(Generation, RunsTheWholeRoadInOrder) {
    RecordingWorkbench wb;
    wb.page.callingProgram = "APP.EXE";  // every other control at its default, design combos unselected
    qv::ButtonLockGenerateClick(wb);
    const std::string line = "TVQVL.EXE /PAPP.EXE ";
    // After the check passes, the page is read again, the three unselected combos take index 0
    // ("design:0,0,0"), and the same line goes to the generated field, the clipboard and the
    // last-parameters store. Then come the three report lines, the batch file (the event records
    // 36), the note naming the calling program, the end line, a log line of one blank and the
    // closing message.
    EXPECT_EQ(wb.events, (Lines{
                             "status:Generating the Lock Parameters",
                             "date",
                             "log:*** LOCK START: 12.03.2024 10:11:10 ***",
                             "status:Editing the Lock Screen",
                             "ok:1",
                             "read",
                             "forward:Url",
                             "message:" + kNoUrlMessage,
                             "log:" + kNoUrlLog,
                             "log:" + kNoSslLog,
                             "forward:Url",
                             "message:" + kNoSslMessage,
                             "log:" + kNoHelpLog,
                             "forward:UrlHelp",
                             "message:" + kNoHelpMessage,
                             "log:" + kNoEmailLog,
                             "forward:Email",
                             "message:" + kNoEmailMessage,
                             "status:Done",
                             "read",
                             "status:Generating the Lock Parameters",
                             "design:0,0,0",
                             "generated:" + line,
                             "clipboard:" + line,
                             "last:" + line,
                             "log:LOCK: Generated the Lock Parameters. They are currently in the clipboard.",
                             "log:LOCK: The Lock Parameters are 20 bytes in length.",
                             "log:LOCK: The Lock Parameters are: " + line,
                             "status:Done",
                             "status:Creating Lock Batch File",
                             "date",
                             "batch:36",
                             "status:",
                             "log:LOCK: Batch file TVQVLOCK.BAT was generated.",
                             "log:LOCK NOTE: Program file APP.EXE and TVQVL.EXE must exist in the same directory.",
                             "date",
                             "log:*** LOCK END: 12.03.2024 10:11:12 ***",
                             "log: ",
                             "message:Lock parameters generated. Check Messages Page.",
                             "status:Done",
                         }));
    // Design selection writes the first item texts back into the page.
    EXPECT_EQ(wb.page.formColor, "Button Face Gray");
    EXPECT_EQ(wb.page.fontName, "MS Sans Serif");
    EXPECT_EQ(wb.page.fontSize, "8");
    EXPECT_EQ(wb.batchFile[32], "REM * DATE GENERATED: 12.03.2024 10:11:11");
    EXPECT_EQ(wb.batchFile[35], "START " + line);
}

// A closed clipboard changes only the first report line and the closing message. The run still
// shows, keeps, logs and writes the line to the batch file, and lockScreenOK stays true.
TEST(Generation, AClipboardThatStaysClosedIsReportedAndNothingClaimsTheLineIsThere) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    wb.clipboardOpens = false;
    qv::ButtonOKClick(wb);
    const std::string line = "TVQVL.EXE /Hhelp.example.com /Msales@example.com /PAPP.EXE /Qshop.example.com ";
    // The run goes on as ever: the line is shown, kept, logged and in the batch file.
    EXPECT_EQ(wb.generated, line);
    EXPECT_EQ(wb.lastLockParameters, line);
    EXPECT_EQ(wb.batchFile[35], "START " + line);
    EXPECT_EQ(wb.log[1], "LOCK WARNING: Generated the Lock Parameters, but the clipboard could not be opened. They "
                         "are not in the clipboard.");
    EXPECT_EQ(wb.log[3], "LOCK: The Lock Parameters are: " + line);
    for (const std::string& logged : wb.log) EXPECT_EQ(logged.find("currently in the clipboard"), std::string::npos);
    EXPECT_EQ(wb.messageLine, "WARNING: Lock parameters generated, but not put in the clipboard. Check Messages Page.");
    EXPECT_EQ(wb.status, "Done");
    EXPECT_TRUE(wb.lockScreenOK);
}

// No design event is recorded when every combo is already selected; color index 2 still yields
// /F200000.
TEST(Generation, ShowsNoDesignSelectionWhenEveryComboHasOne) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    wb.page.formColorIndex = 2;
    wb.page.fontNameIndex = 0;
    wb.page.fontSizeIndex = 0;
    qv::ButtonLockGenerateClick(wb);
    EXPECT_TRUE(wb.Events("design").empty());
    EXPECT_EQ(wb.lastLockParameters,
              "TVQVL.EXE /F200000 /Hhelp.example.com /Msales@example.com /PAPP.EXE /Qshop.example.com ");
}

// The note quotes the whole calling program while /P keeps its first 15 characters.
TEST(Generation, NoteNamesTheWholeCallingProgramWhileTheSwitchCutsIt) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    wb.page.callingProgram = "ABCDEFGHIJKLMNOPQRST";
    qv::ButtonOKClick(wb);
    EXPECT_EQ(wb.lastLockParameters,
              "TVQVL.EXE /Hhelp.example.com /Msales@example.com /PABCDEFGHIJKLMNO /Qshop.example.com ");
    EXPECT_NE(std::find(wb.log.begin(), wb.log.end(),
                        "LOCK NOTE: Program file ABCDEFGHIJKLMNOPQRST and TVQVL.EXE must exist in the same directory."),
              wb.log.end());
}

// A 300-character title pushes the line past 255. The length warning lands at log[4], right after
// the line itself and before the batch-file line.
TEST(Generation, TooLongCommandLineAddsTheWarningLine) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    wb.page.title = std::string(300, 'x');
    qv::ButtonLockGenerateClick(wb);
    EXPECT_EQ(wb.log[4], "LOCK WARNING: The Lock Parameters are too long and may cause problems. You will have to "
                         "split them up in your program via concatenation.");
    EXPECT_EQ(wb.log[5], "LOCK: Batch file TVQVLOCK.BAT was generated.");
}

// A second run replaces the generated field, clipboard, stored line and batch file. Its batch
// stamp comes from the later dates, with one second per recorded "date" event.
TEST(Generation, SecondRunReplacesEverythingWithItsOwnTime) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    qv::ButtonLockGenerateClick(wb);
    wb.page.title = "Again";
    qv::ButtonLockGenerateClick(wb);
    EXPECT_EQ(wb.generated, wb.lastLockParameters);
    EXPECT_EQ(wb.clipboard, wb.lastLockParameters);
    EXPECT_EQ(wb.batchFile[35], "START " + wb.lastLockParameters);
    EXPECT_EQ(wb.lastLockParameters,
              "TVQVL.EXE /Hhelp.example.com /Msales@example.com /PAPP.EXE /Qshop.example.com /TAgain ");
    EXPECT_EQ(wb.batchFile[32], "REM * DATE GENERATED: 12.03.2024 10:11:14");
}

// A refused check from the Lock button logs only the start line and the error, with no end line.
// Earlier generated, clipboard and stored values stay untouched, focus goes to CallingProgram and
// the page switches to Lock.
TEST(Generation, RefusedCheckFromTheLockButtonLeavesAStartLineWithoutEnd) {
    RecordingWorkbench wb;
    wb.generated = wb.clipboard = wb.lastLockParameters = "TVQVL.EXE /PAPP.EXE ";
    wb.activePage = Page::Messages;
    qv::ButtonLockGenerateClick(wb);
    EXPECT_EQ(wb.log, (Lines{"*** LOCK START: 12.03.2024 10:11:10 ***", "LOCK ERROR: Calling Program required"}));
    EXPECT_FALSE(wb.lockScreenOK);
    EXPECT_EQ(wb.messageLine, "ERROR: Calling Program required");
    EXPECT_EQ(wb.status, "Editing the Lock Screen");
    EXPECT_EQ(wb.activePage, Page::Lock);
    EXPECT_EQ(wb.focused, "CallingProgram");
    EXPECT_EQ(wb.generated, "TVQVL.EXE /PAPP.EXE ");
    EXPECT_TRUE(wb.Events("generated").empty());
    EXPECT_TRUE(wb.Events("clipboard").empty());
    EXPECT_TRUE(wb.Events("last").empty());
    EXPECT_TRUE(wb.Events("batch").empty());
}

// ButtonOKClick records its own ok:1 before the check's ok:1 and the refusal's 0. On refusal it
// adds the termination and end lines but not the blank line, and writes no batch file.
TEST(AllButton, RefusedCheckEndsWithTheTerminationAndEndLinesButNoBlankLine) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    wb.page.callingProgram = "";
    qv::ButtonOKClick(wb);
    EXPECT_EQ(wb.log, (Lines{
                          "*** LOCK START: 12.03.2024 10:11:10 ***",
                          "LOCK ERROR: Calling Program required",
                          "LOCK Processing terminiated due to errors",
                          "*** LOCK END: 12.03.2024 10:11:11 ***",
                      }));
    EXPECT_EQ(wb.Events("ok"), (Lines{"1", "1", "0"}));
    EXPECT_EQ(wb.messageLine, "ERROR: Calling Program required");
    EXPECT_EQ(wb.status, "Editing the Lock Screen");
    EXPECT_TRUE(wb.Events("batch").empty());
}

// A passing check ends with the end line and a final log line of one blank, and ok is never set
// false.
TEST(AllButton, PassedCheckEndsLikeTheLockButton) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    qv::ButtonOKClick(wb);
    EXPECT_TRUE(wb.lockScreenOK);
    EXPECT_EQ(wb.log.back(), " ");
    EXPECT_EQ(wb.log[wb.log.size() - 2], "*** LOCK END: 12.03.2024 10:11:12 ***");
    EXPECT_EQ(wb.messageLine, "Lock parameters generated. Check Messages Page.");
    EXPECT_EQ(wb.status, "Done");
    EXPECT_EQ(wb.Events("ok"), (Lines{"1", "1"}));
}

// From QuickStart the SSL warning neither switches pages nor changes the closing message, and
// without SSL the address goes out as /U.
TEST(AllButton, FromQuickStartKeepsThePageForTheSslWarning) {
    RecordingWorkbench wb;
    wb.page = CompletePage();
    wb.page.secure = false;
    wb.activePage = Page::QuickStart;
    qv::ButtonOKClick(wb);
    EXPECT_EQ(wb.activePage, Page::QuickStart);
    EXPECT_EQ(wb.log[1], kNoSslLog);
    EXPECT_EQ(wb.lastLockParameters,
              "TVQVL.EXE /Hhelp.example.com /Msales@example.com /PAPP.EXE /Ushop.example.com ");
    EXPECT_EQ(wb.messageLine, "Lock parameters generated. Check Messages Page.");
}

}  // namespace
