#pragma once
// The Settings dialog: the project folder and the start-up page choice, and the other
// folder values and the browser choice carried between the settings store and the main
// window. Modeless; each opening creates a new dialog, which frees itself on OK or
// Cancel, or with the window that owns it.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "controls/FormHost.h"
#include "controls/Interaction.h"
#include "controls/PageLayout.h"

namespace qv::settings {

// What the dialog needs of the window that owns it. The dialog writes the project folder
// and the browser choice into it at once, not waiting for OK, and registers itself as one
// of the owner's own windows while it exists.
class SettingsDialogOwner {
public:
    virtual HWND Handle() const = 0;
    virtual void SetProjectFolder(const std::string& folder) = 0;
    virtual void SetBrowserChoice(int choice) = 0;
    virtual void AddOwnWindow(HWND window) = 0;
    virtual void RemoveOwnWindow(HWND window) = 0;

protected:
    ~SettingsDialogOwner() = default;
};

// An edit that reports double clicks.
class DoubleClickEdit : public ui::Edit {
public:
    std::function<void()> OnDblClick;

protected:
    LRESULT PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) override;
};

class TFormOptionsDirectory : public ui::FormHost {
public:
    // Creates the dialog, hidden, owned by `owner`'s window, in `font` (the main window's)
    // and laid out for it; FormCreate runs inside. The module's current dialog names it
    // from then on. The dialog frees itself.
    static TFormOptionsDirectory* Create(HINSTANCE instance, SettingsDialogOwner& owner, const ui::FontSpec& font);

    HWND Handle() const { return dialog_; }
    void Show();
    void Hide();
    bool Visible() const { return dialog_ && IsWindowVisible(dialog_); }

    // Fired after the dialog is hidden and before it is freed, when set.
    std::function<void(TFormOptionsDirectory& sender)> OnOK;
    std::function<void(TFormOptionsDirectory& sender)> OnCancel;

    // --- handlers ---
    void FormCreate();
    void ButtonOKClick();
    void ButtonCancelClick();
    void EditPathProjectDblClick();
    void ButtonProjPathClick();
    void OpenDialog1FolderChange();
    void EditPathProjectChange();
    void EditPathUserExeChange();
    void RadioGroupQuickStartClick();
    void RadioGroupBrowserClick();

    // --- controls ---
    ui::Label LabelSettingsTitle, LabelPathProject, LabelPathUserExe, LabelPathApp;
    DoubleClickEdit EditPathProject;
    ui::Edit EditPathUserExe, EditPathApp;
    ui::Button ButtonProjPath, ButtonUserPath, ButtonAppPath, ButtonOK, ButtonCancel;
    ui::RadioGroup RadioGroupQuickStart, RadioGroupBrowser;
    ui::FileDialogRequest OpenDialog1;  // the folder picker: an open dialog without a filter

private:
    TFormOptionsDirectory(HINSTANCE instance, SettingsDialogOwner& owner, const ui::FontSpec& font);
    ~TFormOptionsDirectory() override;

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Message(UINT message, WPARAM wParam, LPARAM lParam);
    void AttachControls();
    void CreateTooltips(HINSTANCE instance);
    // Gives every control that follows the dialog's font a copy of `font`, and lays the
    // dialog out for it.
    void SetFont(const ui::FontSpec& font);
    // Lays the controls out for the fonts they show: 544 by 404 pixels while they fit in
    // it, larger where they do not; centred on the work area of the screen the main window
    // stands on, and kept on it.
    void ArrangeAndCentre();
    // Destroys the window; the object goes with it. Nothing may touch the dialog after.
    void Free();

    SettingsDialogOwner& owner_;
    HWND dialog_ = nullptr;
    std::optional<ui::PageLayout> layout_;
    HWND tooltips_ = nullptr;
    int dispatchDepth_ = 0;     // messages of this dialog being handled, nested
    bool windowGone_ = false;   // the window is destroyed: free the object once unwound
};

// The dialog's module: values shared by every dialog, kept from one dialog to the next
// for the program's run. They are the defaults when the next dialog reads its settings.
namespace FormOptionsDirectoryDialog {

extern std::string baseKey;
extern std::string initialFolder;      // "InitialDir"
extern std::string currentFolder;      // "CurrentDir"; also follows the folder picker
extern std::string applicationFolder;  // "PathApp"
extern std::string userProgramFolder;  // "PathUser"
extern std::string projectFolder;      // "PathProject"
extern bool startupPageChoice;         // "Quick Start"

// The most recently created dialog while it exists, else nullptr.
extern TFormOptionsDirectory* FormOptionsDirectory;

}  // namespace FormOptionsDirectoryDialog

}  // namespace qv::settings
