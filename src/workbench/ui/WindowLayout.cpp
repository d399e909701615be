// The main window's layout for the fonts its controls show: every page laid out again
// from its design, and a minimum size that shows the largest page and the bottom panel.
#include <algorithm>
#include <utility>

#include "controls/PageLayout.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/WindowPlacement.h"

namespace qv::ui {

namespace {

constexpr SIZE kDesignButton{84, 25};

}  // namespace

void TFormQuorvaneArtificer::ArrangePages() {
    const int quickStart = static_cast<int>(Page::QuickStart);
    PageControl1.ArrangePages([this, quickStart](int index) {
        return Fonts().Get(index == quickStart ? QuickStartFont() : windowFont);
    });
    FitWindowToLayout();
}

void TFormQuorvaneArtificer::WithLayoutHeld(const std::function<void()>& change) {
    const bool outer = !layoutHeld_;
    layoutHeld_ = true;
    const auto release = [this, outer] {
        if (!outer) return;
        layoutHeld_ = false;
        if (std::exchange(layoutPending_, false)) LayoutClient();
    };
    try {
        change();
    } catch (...) {
        release();
        throw;
    }
    release();
}

SIZE TFormQuorvaneArtificer::BottomButtonSize() const {
    SIZE size = kDesignButton;
    for (const Button* button : {&ButtonOK, &ButtonCancel}) {
        const SIZE room = TextRoom(button->Handle());
        size = SIZE{std::max(size.cx, room.cx), std::max(size.cy, room.cy)};
    }
    return size;
}

void TFormQuorvaneArtificer::FitWindowToLayout() {
    if (!frame_) return;
    LayoutClient();
    // The client: the largest page in the tabs above the bottom panel and the status bar.
    const SIZE pages = PageControl1.WholeSize();
    RECT tabs, client;
    GetWindowRect(PageControl1.Handle(), &tabs);
    GetClientRect(frame_, &client);
    const LONG below = client.bottom - (tabs.bottom - tabs.top);  // bottom panel and status bar
    const SIZE button = BottomButtonSize();
    RECT needed{0, 0, std::max<LONG>(pages.cx, 2 * button.cx + 24), pages.cy + below};
    AdjustWindowRectEx(&needed, static_cast<DWORD>(GetWindowLongA(frame_, GWL_STYLE)), GetMenu(frame_) != nullptr,
                       static_cast<DWORD>(GetWindowLongA(frame_, GWL_EXSTYLE)));
    // Never below the design minimum. Beyond the screen the pages scroll (and the scroll
    // bar of one direction takes room in the other): the window's least size is this one
    // cut to the work area (LeastSize).
    const RECT work = WindowPlacement::WorkArea(frame_);
    const bool tooWide = needed.right - needed.left > work.right - work.left;
    if (tooWide) needed.bottom += GetSystemMetrics(SM_CYHSCROLL);
    if (needed.bottom - needed.top > work.bottom - work.top && !tooWide) needed.right += GetSystemMetrics(SM_CXVSCROLL);
    minimumSize_.cx = std::max<LONG>(kMinimumWidth, needed.right - needed.left);
    minimumSize_.cy = std::max<LONG>(kMinimumHeight, needed.bottom - needed.top);
    const POINT least = LeastSize();
    RECT bounds;
    GetWindowRect(frame_, &bounds);
    if (!IsZoomed(frame_) && !IsIconic(frame_) &&
        (bounds.right - bounds.left < least.x || bounds.bottom - bounds.top < least.y)) {
        SetWindowPos(frame_, nullptr, 0, 0, std::max(bounds.right - bounds.left, least.x),
                     std::max(bounds.bottom - bounds.top, least.y), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Grown on the screen (a font applied): it stays on the work area. A window not
        // yet shown is fitted when it is shown.
        if (IsWindowVisible(frame_)) WindowPlacement(frame_).FitOntoWorkArea();
    }
}

POINT TFormQuorvaneArtificer::LeastSize() const {
    return WindowPlacement::WithinWorkArea(frame_, POINT{minimumSize_.cx, minimumSize_.cy});
}

void TFormQuorvaneArtificer::FocusEntered(Control& control, HWND part) {
    FormHost::FocusEntered(control, part);
    PageControl1.ScrollIntoView(part ? part : control.Handle());
}

}  // namespace qv::ui
