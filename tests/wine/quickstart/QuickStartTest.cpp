// The Quick Start page: its fields feed the Lock page, its All button checks them and
// runs the generation, its links change pages and its check box turns itself off.
#include <gtest/gtest.h>

#include <string>

#include "support/MainWindowFixture.h"

namespace qvtest {
namespace {

using qv::ui::Edit;
using qv::ui::Page;

// Expected LabelMessage text when the Quick Start calling program field is empty; the All-button
// test compares it exactly, and it is reported whatever the URL field holds.
constexpr const char* kCallingProgramMissing = "ERROR: Calling Program is missing.";
// Expected LabelMessage text when the calling program is filled but the URL field is empty; it
// must match to the last character.
constexpr const char* kRegistrationUrlMissing =
    "WARNING: Registration URL is missing. Customers cannot buy your software without a Registration URL. For "
    "Quick Start demonstration purposes, this is a required field. It is not a required field on the Lock page.";

// Clicks a control with the mouse, as the user does.
void MouseClick(const qv::ui::Control& control) {
    // SendMessageA is synchronous, so the control handles the button-down and the button-up, both
    // at client point (2,2), before this returns; PumpMessages then drains whatever the click
    // posted, so page changes are done before the caller checks them.
    SendMessageA(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    PumpMessages();
}

class QuickStartTest : public MainWindowTest {
protected:
    // Pointers to members name a Quick Start field and its Lock page counterpart, so one loop body
    // can test every pair on whichever form Form() returns; name only labels failing assertions.
    struct FieldPair {
        Edit qv::ui::TFormQuorvaneArtificer::*quickStart;
        Edit qv::ui::TFormQuorvaneArtificer::*lock;
        const char* name;
    };
    static constexpr FieldPair kFields[] = {
        {&qv::ui::TFormQuorvaneArtificer::EditQuickStartCallingProgram,
         &qv::ui::TFormQuorvaneArtificer::EditLockCallingProgram, "calling program"},
        {&qv::ui::TFormQuorvaneArtificer::EditQuickStartURL, &qv::ui::TFormQuorvaneArtificer::EditLockURL,
         "registration address"},
    };

    // Types a text into a field and leaves it for the check box, as the user would.
    void TypeAndLeave(Edit& field, const std::string& text) {
        // The field must hold the focus before its text is set, so that moving the focus to
        // CheckBox1 afterwards makes it lose the focus, which is when these tests expect the copy
        // to the Lock page.
        FocusOn(field);
        field.SetText(text);
        FocusOn(Form().CheckBox1);
    }
};

TEST_F(QuickStartTest, LeavingAFilledFieldCopiesItIntoTheLockPage) {
    Start();
    auto& form = Form();
    for (const FieldPair& pair : kFields) {
        Edit& quickStart = form.*pair.quickStart;
        Edit& lock = form.*pair.lock;
        // The Lock field starts with a different text, so an equal text afterwards can only come
        // from the copy; the trailing space in the typed text must survive it.
        lock.SetText("on the Lock page");
        TypeAndLeave(quickStart, "KillerApp.exe ");
        EXPECT_EQ(lock.Text(), "KillerApp.exe ") << pair.name;
        // An emptied field leaves the Lock page's as it is.
        TypeAndLeave(quickStart, "");
        EXPECT_EQ(lock.Text(), "KillerApp.exe ") << pair.name;
    }
}

TEST_F(QuickStartTest, NothingIsCopiedWhileAProjectIsBeingOpened) {
    Start();
    auto& form = Form();
    // While loadingFlag is set, leaving a field must not copy; it is cleared after the loop.
    form.loadingFlag = true;
    for (const FieldPair& pair : kFields) {
        (form.*pair.lock).SetText("on the Lock page");
        TypeAndLeave(form.*pair.quickStart, "typed");
        EXPECT_EQ((form.*pair.lock).Text(), "on the Lock page") << pair.name;
    }
    form.loadingFlag = false;
}

TEST_F(QuickStartTest, AllStopsAtAnEmptyQuickStartField) {
    struct Case {
        const char* callingProgram;
        const char* url;
        const char* message;
        Edit qv::ui::TFormQuorvaneArtificer::*focus;
    };
    // The calling program is checked first: with both fields empty its message wins and it takes
    // the focus; the URL message appears only once the calling program is filled.
    const Case cases[] = {
        {"", "", kCallingProgramMissing, &qv::ui::TFormQuorvaneArtificer::EditQuickStartCallingProgram},
        {"", "http://example.com/buy", kCallingProgramMissing,
         &qv::ui::TFormQuorvaneArtificer::EditQuickStartCallingProgram},
        {"KillerApp.exe", "", kRegistrationUrlMissing, &qv::ui::TFormQuorvaneArtificer::EditQuickStartURL},
    };
    Start();
    auto& form = Form();
    // The Lock page fields are filled: only the Quick Start fields count here.
    form.EditLockCallingProgram.SetText("KillerApp.exe");
    form.EditLockURL.SetText("http://example.com/buy");
    for (const Case& c : cases) {
        form.EditQuickStartCallingProgram.SetText(c.callingProgram);
        form.EditQuickStartURL.SetText(c.url);
        // The focus starts on the check box, so the Focused check below shows that All moved it to
        // the empty field.
        FocusOn(form.CheckBox1);
        form.ButtonQuickStartAll.Click();
        PumpMessages();
        EXPECT_EQ(form.LabelMessage.Text(), c.message) << c.callingProgram << "|" << c.url;
        EXPECT_TRUE((form.*c.focus).Focused()) << c.callingProgram << "|" << c.url;
        EXPECT_EQ(form.ActivePage(), Page::QuickStart);
        // No command line and no memo text: the run stopped before generating anything.
        EXPECT_EQ(form.EditGeneratedLockParameters.Text(), "");
        EXPECT_EQ(form.MemoMessages.Text(), "");
    }
    // No box was recorded for any case; the stops are reported on the message line only.
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(QuickStartTest, AllGeneratesFromTheTypedFields) {
    Start();
    auto& form = Form();
    form.SetMessageLine("earlier message");
    FocusOn(form.EditQuickStartCallingProgram);
    form.EditQuickStartCallingProgram.SetText("KillerApp.exe");
    FocusOn(form.EditQuickStartURL);
    form.EditQuickStartURL.SetText("https://shop.example.com/buy");
    // A mouse click takes the focus first: the address reaches the Lock page before the run.
    FocusOn(form.ButtonQuickStartAll);
    // Click() runs after the explicit focus move, as a real mouse click would, so the URL field
    // has already been left and copied.
    form.ButtonQuickStartAll.Click();
    PumpMessages();
    const std::string commandLine = form.EditGeneratedLockParameters.Text();
    // rfind with position 0 matches only at the start, so this checks that the command line begins
    // with "TVQVL.EXE ".
    EXPECT_EQ(commandLine.rfind("TVQVL.EXE ", 0), 0u) << commandLine;
    EXPECT_NE(commandLine.find("/PKillerApp.exe "), std::string::npos) << commandLine;
    EXPECT_NE(commandLine.find("https://shop.example.com/buy"), std::string::npos) << commandLine;
    EXPECT_NE(form.MemoMessages.Text(), "");
    // The message line set before the run must have been replaced by the run's own message.
    EXPECT_NE(form.LabelMessage.Text(), "earlier message");
}

TEST_F(QuickStartTest, LinksBringUpTheMessagesAndToolsPages) {
    Start();
    auto& form = Form();
    MouseClick(form.Label50);
    EXPECT_EQ(form.ActivePage(), Page::Messages);
    EXPECT_TRUE(form.MemoMessages.Focused());
    form.ActionQuickStartExecute();
    MouseClick(form.Label51);
    EXPECT_EQ(form.ActivePage(), Page::Tools);
    EXPECT_TRUE(form.ButtonToolsTestLock.Focused());
}

TEST_F(QuickStartTest, CheckBoxTurnsTheStartUpPageOffForTheNextStart) {
    // One click checks the box, two clicks uncheck it again; in both cases the stored setting must
    // be "0" and the next start must open on the Lock page, so the first click turns the page off
    // whatever the box shows afterwards.
    for (int clicks : {1, 2}) {
        DeleteSettings();
        // "-1" turns the Quick Start page on for this start, and the box starts unchecked.
        WriteSetting("Options", "Quick Start", "-1");
        Start();
        EXPECT_FALSE(Form().CheckBox1.Checked());
        for (int click = 0; click < clicks; ++click) {
            SendMessageA(Form().CheckBox1.Handle(), BM_CLICK, 0, 0);
            PumpMessages();
        }
        EXPECT_EQ(Form().CheckBox1.Checked(), clicks == 1);
        EXPECT_EQ(ReadSetting("Options", "Quick Start"), "0") << clicks << " clicks";
        // Destroying the form makes the following Start() build a new one that reads the setting
        // written by the click.
        form_.reset();
        Start();
        EXPECT_EQ(Form().ActivePage(), Page::Lock) << clicks << " clicks";
        form_.reset();
    }
}

}  // namespace
}  // namespace qvtest
