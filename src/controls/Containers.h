#pragma once
// The page control and the status bar.
#include <functional>
#include <string>
#include <vector>

#include "controls/Control.h"
#include "controls/PageLayout.h"

namespace qv::ui {

// A tab control whose pages are child dialogs. The pages lie in a view that fills the
// tab's display area (inside the tab control, so that they follow it in the tab order and
// paint over its display area); a page larger than the view scrolls in it.
class PageControl : public Control {
public:
    void Attach(ControlHost& host, HWND parent, int id) override;
    // Adds a page just created from its template (its design layout is recorded). Once
    // the pages are added, LayoutPages places them.
    void AddPage(const std::string& caption, HWND page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    HWND Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    int ActivePageIndex() const;  // -1: none
    // Shows a page from code: OnChange does not run.
    void SetActivePageIndex(int index);
    // Places every page in the tab's display area.
    void LayoutPages();
    // Lays every page out again for the font its controls follow (fontOf(page index)).
    void ArrangePages(const std::function<HFONT(int)>& fontOf);
    // A control on a page was made anew: its page lays the replacement out in its place.
    void ControlReplaced(HWND old, HWND replacement);
    // The size the page control takes to show its largest laid-out page whole.
    SIZE WholeSize() const;
    // Scrolls the view so that the control, on the page shown, is in sight with its label,
    // and with the group box it lies in where the view holds the group whole.
    void ScrollIntoView(HWND control);
    // Called by the host on TCN_SELCHANGE: shows the picked page and runs OnChange.
    void SelectionChanged();

    std::function<void()> OnChange;

private:
    static LRESULT CALLBACK ViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam);
    void ShowOnly(int index);
    void UpdateScrollBars();
    void ScrollBy(int bar, int code);
    void PlacePages();
    std::vector<HWND> pages_;
    std::vector<PageLayout> layouts_;
    std::vector<std::vector<HWND>> groupBoxes_;  // each page's group boxes, in Z order
    HWND view_ = nullptr;
    POINT scroll_{0, 0};
};

class StatusBar : public Control {
public:
    void Attach(ControlHost& host, HWND parent, int id) override;
    std::string SimpleText() const { return text_; }
    void SetSimpleText(const std::string& text);

private:
    std::string text_;
};

}  // namespace qv::ui
