#pragma once
// The page layout of a printout: plain lines at 1.4 times the text height, a header
// line on the first page, and on every page a "Page n" footer with a rule above it.
// All measures are in printer dots of the printable area; row n starts at n * lh.
#include <string>
#include <vector>

namespace qv::print {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};

// What the printer is asked to do, in order. The document itself (its start and its
// end, and the first page) is the drawer's business.
enum class PrintOpKind {
    BandText,  // `text` centred in `rect`, aligned to its top and clipped to it
    Line,      // body line number `line` with its top-left corner at (rect.left, rect.top)
    Rule,      // a line from (rect.left, rect.top) to (rect.right, rect.top)
    NewPage,   // ends the current page and starts the next
};

struct PrintOp {
    PrintOpKind kind = PrintOpKind::Line;
    int page = 1;  // the page the operation lands on
    Rect rect;
    int line = -1;
    std::string text;
    bool operator==(const PrintOp&) const = default;
};

struct PrintLayout {
    int textHeight = 0;   // h
    int lineHeight = 0;   // lh
    int rowsPerPage = 0;  // R
    int pages = 0;
    std::vector<PrintOp> ops;
};

// a * b / c rounded to the nearest integer, halves away from zero (-1 when c is 0),
// as the platform's MulDiv does.
int MulDivRound(int a, int b, int c);

// The text height in dots of a font of `points` on a device of `dotsPerInch`.
int TextHeight(int points, int dotsPerInch);

// Lays out `lineCount` body lines under the header text on pages of the given
// printable size. Throws AppError when the text height leaves no line height.
PrintLayout LayOutPrintout(int lineCount, int textHeight, int pageWidth, int pageHeight,
                           const std::string& headerText);

// The footer text of a page.
std::string FooterText(int page);

}  // namespace qv::print
