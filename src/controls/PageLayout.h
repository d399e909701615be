#pragma once
// Pages and dialogs designed in dialog units of one font, laid out again for the fonts their
// controls show. Every rectangle keeps its design place and grows with the font, never below
// the design: by the font's dialog base units (as the system converts a dialog template for
// another font), and further where a caption or label would not hold its text; a window of
// a fixed size grows only where a text needs it.
#include <windows.h>

#include <vector>

namespace qv::ui {

// The room a control needs to show its text whole in its own font: a label its text, a
// push button its caption inside the frame, a check box or radio item the mark and the
// caption, a group box its caption inside the frame, a single-line field one line of text
// (and a short fixed text such as a delay), a combo box its widest item beside the arrow.
// A dimension that the text does not decide is 0.
SIZE TextRoom(HWND control);

// The dialog base units of a font: the average width of the letters A-Z and a-z and
// the height of its text.
SIZE DialogBaseUnits(HFONT font);

class PageLayout {
public:
    // Records the design rectangles of the page's controls and its client area as the
    // design size; call right after the page was created from its template (and given its
    // design size).
    explicit PageLayout(HWND page);

    HWND Page() const { return page_; }
    // Lays the controls out again for `font` (the font the page's controls follow) and
    // the fonts the controls show; returns the laid-out size of the page.
    SIZE Arrange(HFONT font);
    // Lays the controls out again for the fonts they show, keeping the design where every
    // control holds its text and growing it only as far as a text needs: the layout of a
    // window of a fixed size, which grows only when its contents do not fit it.
    SIZE ArrangeForTexts();
    SIZE Size() const { return size_; }
    // A control of the page was made anew: `replacement` takes the design place of `old`.
    void Replace(HWND old, HWND replacement);

private:
    // Scales the design by at least `fx` across and `fy` down, more where a control's
    // text needs it, and moves the controls there.
    SIZE LayOut(double fx, double fy);

    struct Item {
        HWND window;
        RECT design;
        bool wrapped;  // a label designed for several lines of text
    };
    HWND page_;
    std::vector<Item> items_;
    SIZE designSize_{};
    SIZE designUnits_{};
    SIZE size_{};
};

}  // namespace qv::ui
