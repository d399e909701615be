#pragma once
// The main window's position and sizes as the settings store them: outer bounds,
// client sizes, and the state text. Every size set here keeps the minimum size, except
// where the work area is smaller.
#include <windows.h>

#include <string>

namespace qv::ui {

inline constexpr int kMinimumWidth = 750;
inline constexpr int kMinimumHeight = 620;

class WindowPlacement {
public:
    explicit WindowPlacement(HWND window) : window_(window) {}

    int Top() const { return Bounds().top; }
    int Left() const { return Bounds().left; }
    int Width() const { return Bounds().right - Bounds().left; }
    int Height() const { return Bounds().bottom - Bounds().top; }
    int ClientWidth() const;
    int ClientHeight() const;

    void SetTop(int top);
    void SetLeft(int left);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    // "Normal", "Minimized" or "Maximized".
    std::string StateText() const;
    // Centres the window on the desktop's work area.
    void CentreOnDesktop();
    // Moves the window onto the work area of its nearest monitor, as Windows places a
    // stored placement: cut to the work area where larger, moved by the least amount
    // where partly or wholly outside. A window already inside stays as it is.
    void FitOntoWorkArea();

    // `size` cut to the work area of the window's nearest monitor: the least size the
    // window can be given there.
    static POINT WithinWorkArea(HWND window, POINT size);
    // The work area of the monitor nearest to the window.
    static RECT WorkArea(HWND window);

private:
    // The bounds of the normal (restored) window, also while it is minimised or maximised.
    RECT Bounds() const;
    // Sets the bounds, made at least the minimum size.
    void SetBounds(const RECT& bounds);
    void Apply(const RECT& bounds);
    // The frame's extra size around the client area.
    SIZE FrameExtra() const;
    HWND window_;
};

}  // namespace qv::ui
