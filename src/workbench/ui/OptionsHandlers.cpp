/*
 * Sets up the Options font dialog and registers the Font, Settings and About commands on the
 * window. The dialog's Apply copies the choice into the window's font, reapplies it to the
 * controls and stores each part in the settings. Through the SettingsDialogOwner interface,
 * Settings dialogs write the project folder and browser choice into the window and register
 * themselves as its own windows.
 */
#include "workbench/ui/OptionsHandlers.h"

#include "resources/ResourceIds.h"
#include "settings/SettingsTable.h"
#include "workbench/ui/About.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/SettingsAccess.h"

namespace qv::ui {

OptionsHandlers::OptionsHandlers(TFormQuorvaneArtificer& form) : form_(form) {
    // The dialog's first font; afterwards the dialog keeps its last choice and never reads the
    // window's font.
    FontDialog1.font.name = "MS Sans Serif";
    FontDialog1.font.size = 8;
    FontDialog1.minSize = 8;
    FontDialog1.maxSize = 12;
    // Only Apply changes the window; the callback runs the change inside FormHost::Guarded.
    FontDialog1.onApply = [this](const FontChoice& font) { FormHost::Guarded([&] { FontDialog1Apply(font); }); };
    form_.AddCommand(IDM_ActionFont, [this] { ActionFontExecute(); });
    form_.AddCommand(IDM_ActionSettings, [this] { ActionSettingsExecute(); });
    form_.AddCommand(IDM_HelpAbout, [this] { HelpAboutExecute(); });
}

void OptionsHandlers::ActionFontExecute() {
    // Names, styles and sizes from 8 to 12 points; no effects. OK and Cancel only close it.
    CurrentInteraction().RunFontDialog(form_.Handle(), FontDialog1);
}

void OptionsHandlers::FontDialog1Apply(const FontChoice& font) {
    FontSpec& windowFont = form_.windowFont;
    windowFont.name = font.name;
    windowFont.size = font.size;
    // Zero tells PointSize that size, in points, is the measure; otherwise an earlier pixel height
    // would decide the printed size.
    windowFont.pixelHeight = 0;
    windowFont.bold = font.bold;
    windowFont.italic = font.italic;
    windowFont.underline = font.underline;
    windowFont.strikeout = font.strikeout;
    form_.ApplyWindowFontToControls();
    form_.CopyWindowFontToLogAndMessageLine();

    // Stored after the controls are updated; the stored values are the window font's fields.
    SaveText(settings::kFontName, windowFont.name);
    SaveInteger(settings::kFontSize, windowFont.size);
    SaveBoolean(settings::kFontStyleBold, windowFont.bold);
    SaveBoolean(settings::kFontStyleItalic, windowFont.italic);
    SaveBoolean(settings::kFontStyleUnderline, windowFont.underline);
    SaveBoolean(settings::kFontStyleStrikeout, windowFont.strikeout);
}

void OptionsHandlers::HelpAboutExecute() {
    {
        // The box lives in its own block, so it is destroyed before the main window is notified.
        TAboutBox box(form_.Handle());
        box.ShowModal();
    }
    // The about box is one of the program's own windows: coming back from it activates
    // the main window.
    NotifyOwnWindowClosed();
}

void OptionsHandlers::ActionSettingsExecute() {
    // The instance handle is read from the window itself, so the dialog is created in the same
    // module.
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(form_.Handle(), GWLP_HINSTANCE));
    // Shown without waiting: each command opens a new dialog, and this object is passed as the
    // dialog's owner.
    settings::TFormOptionsDirectory::Create(instance, *this, form_.windowFont)->Show();
}

HWND OptionsHandlers::Handle() const { return form_.Handle(); }

void OptionsHandlers::SetProjectFolder(const std::string& folder) { form_.projectFolder = folder; }

void OptionsHandlers::SetBrowserChoice(int choice) { form_.browserChoice = choice; }

void OptionsHandlers::AddOwnWindow(HWND window) { form_.AddOwnWindow(window); }

void OptionsHandlers::RemoveOwnWindow(HWND window) { form_.RemoveOwnWindow(window); }

}  // namespace qv::ui
