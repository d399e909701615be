// The main window's construction, its frame and the routing of its messages.
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

#include <commctrl.h>

#include <algorithm>

#include "controls/Interaction.h"
#include "controls/MenuShortcuts.h"
#include "workbench/ui/HelpHandlers.h"
#include "workbench/ui/LockPageHandlers.h"
#include "workbench/ui/OptionsHandlers.h"
#include "workbench/ui/ProjectFileHandlers.h"
#include "workbench/ui/QuickStartPageHandlers.h"
#include "workbench/ui/EditActionHandlers.h"
#include "workbench/ui/PrintHandlers.h"
#include "workbench/ui/ToolsPageHandlers.h"
#include "resources/ResourceIds.h"
#include "workbench/ui/WindowPlacement.h"

namespace qv::ui {

namespace {

constexpr const char* kFrameClass = "TFormQuorvaneArtificer";
constexpr int kBottomPanelHeight = 58;  // with a message line of the design font
constexpr int kMessageLineHeight = 16;

// The height of one line of the window's text in its font.
int LineHeightOf(HWND window) {
    HDC dc = GetDC(window);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

struct PageTemplate {
    int templateId;
    const char* caption;
};

// The pages in tab order, with their tab captions.
constexpr PageTemplate kPageTemplates[] = {
    {IDD_PAGE_LOCK, "Lock"},   {IDD_PAGE_MESSAGES, "Messages"},       {IDD_PAGE_LOCKBATCHFILE, "Lock Batch FIle"},
    {IDD_PAGE_TOOLS, "Tools"}, {IDD_PAGE_QUICKSTART, "Quick Start"}, {IDD_PAGE_NOTES, "Notes"},
};

void RegisterFrameClass(HINSTANCE instance) {
    WNDCLASSEXA wc{};
    if (GetClassInfoExA(instance, kFrameClass, &wc)) return;
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;  // replaced per window in FrameProc's creation
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_MAIN));
    wc.lpszClassName = kFrameClass;
    RegisterClassExA(&wc);
}

void AddControlParentStyle(HWND window) {
    SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
}

// The accelerators of the commands that have a handler; the others are left out so that
// their keys still reach the controls.
HACCEL RuntimeAccelerators(HACCEL full, const std::function<bool(int)>& handled) {
    int count = CopyAcceleratorTableA(full, nullptr, 0);
    std::vector<ACCEL> entries(static_cast<std::size_t>(count));
    CopyAcceleratorTableA(full, entries.data(), count);
    std::vector<ACCEL> kept;
    for (const ACCEL& entry : entries)
        if (handled(entry.cmd)) kept.push_back(entry);
    return kept.empty() ? nullptr : CreateAcceleratorTableA(kept.data(), static_cast<int>(kept.size()));
}

}  // namespace

TFormQuorvaneArtificer::TFormQuorvaneArtificer(HINSTANCE instance, std::vector<std::string> arguments)
    : instance_(instance), arguments_(std::move(arguments)) {
    SaveDialog1.save = true;
    INITCOMMONCONTROLSEX common{sizeof common, ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);
    RegisterFrameClass(instance_);
    WireCommands();
    menu_ = LoadMenuA(instance_, MAKEINTRESOURCEA(IDR_MAINMENU));
    HACCEL full = LoadAcceleratorsA(instance_, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    AppendShortcutTexts(menu_, full);
    frame_ = CreateWindowExA(WS_EX_CONTROLPARENT, kFrameClass, "Quorvane Artificer", WS_OVERLAPPEDWINDOW,
                             CW_USEDEFAULT, CW_USEDEFAULT, 750, 620, nullptr, menu_, instance_, nullptr);
    SetWindowLongPtrA(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FrameProc));
    CreateControls();
    AttachControls();
    WireHandlers();
    lockPage = std::make_unique<LockPageHandlers>(*this);
    projectFiles = std::make_unique<ProjectFileHandlers>(*this);
    toolsPage = std::make_unique<ToolsPageHandlers>(*this);
    quickStartPage = std::make_unique<QuickStartPageHandlers>(*this);
    editActions = std::make_unique<EditActionHandlers>(*this);
    printing = std::make_unique<PrintHandlers>(*this);
    help = std::make_unique<HelpHandlers>(*this);
    options = std::make_unique<OptionsHandlers>(*this);
    accelerators_ = RuntimeAccelerators(full, [this](int id) { return HasCommandHandler(id); });
    EnableMenuCommands();
    CreateTooltips();
    SetBoxOwner(frame_);
    SetOwnWindowClosedListener([this] {
        // A hidden window (a box during creation) is not activated when the box closes.
        if (frame_ && !closing_ && IsWindowVisible(frame_)) Guarded([this] { FormActivate(); });
    });
    LayoutClient();
    Guarded([this] { FormCreate(); });
}

TFormQuorvaneArtificer::~TFormQuorvaneArtificer() {
    SetOwnWindowClosedListener(nullptr);
    if (frame_) {
        closing_ = true;
        DestroyWindow(frame_);
    }
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
    SetBoxOwner(nullptr);
}

void TFormQuorvaneArtificer::CreateControls() {
    client_ = CreateChildDialog(instance_, IDD_MAIN, frame_);
    AddControlParentStyle(client_);
    PageControl1.Attach(*this, client_, IDC_PageControl1);
    AddControlParentStyle(PageControl1.Handle());
    for (const PageTemplate& page : kPageTemplates) {
        HWND dialog = CreateChildDialog(instance_, page.templateId, PageControl1.Handle());
        AddControlParentStyle(dialog);
        PageControl1.AddPage(page.caption, dialog);
        pages_.push_back(dialog);
    }
    PageControl1.LayoutPages();
    ShowWindow(client_, SW_SHOW);
    // In the window's design the Tools page is the active page.
    PageControl1.SetActivePageIndex(3);
}

HWND TFormQuorvaneArtificer::PageDialog(Page page) const { return pages_.at(static_cast<std::size_t>(page)); }

void TFormQuorvaneArtificer::Show(int showCommand) {
    WindowPlacement placement(frame_);
    if (centreOnShow_) placement.CentreOnDesktop();
    // A stored place off the screen (a monitor gone since) or larger than it comes onto it.
    placement.FitOntoWorkArea();
    ShowWindow(frame_, minimisedAtStart_ ? SW_SHOWMINIMIZED : showCommand);
    // A box during creation left the hidden window active, so showing it brings no
    // activation of its own: the first activation runs here then.
    if (!activatedOnce_ && GetActiveWindow() == frame_) {
        activatedOnce_ = true;
        Guarded([this] { FormActivate(); });
    }
    UpdateWindow(frame_);
}

bool TFormQuorvaneArtificer::PreTranslate(MSG& message) {
    if (!frame_) return false;
    for (HWND own : modelessWindows_)
        if (message.hwnd && (message.hwnd == own || IsChild(own, message.hwnd))) return IsDialogMessageA(own, &message) != FALSE;
    bool ours = message.hwnd == frame_ || IsChild(frame_, message.hwnd);
    const bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (ours && key && IsIconic(frame_)) {
        GiveKeyToTheIcon(message);
        return false;
    }
    if (ours && key) KeepKeysOnAVisibleControl(message);
    KeyUse use = KeyUse::Open;
    if (ours && OnShortCut && (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)) {
        Guarded([&] { OnShortCut(message.wParam, use); });
        if (use == KeyUse::Taken) return true;
    }
    if (use == KeyUse::Open && accelerators_ && TranslateAcceleratorA(frame_, accelerators_, &message)) return true;
    if (ours && RouteDialogKey(message)) return true;
    return IsDialogMessageA(client_, &message) != FALSE;
}

void TFormQuorvaneArtificer::AddOwnWindow(HWND window) { modelessWindows_.push_back(window); }

void TFormQuorvaneArtificer::RemoveOwnWindow(HWND window) {
    std::erase(modelessWindows_, window);
}

int TFormQuorvaneArtificer::Run() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

void TFormQuorvaneArtificer::Close() {
    if (frame_) SendMessageA(frame_, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK TFormQuorvaneArtificer::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = reinterpret_cast<TFormQuorvaneArtificer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!form) return DefWindowProcA(window, message, wParam, lParam);
    return form->FrameMessage(message, wParam, lParam);
}

LRESULT TFormQuorvaneArtificer::FrameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = frame_;
    switch (message) {
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = LeastSize();
        return 0;
    }
    case WM_SIZE:
        if (layoutHeld_) layoutPending_ = true;
        else LayoutClient();
        // Restored from an icon while active: the keys go to the active control again.
        if (wParam != SIZE_MINIMIZED && GetActiveWindow() == window && !GetFocus()) RestoreFocus();
        return 0;
    case WM_ACTIVATE: {
        // The window keeps its active control while another window is active, or while
        // it is an icon, and gives it the focus back on its return (the default handling
        // would focus the frame, where no key reaches a control). The activation handler
        // then places it by its own rules. A window not yet shown (a box during creation)
        // is not activated.
        if (LOWORD(wParam) == WA_INACTIVE) return 0;
        if (!HIWORD(wParam)) RestoreFocus();
        if (!IsWindowVisible(window)) return 0;
        if (!activatedOnce_ || IsOwnModelessWindow(reinterpret_cast<HWND>(lParam))) {
            activatedOnce_ = true;
            Guarded([this] { FormActivate(); });
        }
        return 0;
    }
    case WM_SETFOCUS:
        // The frame itself takes no keys: the focus goes on to the active control.
        RestoreFocus();
        return 0;
    case WM_COMMAND:
        if (lParam == 0) {
            int id = LOWORD(wParam);
            Guarded([this, id] { MenuCommand(id); });
            return 0;
        }
        break;
    case WM_INITMENUPOPUP:
        if (OnMenuPopup) {
            HMENU popup = reinterpret_cast<HMENU>(wParam);
            Guarded([this, popup] { OnMenuPopup(popup); });
        }
        break;
    case WM_CLOSE: {
        closing_ = true;
        bool close = true;
        Guarded([this, &close] { close = FormClose(); });
        closing_ = close;
        if (close) DestroyWindow(window);
        return 0;
    }
    case WM_DESTROY:
        frame_ = nullptr;
        PostQuitMessage(closeResult_);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

INT_PTR TFormQuorvaneArtificer::ChildDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        Control* control = FindControl(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        if (!control) break;
        SetTextColor(dc, control->TextColor());
        if (control == &MemoToolsCode) {
            SetBkColor(dc, GetSysColor(COLOR_INFOBK));
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_INFOBK));
        }
        if (message == WM_CTLCOLORSTATIC && !dynamic_cast<Edit*>(control)) {
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom == IDC_PageControl1 && header->code == TCN_SELCHANGE) {
            PageControl1.SelectionChanged();
            return TRUE;
        }
        break;
    }
    case WM_COMMAND:
        // Menu commands that reach a page through the dialog manager (none expected).
        break;
    default:
        break;
    }
    (void)dialog;
    return FALSE;
}

void TFormQuorvaneArtificer::GiveKeyToTheIcon(MSG& message) {
    // An icon shows no control, so no key may act on one: not typed, not a mnemonic, not
    // a shortcut of the page. The window keeps its focused control while it is an icon
    // (so that restoring it gives the keyboard back there), but its keys go to the window
    // itself, as the system delivers them to an active window without a focused control:
    // as system keys, which the system's own handling answers (Alt+Space opens the window
    // menu, Alt+F4 closes, Enter restores) and nothing else takes.
    message.hwnd = frame_;
    switch (message.message) {
    case WM_KEYDOWN: message.message = WM_SYSKEYDOWN; break;
    case WM_KEYUP: message.message = WM_SYSKEYUP; break;
    case WM_CHAR: message.message = WM_SYSCHAR; break;
    case WM_DEADCHAR: message.message = WM_SYSDEADCHAR; break;
    default: break;
    }
}

void TFormQuorvaneArtificer::KeepKeysOnAVisibleControl(MSG& message) {
    // The dialog navigation walks the controls from the focused one; started from a
    // control out of sight it may never come round again. Keys go to a visible control.
    HWND focus = GetFocus();
    if (!focus || !IsChild(frame_, focus) || (IsWindowVisible(focus) && IsWindowEnabled(focus))) return;
    RestoreFocus();
    if (message.hwnd == focus) message.hwnd = GetFocus();
}

void TFormQuorvaneArtificer::RestoreFocus() {
    // The control that had the focus last (tracked as the focus moves, so that a focus
    // taken away without a deactivation, as minimising does, is given back too).
    HWND target = ActivePart();
    const bool usable = target && IsChild(frame_, target) && IsWindowVisible(target) && IsWindowEnabled(target);
    if (!usable) {
        // The control went away or out of sight meanwhile: the page's own field takes it.
        Control* pageTarget = FocusTargetOf(ActivePage());
        target = pageTarget && pageTarget->Visible() && pageTarget->Enabled() ? pageTarget->Handle()
                                                                              : PageControl1.Handle();
    }
    if (GetFocus() != target) SetFocus(target);
}

void TFormQuorvaneArtificer::LayoutClient() {
    if (!frame_ || !client_) return;
    RECT area;
    GetClientRect(frame_, &area);
    int width = area.right, height = area.bottom;
    MoveWindow(client_, 0, 0, width, height, TRUE);
    SendMessageA(StatusBar1.Handle(), WM_SIZE, 0, 0);
    RECT status;
    GetWindowRect(StatusBar1.Handle(), &status);
    int statusHeight = status.bottom - status.top;
    // The message line is one line of its font; the panel grows with it.
    const int lineHeight = std::max(kMessageLineHeight, LineHeightOf(LabelMessage.Handle()));
    const SIZE button = BottomButtonSize();
    const int panelHeight = std::max<int>(kBottomPanelHeight - kMessageLineHeight, button.cy + 17) + lineHeight;
    int panelTop = height - statusHeight - panelHeight;
    MoveWindow(PageControl1.Handle(), 0, 0, width, panelTop, TRUE);
    PageControl1.LayoutPages();
    MoveWindow(LabelMessage.Handle(), 8, panelTop + 6, width - 16, lineHeight, TRUE);
    const int buttonTop = panelTop + 10 + lineHeight;
    MoveWindow(ButtonOK.Handle(), width - 2 * static_cast<int>(button.cx) - 16, buttonTop, button.cx, button.cy, TRUE);
    MoveWindow(ButtonCancel.Handle(), width - static_cast<int>(button.cx) - 8, buttonTop, button.cx, button.cy, TRUE);
}

void TFormQuorvaneArtificer::ApplyWindowFontToControls() {
    for (Control* control : AllControls()) control->ApplyWindowFont(windowFont);
    // The Quick Start page shows 8 points whenever it is in sight: its layout is made for them.
    ApplyQuickStartFontSize();
    ArrangePages();
}

void TFormQuorvaneArtificer::CopyWindowFontToLogAndMessageLine() {
    MemoLockBatchFile.SetOwnFont(windowFont);
    MemoMessages.SetOwnFont(windowFont);
    FontSpec messageFont = windowFont;
    messageFont.color = kMaroon;
    LabelMessage.SetOwnFont(messageFont);
    FitWindowToLayout();
}

FontSpec TFormQuorvaneArtificer::QuickStartFont() const {
    FontSpec font = windowFont;
    font.size = 8;
    font.pixelHeight = 0;
    return font;
}

void TFormQuorvaneArtificer::ApplyQuickStartFontSize() {
    const FontSpec font = QuickStartFont();
    HWND page = PageDialog(Page::QuickStart);
    for (Control* control : AllControls())
        if (GetParent(control->Handle()) == page) control->ApplyWindowFont(font);
}

std::string TFormQuorvaneArtificer::DateTimeText() const {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char date[128] = {}, time[128] = {};
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, sizeof date);
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &now, nullptr, time, sizeof time);
    return std::string(date) + " " + time;
}

void TFormQuorvaneArtificer::CreateTooltips() {
    tooltips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, frame_, nullptr, instance_, nullptr);
    SendMessageA(tooltips_, TTM_SETMAXTIPWIDTH, 0, 400);
    for (Control* control : AllControls()) AddTooltip(*control);
    // A page with a hint shows it over its own area; the page relays no mouse messages
    // itself, so the tooltip subclasses it.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        std::string hint = LoadHint(kPageTemplates[i].templateId);
        if (hint.empty()) continue;
        TTTOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = GetParent(pages_[i]);
        tool.uId = reinterpret_cast<UINT_PTR>(pages_[i]);
        tool.lpszText = hint.data();
        SendMessageA(tooltips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void TFormQuorvaneArtificer::AddTooltip(Control& control) {
    const std::string hint = HintOf(control);
    if (hint.empty()) return;
    for (HWND part : control.Parts()) AddTooltip(part, hint);
    control.SetTooltip(tooltips_);
}

namespace {

// The tooltip's record of one window of a control, which names it by its handle.
TTTOOLINFOA ToolOf(HWND part) {
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND;  // the control relays its mouse messages itself
    tool.hwnd = GetParent(part);
    tool.uId = reinterpret_cast<UINT_PTR>(part);
    return tool;
}

}  // namespace

void TFormQuorvaneArtificer::AddTooltip(HWND part, std::string hint) {
    hint = hint.substr(0, hint.find('|'));
    TTTOOLINFOA tool = ToolOf(part);
    tool.lpszText = hint.data();
    SendMessageA(tooltips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void TFormQuorvaneArtificer::PartReplaced(Control& control, HWND old, HWND replacement) {
    FormHost::PartReplaced(control, old, replacement);
    PageControl1.ControlReplaced(old, replacement);
    if (!tooltips_) return;
    TTTOOLINFOA tool = ToolOf(old);
    SendMessageA(tooltips_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    const std::string hint = HintOf(control);
    if (!hint.empty()) AddTooltip(replacement, hint);
}

std::string TFormQuorvaneArtificer::LoadHint(int id) const {
    char buffer[1024] = {};
    if (LoadStringA(instance_, static_cast<UINT>(id), buffer, sizeof buffer) <= 0) return {};
    return buffer;
}

std::string TFormQuorvaneArtificer::HintOf(const Control& control) const {
    std::string own = LoadHint(control.Id());
    if (!own.empty()) return own;
    // A control without a hint of its own shows the hint of the page it lies on.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (IsChild(pages_[i], control.Handle())) return LoadHint(kPageTemplates[i].templateId);
    return {};
}

}  // namespace qv::ui
