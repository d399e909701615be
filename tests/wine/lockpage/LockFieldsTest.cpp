// Leaving the Lock page's fields, and the splash screen display choice that enables the
// page's controls.
#include <functional>
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
#include "workbench/ui/LockPageHandlers.h"

namespace qvtest {
namespace {

using qv::ui::Control;
using qv::ui::Page;

// The setting is written before Start, so the window reads it at start.
class LockFieldsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSetting("Options", "Quick Start", "0");
        Start();
    }
};

TEST_F(LockFieldsTest, LeavingTheAddressFieldsClearsTheMessageLine) {
    auto& f = Form();
    // Each address field is focused, the line is filled, and focus moves to EditLockTitle. Leaving
    // the field must empty the line.
    for (Control* field : {&f.EditLockCallingProgram, &f.EditLockURL, &f.EditLockURLHelp, &f.EditLockEmail}) {
        FocusOn(*field);
        f.SetMessageLine("WARNING: something");
        FocusOn(f.EditLockTitle);
        EXPECT_EQ(f.LabelMessage.Text(), "") << field->Id();
    }
    // A field without an exit handler leaves the line alone.
    f.SetMessageLine("WARNING: something");
    FocusOn(f.EditLockProductName);
    EXPECT_EQ(f.LabelMessage.Text(), "WARNING: something");
}

TEST_F(LockFieldsTest, LeavingThePriceJudgesIt) {
    struct Case { const char* price; bool valid; };
    // Two decimals, or an empty field, is valid. Three decimals or a letter is not: the error
    // shows, focus stays on the price and the text is kept.
    for (Case c : {Case{"1234.56", true}, Case{"", true}, Case{"12.345", false}, Case{"12a4", false}}) {
        SCOPED_TRACE(c.price);
        auto& f = Form();
        FocusOn(f.EditLockPrice);
        f.EditLockPrice.SetText(c.price);
        f.SetMessageLine("earlier text");
        FocusOn(f.EditLockTitle);
        EXPECT_EQ(f.LabelMessage.Text(),
                  c.valid ? "" : "ERROR: Price is invalid. Price must be in nnnn.nn format where n is a number.");
        EXPECT_EQ(f.EditLockPrice.Focused(), !c.valid);
        EXPECT_EQ(f.EditLockPrice.Text(), c.price);
    }
}

TEST_F(LockFieldsTest, TheLoadingFlagDoesNotSkipThePriceCheck) {
    auto& f = Form();
    FocusOn(f.EditLockPrice);
    f.EditLockPrice.SetText("1.2.3");
    // The flag is set only while focus leaves the field. The check still runs, unlike the splash
    // delay's check in the next test.
    f.loadingFlag = true;
    FocusOn(f.EditLockTitle);
    f.loadingFlag = false;
    EXPECT_EQ(f.LabelMessage.Text(), "ERROR: Price is invalid. Price must be in nnnn.nn format where n is a number.");
}

TEST_F(LockFieldsTest, LeavingTheSplashDelayJudgesIt) {
    const std::string tooShort =
        "WARNING: Splash Screen will not display very long. You should set display between 1000 and 8000.";
    const std::string tooLong =
        "WARNING: Splash Screen will display for too long. You should set display between 1000 and 8000.";
    struct Case { const char* delay; bool loading; std::string message; bool keepsFocus; std::string status; };
    const Case cases[] = {
        {"12a4", false, "ERROR: Invalid delay - must be number between 1000 and 8000", true, ""},
        {"0500", false, tooShort, false, ""},
        {"8001", false, tooLong, false, ""},
        {"9999", false, "", false, ""},
        {"2500", false, "", false, ""},
        // An empty field, or a project being opened: nothing at all happens.
        {"", false, "earlier text", false, "earlier status"},
        {"12a4", true, "earlier text", false, "earlier status"},
    };
    auto& f = Form();
    // Choosing index 1 enables the delay field (see the next test), so it can take focus.
    f.RadioGroupSplashScreen.SetItemIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.delay) + (c.loading ? " loading" : ""));
        FocusOn(f.EditLockSplashScreenDelay);
        f.EditLockSplashScreenDelay.SetText(c.delay);
        f.SetMessageLine("earlier text");
        f.SetStatus("earlier status");
        // The flag is on only while focus leaves the field and is reset at once, so the next case
        // starts with it off.
        f.loadingFlag = c.loading;
        FocusOn(f.EditLockTitle);
        f.loadingFlag = false;
        EXPECT_EQ(f.LabelMessage.Text(), c.message);
        EXPECT_EQ(f.EditLockSplashScreenDelay.Focused(), c.keepsFocus);
        EXPECT_EQ(f.EditLockSplashScreenDelay.Text(), c.delay);
        EXPECT_EQ(f.StatusBar1.SimpleText(), c.status);
    }
}

// The splash controls that follow the display choice, and the page's form group.
std::vector<Control*> SplashControls(qv::ui::TFormQuorvaneArtificer& f) {
    return {&f.RadioGroupImage, &f.EditLockSplashScreenDelay, &f.RadioGroupSplashShape, &f.LabelDisplayTime};
}

std::vector<Control*> FormGroup(qv::ui::TFormQuorvaneArtificer& f) {
    return {&f.LabelCallingProgram,  &f.LabelTitle,           &f.LabelProductName,  &f.LabelPrice,
            &f.LabelURL,             &f.LabelURLhelp,         &f.LabelEmail,        &f.LabelContactName,
            &f.LabelFormColor,       &f.LabelFontName,        &f.LabelFontSize,     &f.EditLockCallingProgram,
            &f.EditLockTitle,        &f.EditLockProductName,  &f.EditLockPrice,     &f.EditLockURL,
            &f.EditLockURLHelp,      &f.EditLockEmail,        &f.EditLockContactName, &f.CheckBoxLockSecure,
            &f.ComboBoxLockFormColor, &f.ComboBoxLockFontName, &f.ComboBoxLockFontSize,
            &f.RadioGroupLockBevelInner, &f.RadioGroupLockBevelOuter, &f.RadioGroupLockBevelWidth};
}

TEST_F(LockFieldsTest, TheChoicesStartAtTheirFirstItemsWithTheSplashControlsDisabled) {
    auto& f = Form();
    for (qv::ui::RadioGroup* group : {&f.RadioGroupSplashScreen, &f.RadioGroupImage, &f.RadioGroupSplashShape,
                                      &f.RadioGroupLockBevelInner, &f.RadioGroupLockBevelOuter,
                                      &f.RadioGroupLockBevelWidth})
        EXPECT_EQ(group->ItemIndex(), 0) << group->Id();
    // Every radio group starts at index 0, with the splash controls disabled, the form group
    // enabled and the delay at "4000".
    for (Control* control : SplashControls(f)) EXPECT_FALSE(control->Enabled()) << control->Id();
    for (Control* control : FormGroup(f)) EXPECT_TRUE(control->Enabled()) << control->Id();
    EXPECT_EQ(f.EditLockSplashScreenDelay.Text(), "4000");
}

TEST_F(LockFieldsTest, TheDisplayChoiceEnablesTheSplashControlsByClickAndByCode) {
    auto& f = Form();
    // Part 2 is clicked as Yes and part 1 as No.
    HWND yesItem = f.RadioGroupSplashScreen.Parts()[2];
    HWND noItem = f.RadioGroupSplashScreen.Parts()[1];
    struct Step { const char* how; std::function<void()> select; bool enabled; };
    const Step steps[] = {
        {"click Yes", [&] { SendMessageA(yesItem, BM_CLICK, 0, 0); }, true},
        {"click No", [&] { SendMessageA(noItem, BM_CLICK, 0, 0); }, false},
        {"code Yes", [&] { f.RadioGroupSplashScreen.SetItemIndex(1); }, true},
        {"code No", [&] { f.RadioGroupSplashScreen.SetItemIndex(0); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.how);
        // Switched off by hand, the form group comes back with every change of the choice.
        for (Control* control : FormGroup(f)) control->SetEnabled(false);
        f.SetStatus("earlier status");
        step.select();
        // Lets the messages queued by the click or by SetItemIndex be handled before the states
        // are read.
        PumpMessages();
        for (Control* control : SplashControls(f)) EXPECT_EQ(control->Enabled(), step.enabled) << control->Id();
        for (Control* control : FormGroup(f)) EXPECT_TRUE(control->Enabled()) << control->Id();
        EXPECT_EQ(f.StatusBar1.SimpleText(), "");
    }
    // Disabling keeps the values.
    f.RadioGroupSplashScreen.SetItemIndex(1);
    f.EditLockSplashScreenDelay.SetText("2500");
    f.RadioGroupSplashShape.SetItemIndex(2);
    f.RadioGroupSplashScreen.SetItemIndex(0);
    EXPECT_EQ(f.EditLockSplashScreenDelay.Text(), "2500");
    EXPECT_EQ(f.RadioGroupSplashShape.ItemIndex(), 2);
}

}  // namespace
}  // namespace qvtest
