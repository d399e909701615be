#include "workbench/model/print/PrintLayout.h"

#include <cstdint>
#include <cstdlib>

#include "core/AppError.h"

namespace qv::print {

namespace {

constexpr int kBandLeft = 20;
constexpr int kFirstRow = 4;  // the row counter's start on every page; lines follow it

// The footer of the current page. It takes the header band and moves it to the foot
// of the page: the top and bottom change, the left and right stay.
void PrintFooter(PrintLayout& layout, Rect& band, int page, int pageHeight) {
    const int lh = layout.lineHeight;
    band.top = pageHeight - 2 * lh;
    band.bottom = pageHeight - lh;
    layout.ops.push_back({PrintOpKind::BandText, page, band, -1, FooterText(page)});
    // The rule lies two dots above the footer band, across the whole printable width.
    layout.ops.push_back({PrintOpKind::Rule, page, {0, band.top - 2, band.right, band.top - 2}, -1, {}});
}

}  // namespace

int MulDivRound(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    bool negative = (product < 0) != (c < 0);
    std::int64_t num = product < 0 ? -product : product;
    std::int64_t den = c < 0 ? -static_cast<std::int64_t>(c) : c;
    std::int64_t quotient = (num + den / 2) / den;
    return static_cast<int>(negative ? -quotient : quotient);
}

int TextHeight(int points, int dotsPerInch) { return std::abs(MulDivRound(points, dotsPerInch, 72)); }

std::string FooterText(int page) { return "Page " + std::to_string(page); }

PrintLayout LayOutPrintout(int lineCount, int textHeight, int pageWidth, int pageHeight,
                           const std::string& headerText) {
    PrintLayout layout;
    layout.textHeight = textHeight;
    layout.lineHeight = textHeight + (4 * textHeight) / 10;
    if (layout.lineHeight <= 0) throw AppError("Division by zero");
    const int lh = layout.lineHeight;
    layout.rowsPerPage = pageHeight / lh - 4;

    int page = 1;
    Rect band{kBandLeft, lh, pageWidth, 2 * lh};
    layout.ops.push_back({PrintOpKind::BandText, page, band, -1, headerText});
    int row = kFirstRow;
    for (int line = 0; line < lineCount; ++line) {
        ++row;
        // A new page only when a further line is to be printed: a page that the text
        // fills exactly is not followed by an empty one.
        if (row == layout.rowsPerPage) {
            PrintFooter(layout, band, page, pageHeight);
            ++page;
            layout.ops.push_back({PrintOpKind::NewPage, page, {}, -1, {}});
            row = kFirstRow;
        }
        layout.ops.push_back({PrintOpKind::Line, page, {0, row * lh, 0, 0}, line, {}});
    }
    PrintFooter(layout, band, page, pageHeight);
    layout.pages = page;
    return layout;
}

}  // namespace qv::print
