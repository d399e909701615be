#pragma once
// The Quick Start page: its two fields feed the Lock page; its buttons and links run
// the generation, the test run and the page changes.
namespace qv::ui {

class TFormQuorvaneArtificer;

class QuickStartPageHandlers {
public:
    explicit QuickStartPageHandlers(TFormQuorvaneArtificer& form);

    // Turns the start-up page off for the next start, whatever the box's state.
    void CheckBox1Click();
    void EditQuickStartCallingProgramExit();
    void EditQuickStartURLExit();
    void Label50Click();
    void Label51Click();
    void ButtonQuickStartAllClick();

private:
    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
