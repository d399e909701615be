#include "controls/Containers.h"

#include <commctrl.h>

namespace qv::ui {

void PageControl::AddPage(const std::string& caption, HWND page) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    std::string text = caption;
    item.pszText = text.data();
    SendMessageA(hwnd_, TCM_INSERTITEMA, pages_.size(), reinterpret_cast<LPARAM>(&item));
    pages_.push_back(page);
    LayoutPages();
}

int PageControl::ActivePageIndex() const { return static_cast<int>(SendMessageA(hwnd_, TCM_GETCURSEL, 0, 0)); }

void PageControl::ShowOnly(int index) {
    HWND focus = GetFocus();
    bool focusHidden = false;
    for (int i = 0; i < PageCount(); ++i) {
        HWND page = pages_[static_cast<std::size_t>(i)];
        if (i == index) continue;
        if (focus && IsChild(page, focus)) focusHidden = true;
        ShowWindow(page, SW_HIDE);
    }
    if (index >= 0 && index < PageCount()) ShowWindow(pages_[static_cast<std::size_t>(index)], SW_SHOW);
    // A control on a page that went out of sight keeps no keys: the page control takes
    // the focus, as a click on a tab gives it, so the field's exit check runs.
    if (focusHidden) Focus();
}

void PageControl::SetActivePageIndex(int index) {
    SendMessageA(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    ShowOnly(ActivePageIndex());
}

void PageControl::SelectionChanged() {
    ShowOnly(ActivePageIndex());
    if (OnChange) OnChange();
}

void PageControl::LayoutPages() {
    RECT area;
    GetClientRect(hwnd_, &area);
    SendMessageA(hwnd_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    for (HWND page : pages_) {
        RECT place = area;
        MapWindowPoints(hwnd_, GetParent(page), reinterpret_cast<POINT*>(&place), 2);
        SetWindowPos(page, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void StatusBar::Attach(ControlHost& host, HWND parent, int id) {
    Control::Attach(host, parent, id);
    SendMessageA(hwnd_, SB_SIMPLE, TRUE, 0);
}

void StatusBar::SetSimpleText(const std::string& text) {
    text_ = text;
    SendMessageA(hwnd_, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text_.c_str()));
}

}  // namespace qv::ui
