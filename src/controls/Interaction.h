#pragma once
// The one seam through which the program shows every modal box and common dialog.
// The program runs with the Win32 implementation; tests install a scripted one that
// records each request and answers it.
#include <windows.h>

#include <functional>
#include <string>

namespace qv::ui {

enum class BoxKind {
    Information,  // information icon, OK
    Error,        // error icon, OK
    Question,     // question icon, Yes and No
    Plain,        // no icon, OK
};

enum class BoxAnswer { Ok, Yes, No };

struct BoxRequest {
    BoxKind kind = BoxKind::Information;
    std::string caption;
    std::string text;
};

// Open and save dialogs. The filter is in the "Description|*.ext|..." form.
struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string initialDir;
    std::string fileName;
    std::string filter;
    int filterIndex = 1;
    // Called with the folder the dialog shows whenever the user moves to another one.
    std::function<void()> onFolderChange;
};

struct FontChoice {
    std::string name;
    int size = 8;  // points
    bool bold = false, italic = false, underline = false, strikeout = false;
};

struct FontDialogRequest {
    FontChoice font;     // shown first; updated with the last choice (OK or Apply)
    int minSize = 8, maxSize = 12;
    std::function<void(const FontChoice&)> onApply;
};

class Interaction {
public:
    virtual ~Interaction() = default;
    virtual BoxAnswer ShowBox(HWND owner, const BoxRequest& request) = 0;
    // Returns true and the chosen file name when the user accepts.
    virtual bool RunFileDialog(HWND owner, const FileDialogRequest& request, std::string& chosen) = 0;
    // Returns true on OK; request.font then holds the choice.
    virtual bool RunFontDialog(HWND owner, FontDialogRequest& request) = 0;
    // Returns a printer device context on OK, nullptr on cancel.
    virtual HDC RunPrintDialog(HWND owner) = 0;
    virtual void RunPrintSetupDialog(HWND owner) = 0;
};

// The interaction in use: the Win32 one unless a test has installed another.
Interaction& CurrentInteraction();
void InstallInteraction(Interaction* interaction);  // nullptr restores the Win32 one

// Called after each of the program's own modal boxes has closed (not after common
// dialogs): the main window treats that as coming back to it.
void SetOwnWindowClosedListener(std::function<void()> listener);
void NotifyOwnWindowClosed();

// The application's title, used as the caption of plain and default error boxes.
inline constexpr const char* kApplicationTitle = "Quorvane Artificer";

// Shortcuts that show a box through the current interaction and then notify the listener.
BoxAnswer ShowBox(BoxKind kind, const std::string& text, const std::string& caption = kApplicationTitle);
void ShowInformation(const std::string& text);
void ShowErrorBox(const std::string& text);  // caption "Error"
bool AskYesNo(const std::string& text);
// The application's default error box for an error that ended a handler.
void ShowDefaultErrorBox(const std::string& message);

// The window that owns boxes shown through the shortcuts (the main window when it exists).
void SetBoxOwner(HWND owner);
HWND BoxOwner();

}  // namespace qv::ui
