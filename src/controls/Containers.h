#pragma once
// The page control and the status bar.
#include <functional>
#include <string>
#include <vector>

#include "controls/Control.h"

namespace qv::ui {

// A tab control whose pages are child dialogs (children of the tab control, so that they
// follow it in the tab order and paint over its display area).
class PageControl : public Control {
public:
    void AddPage(const std::string& caption, HWND page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    HWND Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    int ActivePageIndex() const;  // -1: none
    // Shows a page from code: OnChange does not run.
    void SetActivePageIndex(int index);
    // Places every page in the tab's display area.
    void LayoutPages();
    // Called by the host on TCN_SELCHANGE: shows the picked page and runs OnChange.
    void SelectionChanged();

    std::function<void()> OnChange;

private:
    void ShowOnly(int index);
    std::vector<HWND> pages_;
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
