#pragma once
// The Options menu's Font and Settings commands and the Help menu's about box.
#include <string>

#include "controls/Interaction.h"
#include "settings/FormOptionsDirectoryDialog.h"

namespace qv::ui {

class TFormQuorvaneArtificer;

class OptionsHandlers : private settings::SettingsDialogOwner {
public:
    explicit OptionsHandlers(TFormQuorvaneArtificer& form);

    // Runs the font dialog; only its Apply changes and stores the window's font.
    void ActionFontExecute();
    void FontDialog1Apply(const FontChoice& font);
    void HelpAboutExecute();
    // Opens a new Settings dialog and returns at once.
    void ActionSettingsExecute();

    // The font dialog: its own font carries the last choice (OK or Apply) to its next
    // opening; it is not set from the window's font.
    FontDialogRequest FontDialog1;

private:
    // The Settings dialogs write into the window and count as its own windows.
    HWND Handle() const override;
    void SetProjectFolder(const std::string& folder) override;
    void SetBrowserChoice(int choice) override;
    void AddOwnWindow(HWND window) override;
    void RemoveOwnWindow(HWND window) override;

    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
