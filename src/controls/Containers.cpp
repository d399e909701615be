/*
 * Hosts child-dialog pages in a tab control. The pages are moved into a scrolling view window that
 * the control creates over its own display area. Each page has a PageLayout and a list of group
 * boxes, both kept at the same index as the page in pages_, which is also the tab's index. scroll_
 * is the single offset shared by all pages: UpdateScrollBars fits it to the active page and sets
 * the bars, and PlacePages then moves every page to it, so the two run in that order after each
 * change of page, size or offset. The status bar runs in simple mode and keeps its own copy of its
 * text.
 */
#include "controls/Containers.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "controls/FieldSurroundings.h"
#include "controls/GroupBoxCaption.h"
#include "core/ScrollIntoSight.h"

namespace qv::ui {

namespace {

// The view's window class, registered at most once per module instance, on the first Attach.
constexpr const char* kViewClass = "QvPageView";
// Pixels moved by one scroll-arrow step or one wheel message.
constexpr int kScrollLine = 16;

}  // namespace

void PageControl::Attach(ControlHost& host, HWND parent, int id) {
    Control::Attach(host, parent, id);
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd_, GWLP_HINSTANCE));
    WNDCLASSEXA wc{};
    // If the class is already registered, a second page control reuses it.
    if (!GetClassInfoExA(instance, kViewClass, &wc)) {
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = ViewProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kViewClass;
        RegisterClassExA(&wc);
    }
    // WS_EX_CONTROLPARENT lets dialog keyboard navigation enter the pages held in the view. The
    // view has no size until LayoutPages places it.
    view_ = CreateWindowExA(WS_EX_CONTROLPARENT, kViewClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                            hwnd_, nullptr, instance, nullptr);
    // Messages that arrive before this pointer is stored find it null, which is why ViewProc
    // checks for it and then falls back to DefWindowProc.
    SetWindowLongPtrA(view_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK PageControl::ViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<PageControl*>(GetWindowLongPtrA(view, GWLP_USERDATA));
    if (control) {
        switch (message) {
        case WM_HSCROLL:
            control->ScrollBy(SB_HORZ, LOWORD(wParam));
            return 0;
        case WM_VSCROLL:
            control->ScrollBy(SB_VERT, LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            // One line per wheel message, whatever the delta's size: a positive delta scrolls up,
            // any other scrolls down.
            control->ScrollBy(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcA(view, message, wParam, lParam);
}

void PageControl::AddPage(const std::string& caption, HWND page) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    // The text is copied because pszText takes a non-const pointer.
    std::string text = caption;
    item.pszText = text.data();
    // Inserting at pages_.size() keeps each tab's index equal to its page's index.
    SendMessageA(hwnd_, TCM_INSERTITEMA, pages_.size(), reinterpret_cast<LPARAM>(&item));
    // The layout is recorded while the page still sits in its template's parent, before it is
    // moved into the view.
    layouts_.emplace_back(page);
    groupBoxes_.push_back(DrawGroupCaptionsWhole(page));
    SetParent(page, view_);
    pages_.push_back(page);
}

int PageControl::ActivePageIndex() const { return static_cast<int>(SendMessageA(hwnd_, TCM_GETCURSEL, 0, 0)); }

void PageControl::ShowOnly(int index) {
    HWND focus = GetFocus();
    bool focusHidden = false;
    for (int i = 0; i < PageCount(); ++i) {
        HWND page = pages_[static_cast<std::size_t>(i)];
        if (i == index) continue;
        // Focus is checked before the pages are hidden, since hiding a page can move the focus.
        if (focus && IsChild(page, focus)) focusHidden = true;
        ShowWindow(page, SW_HIDE);
    }
    // Each page starts in sight from its top left corner.
    scroll_ = POINT{0, 0};
    // Bars and placement are settled before the page is shown, so it first appears in its final
    // place.
    UpdateScrollBars();
    PlacePages();
    if (index >= 0 && index < PageCount()) ShowWindow(pages_[static_cast<std::size_t>(index)], SW_SHOW);
    // A control on a page that went out of sight keeps no keys: the page control takes
    // the focus, as a click on a tab gives it, so the field's exit check runs.
    if (focusHidden) Focus();
}

void PageControl::SetActivePageIndex(int index) {
    SendMessageA(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    // The selection is read back rather than trusting index, so an index the tab control refused
    // shows whatever it keeps.
    ShowOnly(ActivePageIndex());
}

void PageControl::SelectionChanged() {
    ShowOnly(ActivePageIndex());
    if (OnChange) OnChange();
}

void PageControl::LayoutPages() {
    RECT area;
    GetClientRect(hwnd_, &area);
    // FALSE turns the window rectangle into the display area. Sizes are clamped at 0 for a control
    // that is smaller than its own tabs.
    SendMessageA(hwnd_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    SetWindowPos(view_, nullptr, area.left, area.top, std::max<LONG>(0, area.right - area.left),
                 std::max<LONG>(0, area.bottom - area.top), SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars();
    PlacePages();
}

void PageControl::ArrangePages(const std::function<HFONT(int)>& fontOf) {
    for (std::size_t i = 0; i < layouts_.size(); ++i) layouts_[i].Arrange(fontOf(static_cast<int>(i)));
    LayoutPages();
}

void PageControl::ControlReplaced(HWND old, HWND replacement) {
    for (PageLayout& layout : layouts_) layout.Replace(old, replacement);
}

SIZE PageControl::WholeSize() const {
    RECT whole{0, 0, 0, 0};
    for (const PageLayout& layout : layouts_) {
        whole.right = std::max(whole.right, layout.Size().cx);
        whole.bottom = std::max(whole.bottom, layout.Size().cy);
    }
    // TRUE grows the largest page's size by the tabs and borders around the display area.
    SendMessageA(hwnd_, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&whole));
    return SIZE{whole.right - whole.left, whole.bottom - whole.top};
}

void PageControl::UpdateScrollBars() {
    const int index = ActivePageIndex();
    // With no active page the content is empty, and both bars hide.
    const SIZE content = index >= 0 && index < PageCount() ? layouts_[static_cast<std::size_t>(index)].Size() : SIZE{};
    // The bars are decided from the view's whole area, as if none were shown: deciding
    // from what the bars shown now leave would keep a bar the page no longer needs. A bar
    // shown narrows the view for the other direction.
    RECT client;
    GetClientRect(view_, &client);
    const LONG style = GetWindowLongA(view_, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL), barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // Worked example, with bars 17 wide: a 400x300 client with the vertical bar shown gives width
    // 417. Content of 410x290 then needs neither bar, and both go. Content of 410x310 needs the
    // vertical bar, which narrows width to 400; 410 no longer fits, so the horizontal bar comes
    // too and height falls to 283.
    LONG width = client.right + ((style & WS_VSCROLL) ? barWidth : 0);
    LONG height = client.bottom + ((style & WS_HSCROLL) ? barHeight : 0);
    bool horizontal = content.cx > width, vertical = content.cy > height;
    if (horizontal) height -= barHeight;
    if (!vertical && content.cy > height) vertical = true;
    if (vertical) width -= barWidth;
    if (vertical && !horizontal && content.cx > width) {
        horizontal = true;
        height -= barHeight;
    }
    // The offset stays between 0 and the content size minus the view size; content smaller than
    // the view gives 0.
    scroll_.x = std::clamp<LONG>(scroll_.x, 0, std::max<LONG>(0, content.cx - width));
    scroll_.y = std::clamp<LONG>(scroll_.y, 0, std::max<LONG>(0, content.cy - height));
    // A page as large as the range hides the bar.
    SCROLLINFO across{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max<int>(0, content.cx - 1),
                      static_cast<UINT>(horizontal ? std::max<LONG>(1, width) : std::max<LONG>(content.cx, 1)),
                      static_cast<int>(scroll_.x), 0};
    SCROLLINFO down{sizeof down, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max<int>(0, content.cy - 1),
                    static_cast<UINT>(vertical ? std::max<LONG>(1, height) : std::max<LONG>(content.cy, 1)),
                    static_cast<int>(scroll_.y), 0};
    SetScrollInfo(view_, SB_HORZ, &across, TRUE);
    SetScrollInfo(view_, SB_VERT, &down, TRUE);
}

void PageControl::ScrollBy(int bar, int code) {
    // SIF_ALL also fills nTrackPos, which thumb dragging reads.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(view_, bar, &info);
    int position = info.nPos;
    switch (code) {
    case SB_LINEUP: position -= kScrollLine; break;
    case SB_LINEDOWN: position += kScrollLine; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    // This position is left unclamped here. With content 800 and a view of 300, nMax 799 is
    // brought back to 500 by UpdateScrollBars.
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    (bar == SB_HORZ ? scroll_.x : scroll_.y) = position;
    UpdateScrollBars();
    PlacePages();
}

void PageControl::ScrollIntoView(HWND control) {
    const int index = ActivePageIndex();
    // Nothing scrolls for a control that is not on the page being shown.
    if (index < 0 || index >= PageCount()) return;
    HWND page = pages_[static_cast<std::size_t>(index)];
    if (!IsChild(page, control)) return;
    // The page's own control that the focused part belongs to (a combo box's edit).
    while (GetParent(control) != page) control = GetParent(control);
    // Rectangles are taken in the page's own coordinates, which are the content coordinates that
    // scroll_ measures.
    const auto area = [page](HWND window) {
        const RECT place = PlaceIn(window, page);
        return Area{Span{static_cast<int>(place.left), static_cast<int>(place.right)},
                    Span{static_cast<int>(place.top), static_cast<int>(place.bottom)}};
    };
    std::optional<Area> label, group;
    if (HWND labelWindow = LabelOf(control)) label = area(labelWindow);
    if (HWND groupWindow = GroupOf(control, groupBoxes_[static_cast<std::size_t>(index)])) group = area(groupWindow);
    RECT view;
    GetClientRect(view_, &view);
    const POINT before = scroll_;
    const Extent shown = ScrollToShowField(Extent{static_cast<int>(scroll_.x), static_cast<int>(scroll_.y)},
                                           Extent{static_cast<int>(view.right), static_cast<int>(view.bottom)},
                                           area(control), label, group);
    scroll_ = POINT{shown.across, shown.down};
    // An unchanged offset skips the bar and placement round trips.
    if (scroll_.x == before.x && scroll_.y == before.y) return;
    UpdateScrollBars();
    PlacePages();
}

void PageControl::PlacePages() {
    RECT view;
    GetClientRect(view_, &view);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const SIZE content = layouts_[i].Size();
        // Every page, hidden ones too, sits at the same offset and is at least as large as the
        // view. For example, offset (0,50), a 400x300 view and 350x600 content give the rectangle
        // (0,-50,400,550).
        const RECT place{-scroll_.x, -scroll_.y, -scroll_.x + std::max(view.right, content.cx),
                         -scroll_.y + std::max(view.bottom, content.cy)};
        // A page already in its place is not moved again (each move is a round trip).
        const RECT now = PlaceIn(pages_[i], view_);
        if (EqualRect(&now, &place)) continue;
        SetWindowPos(pages_[i], nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void StatusBar::Attach(ControlHost& host, HWND parent, int id) {
    Control::Attach(host, parent, id);
    // Simple mode shows one text across the whole bar, with no panes.
    SendMessageA(hwnd_, SB_SIMPLE, TRUE, 0);
}

void StatusBar::SetSimpleText(const std::string& text) {
    // The copy lets SimpleText answer without asking the window.
    text_ = text;
    SendMessageA(hwnd_, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text_.c_str()));
}

}  // namespace qv::ui
