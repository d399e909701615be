#include "settings/FormOptionsDirectoryDialog.h"

#include <commctrl.h>

#include <algorithm>

#include "controls/GroupBoxCaption.h"
#include "core/AppError.h"
#include "resources/ResourceIds.h"
#include "settings/DrivePlaceholder.h"
#include "settings/SettingsTable.h"
#include "settings/TvRegistryComponent.h"
#include "settings/win32/CurrentDirectory.h"

namespace qv::settings {

namespace FormOptionsDirectoryDialog {

std::string baseKey;
std::string initialFolder;
std::string currentFolder;
std::string applicationFolder;
std::string userProgramFolder;
std::string projectFolder;
bool startupPageChoice = false;
TFormOptionsDirectory* FormOptionsDirectory = nullptr;

}  // namespace FormOptionsDirectoryDialog

namespace {

using namespace FormOptionsDirectoryDialog;

std::string FolderKey() { return baseKey + std::string(kPath); }
std::string OptionsKey() { return baseKey + std::string(kOptions); }

// The folder part of a file name, up to and with its last backslash (or the drive's colon).
std::string FolderPart(const std::string& fileName) {
    std::size_t end = fileName.find_last_of("\\:");
    return end == std::string::npos ? std::string() : fileName.substr(0, end + 1);
}

// Sets a field's text as the user would see it change: an equal text is no change, so
// its change handler does not run.
void ChangeText(ui::Edit& field, const std::string& text) {
    if (field.Text() != text) field.SetText(text);
}

}  // namespace

TFormOptionsDirectory* TFormOptionsDirectory::Create(HINSTANCE instance, SettingsDialogOwner& owner,
                                                     const ui::FontSpec& font) {
    auto* dialog = new TFormOptionsDirectory(instance, owner, font);
    FormOptionsDirectory = dialog;
    Guarded([dialog] { dialog->FormCreate(); });
    return dialog;
}

TFormOptionsDirectory::TFormOptionsDirectory(HINSTANCE instance, SettingsDialogOwner& owner,
                                             const ui::FontSpec& font)
    : owner_(owner) {
    CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_SETTINGS), owner.Handle(), DialogProc,
                       reinterpret_cast<LPARAM>(this));
    if (!dialog_) throw AppError("Cannot create the Settings dialog");
    AttachControls();
    // The design's choices; set before the click handlers are wired, so none runs.
    RadioGroupQuickStart.SetItemIndex(0);
    RadioGroupBrowser.SetItemIndex(1);
    RadioGroupQuickStart.OnClick = [this] { RadioGroupQuickStartClick(); };
    RadioGroupBrowser.OnClick = [this] { RadioGroupBrowserClick(); };
    ButtonOK.OnClick = [this] { ButtonOKClick(); };
    ButtonCancel.OnClick = [this] { ButtonCancelClick(); };
    ButtonProjPath.OnClick = [this] { ButtonProjPathClick(); };
    OpenDialog1.onFolderChange = [this] { OpenDialog1FolderChange(); };
    EditPathProject.OnDblClick = [this] { EditPathProjectDblClick(); };
    ui::FontSpec title;
    title.size = 10;
    title.bold = true;
    LabelSettingsTitle.SetOwnFont(title);
    ui::DrawGroupCaptionsWhole(dialog_);
    CreateTooltips(instance);
    // The design's outer size is given in pixels, not in units of its font.
    constexpr int kWidth = 544, kHeight = 404;
    SetWindowPos(dialog_, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    layout_.emplace(dialog_);
    SetFont(font);
    owner_.AddOwnWindow(dialog_);
}

void TFormOptionsDirectory::ArrangeAndCentre() {
    const SIZE client = layout_->ArrangeForTexts();
    RECT outer, inner;
    GetWindowRect(dialog_, &outer);
    GetClientRect(dialog_, &inner);
    const LONG width = outer.right - outer.left + client.cx - inner.right;
    const LONG height = outer.bottom - outer.top + client.cy - inner.bottom;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(owner_.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // A dialog larger than the work area keeps its caption and top left corner on it.
    SetWindowPos(dialog_, nullptr, std::max(work.left, work.left + (work.right - work.left - width) / 2),
                 std::max(work.top, work.top + (work.bottom - work.top - height) / 2), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

TFormOptionsDirectory::~TFormOptionsDirectory() {
    if (FormOptionsDirectory == this) FormOptionsDirectory = nullptr;
}

void TFormOptionsDirectory::AttachControls() {
    LabelSettingsTitle.Attach(*this, dialog_, IDC_LabelSettingsTitle);
    LabelPathProject.Attach(*this, dialog_, IDC_LabelPathProject);
    LabelPathUserExe.Attach(*this, dialog_, IDC_LabelPathUserExe);
    LabelPathApp.Attach(*this, dialog_, IDC_LabelPathApp);
    EditPathProject.Attach(*this, dialog_, IDC_EditPathProject);
    EditPathUserExe.Attach(*this, dialog_, IDC_EditPathUserExe);
    EditPathApp.Attach(*this, dialog_, IDC_EditPathApp);
    ButtonProjPath.Attach(*this, dialog_, IDC_ButtonProjPath);
    ButtonUserPath.Attach(*this, dialog_, IDC_ButtonUserPath);
    ButtonAppPath.Attach(*this, dialog_, IDC_ButtonAppPath);
    RadioGroupQuickStart.Attach(*this, dialog_, IDC_RadioGroupQuickStart);
    RadioGroupBrowser.Attach(*this, dialog_, IDC_RadioGroupBrowser);
    ButtonOK.Attach(*this, dialog_, IDOK);
    ButtonCancel.Attach(*this, dialog_, IDCANCEL);
}

void TFormOptionsDirectory::CreateTooltips(HINSTANCE instance) {
    tooltips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_, nullptr, instance, nullptr);
    SendMessageA(tooltips_, TTM_SETMAXTIPWIDTH, 0, 400);
    for (ui::Control* control : {static_cast<ui::Control*>(&EditPathProject), static_cast<ui::Control*>(&ButtonProjPath),
                                 static_cast<ui::Control*>(&RadioGroupQuickStart), static_cast<ui::Control*>(&ButtonOK),
                                 static_cast<ui::Control*>(&ButtonCancel)}) {
        char hint[512] = {};
        if (LoadStringA(instance, static_cast<UINT>(control->Id()), hint, sizeof hint) <= 0) continue;
        for (HWND part : control->Parts()) {
            TTTOOLINFOA tool{};
            tool.cbSize = sizeof tool;
            tool.uFlags = TTF_IDISHWND;  // the control relays its mouse messages itself
            tool.hwnd = GetParent(part);
            tool.uId = reinterpret_cast<UINT_PTR>(part);
            tool.lpszText = hint;
            SendMessageA(tooltips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
        control->SetTooltip(tooltips_);
    }
}

void TFormOptionsDirectory::SetFont(const ui::FontSpec& font) {
    for (ui::Control* control : AllControls()) control->ApplyWindowFont(font);
    ArrangeAndCentre();
}

void TFormOptionsDirectory::Show() { ShowWindow(dialog_, SW_SHOW); }

// Hiding the active dialog activates its owner, which counts it as one of its own
// windows until the dialog is destroyed.
void TFormOptionsDirectory::Hide() { ShowWindow(dialog_, SW_HIDE); }

void TFormOptionsDirectory::Free() { DestroyWindow(dialog_); }

// --- the window ---

INT_PTR CALLBACK TFormOptionsDirectory::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<TFormOptionsDirectory*>(lParam);
        self->dialog_ = dialog;
        SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        return FALSE;  // the focus goes to the first field when the dialog is activated
    }
    auto* self = reinterpret_cast<TFormOptionsDirectory*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    if (!self) return FALSE;
    ++self->dispatchDepth_;
    INT_PTR result = self->Message(message, wParam, lParam);
    // The window was destroyed by a handler of this message or of one nested in it: the
    // object goes once nothing of it is on the stack any more.
    if (--self->dispatchDepth_ == 0 && self->windowGone_) delete self;
    return result;
}

INT_PTR TFormOptionsDirectory::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        if (lParam == 0 || !ButtonCancel.IsAttached()) break;
        int id = LOWORD(wParam), code = HIWORD(wParam);
        if (code == EN_CHANGE) {
            if (id == IDC_EditPathProject) Guarded([this] { EditPathProjectChange(); });
            if (id == IDC_EditPathUserExe) Guarded([this] { EditPathUserExeChange(); });
            return TRUE;
        }
        return RouteControlCommand(id, code) ? TRUE : FALSE;
    }
    case WM_CLOSE:
        // The close box only hides the dialog: nothing is stored, no event fires.
        Hide();
        return TRUE;
    case WM_DESTROY:
        // Removed only now: hiding it has already activated the owner as a return from it.
        owner_.RemoveOwnWindow(dialog_);
        return FALSE;
    case WM_NCDESTROY:
        SetWindowLongPtrA(dialog_, GWLP_USERDATA, 0);
        windowGone_ = true;
        return FALSE;
    default:
        break;
    }
    return FALSE;
}

LRESULT DoubleClickEdit::PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = Edit::PartMessage(part, message, wParam, lParam);
    if (message == WM_LBUTTONDBLCLK && OnDblClick) ui::FormHost::Guarded(OnDblClick);
    return result;
}

// --- handlers ---

void TFormOptionsDirectory::FormCreate() {
    baseKey = std::string(kDialogBaseKey);
    const std::string directory = CurrentDirectory();
    const std::string folderKey = FolderKey();
    auto load = [&](const Setting& setting, const std::string& fallback) {
        return ResolvePlaceholder(TTvRegistry::LoadStringFromRegistry(folderKey, std::string(setting.name), fallback),
                                  directory);
    };
    initialFolder = load(kInitialDir, initialFolder);
    currentFolder = load(kCurrentDir, currentFolder);
    applicationFolder = load(kPathApp, applicationFolder);
    if (applicationFolder.empty()) applicationFolder = currentFolder;
    userProgramFolder = load(kPathUser, userProgramFolder);
    projectFolder = load(kPathProject, initialFolder.empty() ? projectFolder : initialFolder);
    if (projectFolder.empty()) projectFolder = currentFolder;

    const std::string project = projectFolder;
    ChangeText(EditPathApp, applicationFolder);
    ChangeText(EditPathUserExe, userProgramFolder);
    ChangeText(EditPathProject, project);  // its change handler gives the owner the folder

    const std::string optionsKey = OptionsKey();
    // The choice as stored, else the last dialog's. It becomes the module's choice also
    // when the design's "No" already shows it, so that OK stores what the dialog shows.
    startupPageChoice = TTvRegistry::LoadBooleanFromRegistry(optionsKey, std::string(kQuickStart.name), startupPageChoice);
    RadioGroupQuickStart.SetItemIndex(startupPageChoice ? 1 : 0);
    RadioGroupBrowser.SetItemIndex(
        TTvRegistry::LoadIntegerFromRegistry(optionsKey, std::string(kWebBrowser.name), kWebBrowser.integerDefault));
}

void TFormOptionsDirectory::ButtonOKClick() {
    const std::string folderKey = FolderKey();
    struct StoredValue {
        const Setting& setting;
        std::string& value;
    };
    const StoredValue folders[] = {{kInitialDir, initialFolder},
                                   {kCurrentDir, currentFolder},
                                   {kPathApp, applicationFolder},
                                   {kPathUser, userProgramFolder},
                                   {kPathProject, projectFolder}};
    // A value that another dialog's OK has already put into placeholder form, like any
    // folder without a drive, is stored as it is.
    for (const StoredValue& folder : folders) {
        folder.value = StoredFolderForm(folder.value);
        TTvRegistry::SaveStringToRegistry(folderKey, std::string(folder.setting.name), folder.value);
    }
    TTvRegistry::SaveBooleanToRegistry(OptionsKey(), std::string(kQuickStart.name), startupPageChoice);
    Hide();
    if (OnOK) OnOK(*this);
    Free();
}

void TFormOptionsDirectory::ButtonCancelClick() {
    Hide();
    if (OnCancel) OnCancel(*this);
    Free();
}

void TFormOptionsDirectory::EditPathProjectDblClick() {
    OpenDialog1.initialDir = currentFolder;
    std::string chosen;
    if (!ui::CurrentInteraction().RunFileDialog(dialog_, OpenDialog1, chosen)) return;
    OpenDialog1.fileName = chosen;
    ChangeText(EditPathProject, FolderPart(chosen));
    currentFolder = EditPathProject.Text();
}

void TFormOptionsDirectory::ButtonProjPathClick() {
    if (!projectFolder.empty()) OpenDialog1.initialDir = projectFolder;
    std::string chosen;
    // The answer is not used: the picker yields the last folder the user moved to.
    if (ui::CurrentInteraction().RunFileDialog(dialog_, OpenDialog1, chosen)) OpenDialog1.fileName = chosen;
    ChangeText(EditPathProject, currentFolder);
    owner_.SetProjectFolder(EditPathProject.Text());
}

void TFormOptionsDirectory::OpenDialog1FolderChange() { currentFolder = CurrentDirectory(); }

void TFormOptionsDirectory::EditPathProjectChange() {
    projectFolder = EditPathProject.Text();
    owner_.SetProjectFolder(projectFolder);
}

void TFormOptionsDirectory::EditPathUserExeChange() { userProgramFolder = EditPathUserExe.Text(); }

void TFormOptionsDirectory::RadioGroupQuickStartClick() {
    if (RadioGroupQuickStart.ItemIndex() == 1) startupPageChoice = true;
    else if (RadioGroupQuickStart.ItemIndex() == 0) startupPageChoice = false;
}

void TFormOptionsDirectory::RadioGroupBrowserClick() {
    const int choice = RadioGroupBrowser.ItemIndex();
    if (choice < 0) return;  // no item selected: no click
    TTvRegistry::SaveIntegerToRegistry(OptionsKey(), std::string(kWebBrowser.name), choice);
    owner_.SetBrowserChoice(choice);
}

}  // namespace qv::settings
