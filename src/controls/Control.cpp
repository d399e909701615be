/*
 * Binds an object to a dialog item and subclasses each window that Parts lists, storing the object
 * in GWLP_USERDATA and the procedure it replaced in originals_. PartProc hands every message for a
 * part to the virtual PartMessage. Its base version relays mouse messages to the tooltip, tells
 * the host when a part gains focus, forgets a part as it is destroyed, and otherwise calls the
 * part's original procedure. The destructor puts the original procedure back on every part still
 * alive. Free helpers read window text, class names and combo item texts, and give a window's
 * rectangle in a parent's coordinates.
 */
#include "controls/Control.h"

#include <commctrl.h>

namespace qv::ui {

Control::~Control() {
    // A part that outlives this object gets its own procedure back and loses the pointer, so its
    // messages no longer reach this object.
    for (auto& [part, original] : originals_) {
        if (!IsWindow(part)) continue;
        SetWindowLongPtrA(part, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        SetWindowLongPtrA(part, GWLP_USERDATA, 0);
    }
}

void Control::Attach(ControlHost& host, HWND parent, int id) {
    host_ = &host;
    id_ = id;
    hwnd_ = GetDlgItem(parent, id);
    // Derived classes fill whatever Parts reads before calling here, since Subclass uses it at
    // once.
    host.Register(*this);
    Subclass();
}

void Control::Subclass() {
    for (HWND part : Parts()) {
        // Null parts and parts already pointing at this object are skipped, so a repeated Subclass
        // does not chain PartProc onto itself and lose the original.
        if (!part || GetWindowLongPtrA(part, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this)) continue;
        SetWindowLongPtrA(part, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        auto original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(part, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PartProc)));
        originals_.emplace_back(part, original);
    }
}

LRESULT CALLBACK Control::PartProc(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrA(part, GWLP_USERDATA));
    // A part whose user data holds no object gets default handling.
    if (!control) return DefWindowProcA(part, message, wParam, lParam);
    return control->PartMessage(part, message, wParam, lParam);
}

LRESULT Control::CallOriginal(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
    for (auto& [window, original] : originals_)
        if (window == part) return CallWindowProcA(original, part, message, wParam, lParam);
    // A part that has no recorded original gets default handling.
    return DefWindowProcA(part, message, wParam, lParam);
}

LRESULT Control::PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
    // Mouse messages are relayed before any handling, so the tooltip sees each one.
    if (tooltip_ && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        MSG relayed{part, message, wParam, lParam, 0, {0, 0}};
        SendMessageA(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    if (message == WM_SETFOCUS) {
        // The original procedure runs first, so the focus has really arrived before the host hears
        // of it.
        LRESULT result = CallOriginal(part, message, wParam, lParam);
        host_->FocusEntered(*this, part);
        return result;
    }
    if (message == WM_NCDESTROY) {
        // The part goes away (a memo recreated, the window closed): give it back its procedure.
        LRESULT result = CallOriginal(part, message, wParam, lParam);
        // The entry is removed only after the original has run, because CallOriginal needs it to
        // find that procedure.
        std::erase_if(originals_, [part](const auto& entry) { return entry.first == part; });
        return result;
    }
    return CallOriginal(part, message, wParam, lParam);
}

std::string WindowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    // One extra character for the terminator. The length can exceed what is copied, so the string
    // is cut down to the copied count, which is empty on failure.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

std::string ClassOf(HWND window) {
    char name[64] = {};
    // Class names longer than 63 characters come back cut short.
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsGroupBox(HWND window) {
    return lstrcmpiA(ClassOf(window).c_str(), "Button") == 0 &&
           (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

std::string ComboItemText(HWND combo, int index) {
    const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // CB_ERR for a bad index and a zero length both give empty text.
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

RECT PlaceIn(HWND window, HWND parent) {
    RECT place{};
    // Both corners are mapped. A window whose rectangle cannot be read gives an all-zero
    // rectangle.
    if (GetWindowRect(window, &place)) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string Control::Text() const { return WindowText(hwnd_); }

void Control::SetText(const std::string& text) { SetWindowTextA(hwnd_, text.c_str()); }

bool Control::Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }

void Control::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

bool Control::Visible() const { return IsWindowVisible(hwnd_) != FALSE; }

void Control::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

bool Control::Focus() {
    // The focus goes to the first part; the result is true only if one of the parts holds the
    // focus afterwards.
    SetFocus(Parts().front());
    return Focused();
}

bool Control::Focused() const {
    HWND focus = GetFocus();
    for (HWND part : Parts())
        if (part && part == focus) return true;
    return false;
}

void Control::SetOwnFont(const FontSpec& font) {
    // From here on, ApplyWindowFont leaves this control's font alone.
    ownFont_ = true;
    font_ = font;
    ApplyFont(host_->Fonts().Get(font));
}

void Control::ApplyWindowFont(const FontSpec& font) {
    if (ownFont_) return;
    font_ = font;
    ApplyFont(host_->Fonts().Get(font));
}

void Control::ApplyFont(HFONT font) {
    // A part out of sight (a page not shown, a window still being built) is painted in its
    // new font when it comes into sight: it is not redrawn now.
    for (HWND part : Parts())
        SendMessageA(part, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(part) ? TRUE : FALSE);
}

}  // namespace qv::ui
