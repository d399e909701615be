#include "controls/Control.h"

#include <commctrl.h>

namespace qv::ui {

namespace {

LRESULT CALLBACK FocusTrackingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR data) {
    if (message == WM_SETFOCUS) {
        LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
        auto* control = reinterpret_cast<Control*>(data);
        if (control) control->Host().FocusEntered(*control);
        return result;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, FocusTrackingProc, 1);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void Control::Attach(ControlHost& host, HWND parent, int id) {
    host_ = &host;
    id_ = id;
    hwnd_ = GetDlgItem(parent, id);
    host.Register(*this);
    TrackFocus();
}

void Control::TrackFocus() {
    for (HWND part : Parts())
        if (part) SetWindowSubclass(part, FocusTrackingProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

std::string Control::Text() const {
    int length = GetWindowTextLengthA(hwnd_);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(hwnd_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void Control::SetText(const std::string& text) { SetWindowTextA(hwnd_, text.c_str()); }

bool Control::Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }

void Control::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

bool Control::Visible() const { return IsWindowVisible(hwnd_) != FALSE; }

void Control::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

bool Control::Focus() {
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
    for (HWND part : Parts()) SendMessageA(part, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace qv::ui
