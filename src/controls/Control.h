#pragma once
// The thin control layer: wrappers that give the Win32 controls the semantics the
// handlers are written against.
//  - Setting a value from code runs no handler, except that a radio group raises its
//    click whenever its selected item changes, by the user or by code.
//  - OnExit runs when the focus moves to another control of the same window (not to a
//    box or another program).
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/Font.h"

namespace qv::ui {

class ControlHost;

// A window's text (any length) and its class name.
std::string WindowText(HWND window);
std::string ClassOf(HWND window);
// Whether a window is a group box (a button of the group-box style).
bool IsGroupBox(HWND window);
// The text of a combo box's list item; empty for an index that names none.
std::string ComboItemText(HWND combo, int index);
// A window's rectangle in the client coordinates of `parent`; empty when the window is
// gone.
RECT PlaceIn(HWND window, HWND parent);

class Control {
public:
    Control() = default;
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Binds the wrapper to the dialog item `id` of `parent`.
    virtual void Attach(ControlHost& host, HWND parent, int id);

    HWND Handle() const { return hwnd_; }
    ControlHost& Host() const { return *host_; }
    int Id() const { return id_; }
    bool IsAttached() const { return hwnd_ != nullptr; }

    std::string Text() const;
    void SetText(const std::string& text);

    bool Enabled() const;
    virtual void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);

    // Gives the control the keyboard focus; reports whether it has it afterwards.
    bool Focus();
    bool Focused() const;

    // Every window that belongs to this control (radio items, a combo box's edit).
    virtual std::vector<HWND> Parts() const { return {hwnd_}; }

    // Font: a control follows the window's font unless it has one of its own.
    void SetOwnFont(const FontSpec& font);
    void ApplyWindowFont(const FontSpec& font);
    bool HasOwnFont() const { return ownFont_; }
    const FontSpec& CurrentFont() const { return font_; }
    COLORREF TextColor() const { return font_.color; }

    std::function<void()> OnExit;

    // The tooltip window that shows this control's hint: mouse messages are relayed to it.
    void SetTooltip(HWND tooltip) { tooltip_ = tooltip; }

protected:
    virtual void ApplyFont(HFONT font);
    // Routes the messages of every part through PartMessage. The window procedure is
    // replaced directly (not through the common controls' subclass list, whose lookup
    // costs a round trip to the window server for every message under Wine).
    void Subclass();
    // Sees every message of every part first: relays mouse messages to the tooltip and
    // reports focus arrivals to the host. Overrides end by calling the base.
    virtual LRESULT PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CallOriginal(HWND part, UINT message, WPARAM wParam, LPARAM lParam);

    ControlHost* host_ = nullptr;
    HWND hwnd_ = nullptr;
    int id_ = 0;
    FontSpec font_;
    bool ownFont_ = false;

private:
    static LRESULT CALLBACK PartProc(HWND part, UINT message, WPARAM wParam, LPARAM lParam);
    std::vector<std::pair<HWND, WNDPROC>> originals_;
    HWND tooltip_ = nullptr;
};

// A window that holds controls: receives their notifications and focus changes.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    virtual void Register(Control& control) = 0;
    // `part` (one of the control's windows) has just received the focus.
    virtual void FocusEntered(Control& control, HWND part) = 0;
    // One of the control's windows was made anew (a memo whose word wrap changed): whatever
    // the host keeps of `old` now belongs to `replacement`. Called while both exist.
    virtual void PartReplaced(Control& control, HWND old, HWND replacement) = 0;
    virtual FontCache& Fonts() = 0;
};

}  // namespace qv::ui
