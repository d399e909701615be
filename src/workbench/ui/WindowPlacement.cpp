#include "workbench/ui/WindowPlacement.h"

#include <algorithm>

#include "workbench/model/placement/WorkAreaFit.h"

namespace qv::ui {

// Every getter and setter starts here. For a normal window the live rectangle is used. While
// maximised or minimised, GetWindowRect would give that state's rectangle, so the restored
// rcNormalPosition is read instead.
RECT WindowPlacement::Bounds() const {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!IsZoomed(window_) && !IsIconic(window_)) {
        RECT bounds;
        GetWindowRect(window_, &bounds);
        return bounds;
    }
    GetWindowPlacement(window_, &placement);
    return placement.rcNormalPosition;
}

namespace {

RECT WorkAreaNearest(const RECT& bounds) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // MONITOR_DEFAULTTONEAREST yields a monitor even for bounds that lie off every screen.
    GetMonitorInfoA(MonitorFromRect(&bounds, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace

void WindowPlacement::SetBounds(const RECT& bounds) {
    RECT clamped = bounds;
    // Grows only, keeping left and top. For example, bounds 100,50,400,300 become 100,50,850,670.
    clamped.right = clamped.left + std::max<LONG>(bounds.right - bounds.left, kMinimumWidth);
    clamped.bottom = clamped.top + std::max<LONG>(bounds.bottom - bounds.top, kMinimumHeight);
    Apply(clamped);
}

void WindowPlacement::Apply(const RECT& bounds) {
    // New bounds for a maximised or minimised window go into its restored placement. The showCmd
    // read back is written unchanged, so the window keeps its state.
    if (IsZoomed(window_) || IsIconic(window_)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(window_, &placement);
        placement.rcNormalPosition = bounds;
        SetWindowPlacement(window_, &placement);
        return;
    }
    SetWindowPos(window_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowPlacement::FitOntoWorkArea() {
    const RECT b = Bounds();
    const RECT work = WorkAreaNearest(b);
    const placement::Rect fitted = placement::FitOntoWorkArea(placement::Rect{b.left, b.top, b.right, b.bottom},
                                                              placement::Rect{work.left, work.top, work.right, work.bottom});
    // Unchanged bounds are not reapplied, which spares a needless move.
    if (fitted == placement::Rect{b.left, b.top, b.right, b.bottom}) return;
    Apply(RECT{fitted.left, fitted.top, fitted.right, fitted.bottom});
}

RECT WindowPlacement::WorkArea(HWND window) { return WorkAreaNearest(WindowPlacement(window).Bounds()); }

POINT WindowPlacement::WithinWorkArea(HWND window, POINT size) {
    const RECT work = WorkArea(window);
    // Each dimension is cut separately: {900,700} on a 1280 by 680 work area gives {900,680}.
    return POINT{std::min<LONG>(size.x, work.right - work.left), std::min<LONG>(size.y, work.bottom - work.top)};
}

// AdjustWindowRectEx grows an empty rectangle by the border, caption and, where present, the menu
// bar. Its size is then the whole frame: a result of -8,-31,8,8 gives {16,39}.
SIZE WindowPlacement::FrameExtra() const {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window_, GWL_STYLE)), GetMenu(window_) != nullptr,
                       static_cast<DWORD>(GetWindowLongA(window_, GWL_EXSTYLE)));
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

// Outer size minus frame. SetClientWidth and SetClientHeight add the frame back the other way.
int WindowPlacement::ClientWidth() const { return Width() - FrameExtra().cx; }
int WindowPlacement::ClientHeight() const { return Height() - FrameExtra().cy; }

// Moves without resizing but still goes through SetBounds, so an undersized window also grows to
// the minimum.
void WindowPlacement::SetTop(int top) {
    RECT b = Bounds();
    OffsetRect(&b, 0, top - b.top);
    SetBounds(b);
}

void WindowPlacement::SetLeft(int left) {
    RECT b = Bounds();
    OffsetRect(&b, left - b.left, 0);
    SetBounds(b);
}

void WindowPlacement::SetWidth(int width) {
    RECT b = Bounds();
    // Keeps the left edge. A width below kMinimumWidth becomes 750.
    b.right = b.left + width;
    SetBounds(b);
}

void WindowPlacement::SetHeight(int height) {
    RECT b = Bounds();
    b.bottom = b.top + height;
    SetBounds(b);
}

void WindowPlacement::SetClientWidth(int width) { SetWidth(width + FrameExtra().cx); }
void WindowPlacement::SetClientHeight(int height) { SetHeight(height + FrameExtra().cy); }

std::string WindowPlacement::StateText() const {
    if (IsIconic(window_)) return "Minimized";
    if (IsZoomed(window_)) return "Maximized";
    return "Normal";
}

void WindowPlacement::CentreOnDesktop() {
    RECT desktop;
    // SPI_GETWORKAREA gives the primary monitor's work area, not the nearest one. For a 1920 by
    // 1040 area at the origin, a 750 by 620 window gets left 585 and top 210.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    RECT b = Bounds();
    int width = b.right - b.left, height = b.bottom - b.top;
    int left = desktop.left + (desktop.right - desktop.left - width) / 2;
    int top = desktop.top + (desktop.bottom - desktop.top - height) / 2;
    SetBounds(RECT{left, top, left + width, top + height});
}

}  // namespace qv::ui
