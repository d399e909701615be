// Generation from the Lock page's OK button and the "&All" button on the real window:
// the command line in its field, on the clipboard and in LastLockParameters, the message
// log, the batch file page, and the roads that stop on the page check.
#include <string>
#include <vector>

#include "core/Text.h"
#include "support/MainWindowFixture.h"
#include "workbench/ui/LockPageHandlers.h"

namespace qvtest {
namespace {

using qv::ui::Page;


// Which button starts the run.
enum class Button { LockPageOK, All };
// Used only as the trace label, so a failure shows which button's pass it came from.
const char* Name(Button run) { return run == Button::All ? "&All" : "OK"; }

class LockGenerationTest : public MainWindowTest {
protected:
    // The Quick Start setting is turned off before Start so that the Lock page is in front; the
    // assert stops the test early if it is not.
    void StartOnLockPage() {
        WriteSetting("Options", "Quick Start", "0");
        Start();
        ASSERT_EQ(Form().ActivePage(), Page::Lock);
    }

    void Press(Button run) {
        (run == Button::All ? Form().ButtonOK : Form().ButtonLockGenerate).Click();
        PumpMessages();
    }

    std::vector<std::string> LogLines() { return qv::SplitLines(Form().MemoMessages.Text()); }

    // Every field filled, so that the page check finds nothing to warn about.
    void FillEveryField() {
        auto& f = Form();
        f.EditLockCallingProgram.SetText("KillerApp.exe");
        f.EditLockTitle.SetText("Killer Demo");
        f.EditLockProductName.SetText("Killer App");
        f.EditLockPrice.SetText("19.95");
        f.EditLockURL.SetText("shop.example.com/buy");
        f.CheckBoxLockSecure.SetChecked(true);
        f.EditLockURLHelp.SetText("www.example.com/help");
        f.EditLockEmail.SetText("sales@example.com");
        f.EditLockContactName.SetText("Jo Bloggs");
        f.RadioGroupSplashScreen.SetItemIndex(1);
        f.EditLockSplashScreenDelay.SetText("2500");
        f.RadioGroupSplashShape.SetItemIndex(3);
        // Index 2 of the color list is Teal, as the test below checks, and it gives the first
        // digit of the "/F" switch.
        f.ComboBoxLockFormColor.SetItemIndex(2);  // Teal; font name and size left unselected
        f.RadioGroupLockBevelWidth.SetItemIndex(3);
    }
};

// This is 158 characters, the length that the log reports; the title and product name have their
// spaces turned into underscores, and with secure checked the URL goes out as /Q.
constexpr const char* kEveryFieldCommandLine =
    "TVQVL.EXE /F200003 /$19.95 /S2500 /X /Hwww.example.com/help /Msales@example.com /NJo_Bloggs /OKiller_App "
    "/PKillerApp.exe /Qshop.example.com/buy /TKiller_Demo ";

// A log line that carries the date and time read during the run.
::testing::AssertionResult StampedLine(const std::string& line, const std::string& prefix, const std::string& before,
                                       const std::string& after) {
    // The stamp may be read in either second around the run, so a line matches if it carries
    // either the time taken before the click or the one taken after it.
    if (line == prefix + before + " ***" || line == prefix + after + " ***") return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "line \"" << line << "\" is not " << prefix << "<" << before << ">";
}

TEST_F(LockGenerationTest, BothButtonsGenerateTheCommandLineTheLogAndTheBatchFile) {
    for (Button run : {Button::LockPageOK, Button::All}) {
        SCOPED_TRACE(Name(run));
        // Settings are deleted and the window is restarted on each pass, so neither button's pass
        // inherits state from the other.
        DeleteSettings();
        StartOnLockPage();
        auto& f = Form();
        FillEveryField();
        f.MemoMessages.SetText("an earlier line");
        f.MemoLockBatchFile.SetText("text the vendor typed");
        // The clipboard and the batch memo are given other contents first, so the checks prove
        // that the run replaced them.
        SetClipboardText("something else");
        // Focus is placed in a text field before the click, as it would be after typing.
        FocusOn(f.EditLockTitle);

        const std::string before = f.DateTimeText();
        Press(run);
        const std::string after = f.DateTimeText();

        EXPECT_EQ(f.EditGeneratedLockParameters.Text(), kEveryFieldCommandLine);
        EXPECT_EQ(ClipboardText(), kEveryFieldCommandLine);
        EXPECT_EQ(f.LastLockParameters, kEveryFieldCommandLine);
        EXPECT_TRUE(f.LockScreenOK);
        // The unselected design combo boxes now show their first items.
        EXPECT_EQ(f.ComboBoxLockFontName.ItemIndex(), 0);
        EXPECT_EQ(f.ComboBoxLockFontName.Text(), "MS Sans Serif");
        EXPECT_EQ(f.ComboBoxLockFontSize.Text(), "8");
        EXPECT_EQ(f.ComboBoxLockFormColor.Text(), "Teal");

        const std::vector<std::string> log = LogLines();
        // One earlier line, then eight from the run, the last of which is a single space.
        ASSERT_EQ(log.size(), 9u);
        EXPECT_EQ(log[0], "an earlier line");
        EXPECT_TRUE(StampedLine(log[1], "*** LOCK START: ", before, after));
        EXPECT_EQ(log[2], "LOCK: Generated the Lock Parameters. They are currently in the clipboard.");
        EXPECT_EQ(log[3], "LOCK: The Lock Parameters are 158 bytes in length.");
        EXPECT_EQ(log[4], std::string("LOCK: The Lock Parameters are: ") + kEveryFieldCommandLine);
        EXPECT_EQ(log[5], "LOCK: Batch file TVQVLOCK.BAT was generated.");
        EXPECT_EQ(log[6], "LOCK NOTE: Program file KillerApp.exe and TVQVL.EXE must exist in the same directory.");
        EXPECT_TRUE(StampedLine(log[7], "*** LOCK END: ", before, after));
        EXPECT_EQ(log[8], " ");

        // The batch file replaces the page's text and is shown in Courier at the page's size.
        const std::vector<std::string> batch = qv::SplitLines(f.MemoLockBatchFile.Text());
        ASSERT_EQ(batch.size(), 36u);
        EXPECT_EQ(batch[0], "@ECHO OFF");
        EXPECT_EQ(batch[26], "REM * PRODUCT NAME: Killer App");
        EXPECT_EQ(batch[27], "REM * VENDOR URL:   http://shop.example.com/buy");
        EXPECT_TRUE(batch[32] == "REM * DATE GENERATED: " + before || batch[32] == "REM * DATE GENERATED: " + after)
            << batch[32];
        EXPECT_EQ(batch[35], std::string("START ") + kEveryFieldCommandLine);
        // The generated batch text also fills the batch file page's memo, so both memos hold the
        // same text.
        EXPECT_EQ(f.MemoLockBatchFile.Text(), f.MemoBatchFile.Text());
        EXPECT_EQ(f.MemoLockBatchFile.CurrentFont().name, "Courier");
        EXPECT_EQ(f.MemoLockBatchFile.CurrentFont().size, f.windowFont.size);
        EXPECT_EQ(f.MemoLockBatchFile.CurrentFont().bold, f.windowFont.bold);

        EXPECT_EQ(f.LabelMessage.Text(), "Lock parameters generated. Check Messages Page.");
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Done");
        // An empty list shows that a fully filled page raised no message box at all.
        EXPECT_TRUE(Boxes().Boxes().empty());
    }
}

// A text typed into a design combo box selects the item it names, in any letter case, as
// auto-complete would; a text that names no item leaves the box to take its first item.
TEST_F(LockGenerationTest, ATextTypedIntoADesignComboBoxSelectsTheItemItNames) {
    using qv::ui::ComboBox;
    using qv::ui::TFormQuorvaneArtificer;
    // The three ways of starting a run that the table covers: the Lock page's OK button, the Enter
    // key and the "&All" button.
    enum class Road { OKClicked, Enter, AllClicked };
    const struct {
        ComboBox& (*box)(TFormQuorvaneArtificer&);
        int selectedBefore;  // chosen from the list before typing; -1: none
        const char* typed;
        Road road;
        const char* design;  // the "/F" switch written, "" for none
        const char* shown;   // the box's text afterwards
    } rows[] = {
        {[](TFormQuorvaneArtificer& f) -> ComboBox& { return f.ComboBoxLockFormColor; }, -1, "Teal", Road::OKClicked,
         "/F200000 ", "Teal"},
        {[](TFormQuorvaneArtificer& f) -> ComboBox& { return f.ComboBoxLockFormColor; }, -1, "tEaL", Road::Enter,
         "/F200000 ", "Teal"},
        {[](TFormQuorvaneArtificer& f) -> ComboBox& { return f.ComboBoxLockFormColor; }, 3, "white", Road::AllClicked,
         "/F400000 ", "White"},
        {[](TFormQuorvaneArtificer& f) -> ComboBox& { return f.ComboBoxLockFormColor; }, -1, "Mauve", Road::OKClicked,
         "", "Button Face Gray"},
        {[](TFormQuorvaneArtificer& f) -> ComboBox& { return f.ComboBoxLockFontName; }, -1, "GEORGIA", Road::Enter,
         "/F060000 ", "Georgia"},
        {[](TFormQuorvaneArtificer& f) -> ComboBox& { return f.ComboBoxLockFontName; }, -1, "Comic Sans", Road::Enter,
         "", "MS Sans Serif"},
        {[](TFormQuorvaneArtificer& f) -> ComboBox& { return f.ComboBoxLockFontSize; }, -1, "12", Road::OKClicked,
         "/F002000 ", "12"},
        {[](TFormQuorvaneArtificer& f) -> ComboBox& { return f.ComboBoxLockFontSize; }, -1, "14", Road::AllClicked, "",
         "8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        DeleteSettings();
        StartOnLockPage();
        auto& f = Form();
        f.EditLockCallingProgram.SetText("APP.EXE");
        ComboBox& box = row.box(f);
        // A row with a selection before typing shows that typed text replaces the earlier choice:
        // White replaces item 3.
        if (row.selectedBefore >= 0) box.SetItemIndex(row.selectedBefore);
        FocusOn(box);
        // The user types over the box's text, key by key, through the program's own loop.
        HWND edit = box.Parts().back();
        ASSERT_NE(edit, box.Handle());
        // Selecting all first makes the first typed character replace the box's current text.
        SendMessageA(edit, EM_SETSEL, 0, -1);
        for (char c : std::string(row.typed)) {
            MSG message{};
            message.hwnd = edit;
            message.message = WM_CHAR;
            message.wParam = static_cast<unsigned char>(c);
            // The lParam value 1 is the key's repeat count; PreTranslate gets first sight of each
            // message, as in the program's loop, and only what it leaves is dispatched.
            message.lParam = 1;
            if (!f.PreTranslate(message)) DispatchMessageA(&message);
        }
        PumpMessages();
        // Before the run, the box holds the typed text as typed, letter case included, so any
        // change after the run comes from generation.
        ASSERT_EQ(box.Text(), row.typed);

        switch (row.road) {
        case Road::OKClicked: Press(Button::LockPageOK); break;
        case Road::AllClicked: Press(Button::All); break;
        case Road::Enter: PressKey(VK_RETURN); break;
        }

        EXPECT_EQ(f.EditGeneratedLockParameters.Text(), std::string("TVQVL.EXE ") + row.design + "/PAPP.EXE ");
        EXPECT_EQ(box.Text(), row.shown);
        // The text shown must also match the text of the selected list item, which proves that the
        // item was really selected and not just the text set; with no selection the comparison is
        // against "".
        EXPECT_EQ(box.ItemIndex() >= 0 ? qv::ui::ComboItemText(box.Handle(), box.ItemIndex()) : "", row.shown);
    }
}

TEST_F(LockGenerationTest, ASecondGenerationReplacesTheBatchFileAndExtendsTheLog) {
    StartOnLockPage();
    auto& f = Form();
    f.EditLockCallingProgram.SetText("APP.EXE");
    Press(Button::LockPageOK);
    const std::size_t firstRun = LogLines().size();
    f.EditLockCallingProgram.SetText("OTHER.EXE");
    Press(Button::LockPageOK);

    EXPECT_EQ(f.EditGeneratedLockParameters.Text(), "TVQVL.EXE /POTHER.EXE ");
    EXPECT_EQ(ClipboardText(), "TVQVL.EXE /POTHER.EXE ");
    // Without a preset log line, the second run adds exactly as many lines as the first, so the
    // log doubles in length.
    EXPECT_EQ(LogLines().size(), 2 * firstRun);
    const std::vector<std::string> batch = qv::SplitLines(f.MemoLockBatchFile.Text());
    // A second run still gives 36 lines, because the batch file is replaced rather than appended
    // to.
    ASSERT_EQ(batch.size(), 36u);
    EXPECT_EQ(batch[35], "START TVQVL.EXE /POTHER.EXE ");
}

TEST_F(LockGenerationTest, AnEmptyCallingProgramStopsBothButtonsAndBringsTheFieldForward) {
    struct Case { Button run; Page startPage; std::vector<std::string> closingLines; };
    const Case cases[] = {
        {Button::LockPageOK, Page::Lock, {}},
        {Button::All, Page::Messages, {"LOCK Processing terminiated due to errors", "*** LOCK END: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.run));
        DeleteSettings();
        StartOnLockPage();
        auto& f = Form();
        // Other fields left empty: an error ends the check before any warning.
        f.EditGeneratedLockParameters.SetText("TVQVL.EXE /POLD.EXE ");
        f.LastLockParameters = "TVQVL.EXE /POLD.EXE ";
        f.MemoLockBatchFile.SetText("old batch");
        SetClipboardText("kept");
        FocusOn(f.EditLockEmail);
        // The start page differs between cases, so the check on ActivePage shows that the error
        // brings the Lock page forward.
        f.ShowPage(c.startPage);

        Press(c.run);

        EXPECT_EQ(f.ActivePage(), Page::Lock);
        EXPECT_TRUE(f.EditLockCallingProgram.Focused());
        EXPECT_FALSE(f.LockScreenOK);
        EXPECT_EQ(f.LabelMessage.Text(), "ERROR: Calling Program required");
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Editing the Lock Screen");
        const std::vector<std::string> log = LogLines();
        ASSERT_EQ(log.size(), 2 + c.closingLines.size());
        // rfind(prefix, 0) == 0 checks only that the line starts with the prefix, so the time in
        // the line is not compared.
        EXPECT_EQ(log[0].rfind("*** LOCK START: ", 0), 0u) << log[0];
        EXPECT_EQ(log[1], "LOCK ERROR: Calling Program required");
        for (std::size_t i = 0; i < c.closingLines.size(); ++i)
            EXPECT_EQ(log[2 + i].rfind(c.closingLines[i], 0), 0u) << log[2 + i];
        // Nothing of an earlier generation is touched.
        EXPECT_EQ(f.EditGeneratedLockParameters.Text(), "TVQVL.EXE /POLD.EXE ");
        EXPECT_EQ(f.LastLockParameters, "TVQVL.EXE /POLD.EXE ");
        EXPECT_EQ(f.MemoLockBatchFile.Text(), "old batch");
        EXPECT_EQ(ClipboardText(), "kept");
    }
}

TEST_F(LockGenerationTest, WarningsLeaveTheQuickStartPageInFrontUnlessTheRegistrationAddressIsMissing) {
    // The Quick Start page is showing after start (the start-up page flag defaults to true).
    struct Case { const char* url; Page page; const char* messageLine; };
    // A URL is given only in the first case, so the second case adds the Registration URL warning,
    // which moves the page and the message line; the e-mail warning shows and the e-mail field
    // takes focus.
    const Case cases[] = {
        {"shop.example.com", Page::QuickStart, "untouched"},
        {"", Page::Lock, "WARNING: Consumer cannot contact you without an e-mail address."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        DeleteSettings();
        Start();
        auto& f = Form();
        ASSERT_EQ(f.ActivePage(), Page::QuickStart);
        f.EditLockCallingProgram.SetText("APP.EXE");
        f.EditLockURL.SetText(c.url);
        f.SetMessageLine("untouched");

        // The check alone is called, without generation, so the log holds only warnings and
        // LockScreenOK reports that none of them is an error.
        f.lockPage->EditLockScreen();
        PumpMessages();

        EXPECT_TRUE(f.LockScreenOK);
        EXPECT_EQ(f.ActivePage(), c.page);
        EXPECT_EQ(f.LabelMessage.Text(), c.messageLine);
        if (c.page == Page::Lock) {
            EXPECT_TRUE(f.EditLockEmail.Focused());
        }
        // The text and spacing of the SSL warning are checked exactly as the program writes them.
        std::vector<std::string> expected = {
            "LOCK WARNING:  Consumer will probably not buy your product without using secure server (SSL).",
            "LOCK WARNING: Consumer cannot visit your website without a Help URL.",
            "LOCK WARNING: Consumer cannot contact you without an e-mail address."};
        // The registration warning is logged before all the others when it appears.
        if (*c.url == '\0')
            expected.insert(expected.begin(), "LOCK WARNING: Consumer cannot buy your product without a Registration URL.");
        EXPECT_EQ(LogLines(), expected);
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Done");
    }
}

TEST_F(LockGenerationTest, TheAllRunFromTheQuickStartPageGeneratesAndKeepsThatPage) {
    Start();
    auto& f = Form();
    f.EditLockCallingProgram.SetText("APP.EXE");
    f.EditLockURL.SetText("shop.example.com");
    // ButtonOKClick is the "&All" handler, called directly while the Quick Start page is in front;
    // with the registration URL given, no warning changes the page.
    f.lockPage->ButtonOKClick();
    PumpMessages();
    EXPECT_EQ(f.ActivePage(), Page::QuickStart);
    EXPECT_EQ(f.EditGeneratedLockParameters.Text(), "TVQVL.EXE /PAPP.EXE /Ushop.example.com ");
    EXPECT_EQ(f.LabelMessage.Text(), "Lock parameters generated. Check Messages Page.");
}

TEST_F(LockGenerationTest, ADelayThatIsNotANumberEndsTheRunInTheDefaultErrorBox) {
    for (Button run : {Button::LockPageOK, Button::All}) {
        SCOPED_TRACE(Name(run));
        DeleteSettings();
        StartOnLockPage();
        Boxes().Clear();
        auto& f = Form();
        FillEveryField();
        f.EditLockSplashScreenDelay.SetText("abc");
        f.EditGeneratedLockParameters.SetText("TVQVL.EXE /POLD.EXE ");
        SetClipboardText("kept");
        // The OK answer is queued before the run so that the error box does not wait for a user.
        Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);

        Press(run);

        ASSERT_EQ(Boxes().Boxes().size(), 1u);
        EXPECT_EQ(Boxes().Boxes()[0].kind, qv::ui::BoxKind::Error);
        EXPECT_EQ(Boxes().Boxes()[0].text, "'abc' is not a valid integer value.");
        EXPECT_EQ(Boxes().Boxes()[0].caption, qv::ui::kApplicationTitle);
        // The start line only: neither button logs anything after the error.
        const std::vector<std::string> log = LogLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].rfind("*** LOCK START: ", 0), 0u);
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Editing the Lock Screen");
        EXPECT_EQ(f.EditGeneratedLockParameters.Text(), "TVQVL.EXE /POLD.EXE ");
        // LastLockParameters is empty after the fresh start, and the failed run leaves it so,
        // while the generated field keeps its preset text.
        EXPECT_EQ(f.LastLockParameters, "");
        EXPECT_EQ(ClipboardText(), "kept");
        EXPECT_TRUE(f.MemoLockBatchFile.Text().empty());
    }
}

}  // namespace
}  // namespace qvtest
