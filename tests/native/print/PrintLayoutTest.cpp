/*
 * Checks the rounding helpers and the page layout that LayOutPrintout builds as a flat list of
 * PrintOp records: a header band on page 1, body lines at fixed rows, a footer text and a rule at
 * the foot of each page, and a NewPage op between pages. The tests read that list back by kind and
 * by page to check rows, page counts, and that a page is closed before the next one begins.
 */
#include "workbench/model/print/PrintLayout.h"

#include <gtest/gtest.h>

#include "core/AppError.h"

namespace qv::print {
namespace {

// An 8-point font on a 600 dpi printer with a printable area of 4800 x 6600 dots.
constexpr int kWidth = 4800;
constexpr int kHeight = 6600;
// The text height passed in: MulDivRound(8, 600, 72) = 4800 / 72 = 66.67, which rounds to 67, the
// value TextHeight(8, 600) also gives.
constexpr int kH = 67;

// Keeps the ops of one kind in the order they have in the layout.
std::vector<PrintOp> OfKind(const PrintLayout& layout, PrintOpKind kind) {
    std::vector<PrintOp> found;
    for (const PrintOp& op : layout.ops)
        if (op.kind == kind) found.push_back(op);
    return found;
}

// The page and row of each body line, in order.
std::vector<std::pair<int, int>> LinePlaces(const PrintLayout& layout) {
    std::vector<std::pair<int, int>> places;
    for (const PrintOp& op : OfKind(layout, PrintOpKind::Line)) {
        EXPECT_EQ(op.line, static_cast<int>(places.size()));
        EXPECT_EQ(op.rect.left, 0);
        // Line tops must fall on whole rows, so that dividing by lineHeight gives the row number
        // exactly.
        EXPECT_EQ(op.rect.top % layout.lineHeight, 0);
        places.emplace_back(op.page, op.rect.top / layout.lineHeight);
    }
    return places;
}

TEST(MulDivRoundTest, RoundsHalvesAwayFromZero) {
    struct Case { int a, b, c, expected; };
    const Case cases[] = {
        {8, 600, 72, 67},   {10, 96, 72, 13},  {1, 1, 2, 1},     {-1, 1, 2, -1},  {3, 1, 2, 2},
        {-3, 1, 2, -2},     {5, 1, -2, -3},    {7, 3, 72, 0},    {8, 0, 72, 0},   {5, 5, 0, -1},
    };
    // Worked cases: 8 * 600 / 72 = 66.67 gives 67, -3 / 2 = -1.5 gives -2 and 5 / -2 = -2.5 gives
    // -3, so halves go away from zero; a zero divisor gives -1; and 100000 * 60000 = 6e9 would not
    // fit in 32 bits.
    for (const Case& c : cases)
        EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
    // The product is taken at full width before dividing.
    EXPECT_EQ(MulDivRound(100000, 60000, 3000), 2000000);
}

TEST(TextHeightTest, IsTheAbsoluteRoundedHeight) {
    EXPECT_EQ(TextHeight(8, 600), 67);
    EXPECT_EQ(TextHeight(-8, 600), 67);
    EXPECT_EQ(TextHeight(12, 300), 50);
}

TEST(PrintLayoutTest, WorkedExampleMeasures) {
    PrintLayout layout = LayOutPrintout(200, kH, kWidth, kHeight, "C:\\Art\\splash.bmp");
    EXPECT_EQ(layout.lineHeight, 93);
    EXPECT_EQ(layout.rowsPerPage, 66);

    auto bands = OfKind(layout, PrintOpKind::BandText);
    ASSERT_FALSE(bands.empty());
    // The header sits on row 1 (93 to 186), indented by 20 dots, and shows the text passed as the
    // last argument.
    EXPECT_EQ(bands.front(), (PrintOp{PrintOpKind::BandText, 1, {20, 93, kWidth, 186}, -1, "C:\\Art\\splash.bmp"}));
    // Every other band is a footer at the foot of its own page, with the rule above it.
    auto rules = OfKind(layout, PrintOpKind::Rule);
    // There is one header, one footer band per page, and one rule per footer.
    ASSERT_EQ(bands.size(), rules.size() + 1);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const int page = static_cast<int>(i);
        EXPECT_EQ(bands[i], (PrintOp{PrintOpKind::BandText, page, {20, 6414, kWidth, 6507}, -1, "Page " + std::to_string(page)}));
        EXPECT_EQ(rules[i - 1], (PrintOp{PrintOpKind::Rule, page, {0, 6412, kWidth, 6412}, -1, {}}));
    }
}

TEST(PrintLayoutTest, FirstPageHoldsRowsFiveToRMinusOneLaterPagesFromFour) {
    PrintLayout layout = LayOutPrintout(200, kH, kWidth, kHeight, "");
    auto places = LinePlaces(layout);
    ASSERT_EQ(places.size(), 200u);
    // 61 lines on page 1, then 62 a page: 61 + 62 + 62 = 185, 15 lines on page 4.
    EXPECT_EQ(places[0], std::make_pair(1, 5));
    EXPECT_EQ(places[60], std::make_pair(1, 65));
    EXPECT_EQ(places[61], std::make_pair(2, 4));
    EXPECT_EQ(places[122], std::make_pair(2, 65));
    EXPECT_EQ(places[123], std::make_pair(3, 4));
    EXPECT_EQ(places[185], std::make_pair(4, 4));
    EXPECT_EQ(places[199], std::make_pair(4, 18));
    EXPECT_EQ(layout.pages, 4);
    // Page 1 needs no NewPage, so 4 pages give 3 of them.
    EXPECT_EQ(OfKind(layout, PrintOpKind::NewPage).size(), 3u);
}

TEST(PrintLayoutTest, PageBreaksComeOnlyBeforeAFurtherLine) {
    struct Case { int lines, pages; };
    // Even 0 lines give one page; 62 = 61 + 1 and 124 = 61 + 62 + 1 are the first counts that open
    // a further page.
    const Case cases[] = {{0, 1}, {1, 1}, {61, 1}, {62, 2}, {61 + 62, 2}, {61 + 62 + 1, 3}};
    for (const Case& c : cases) {
        PrintLayout layout = LayOutPrintout(c.lines, kH, kWidth, kHeight, "");
        EXPECT_EQ(layout.pages, c.pages) << c.lines << " lines";
        // Each page ends with its footer and rule; the next page starts only after them.
        int page = 1;
        bool footerSeen = false;
        for (const PrintOp& op : layout.ops) {
            // A NewPage op carries the number of the page it opens.
            if (op.kind == PrintOpKind::NewPage) {
                EXPECT_TRUE(footerSeen) << "page " << page << " left without a footer";
                EXPECT_EQ(op.page, ++page);
                footerSeen = false;
                continue;
            }
            EXPECT_EQ(op.page, page) << c.lines << " lines";
            if (op.kind == PrintOpKind::BandText && op.text == FooterText(page)) footerSeen = true;
            if (op.kind == PrintOpKind::Line) {
                EXPECT_FALSE(footerSeen) << "line after the footer of page " << page;
            }
        }
        // The list ends with the rule of the last page.
        EXPECT_EQ(layout.ops.back().kind, PrintOpKind::Rule);
        EXPECT_TRUE(footerSeen);
        EXPECT_EQ(page, c.pages);
    }
}

TEST(PrintLayoutTest, EmptyTextPrintsOnePageWithHeaderAndFooter) {
    PrintLayout layout = LayOutPrintout(0, kH, kWidth, kHeight, "notes.txt");
    const std::vector<PrintOp> expected = {
        {PrintOpKind::BandText, 1, {20, 93, kWidth, 186}, -1, "notes.txt"},
        {PrintOpKind::BandText, 1, {20, 6414, kWidth, 6507}, -1, "Page 1"},
        {PrintOpKind::Rule, 1, {0, 6412, kWidth, 6412}, -1, {}},
    };
    // With no lines the list holds just the header, the footer and the rule, with no NewPage.
    EXPECT_EQ(layout.ops, expected);
}

TEST(PrintLayoutTest, OneLineMoreThanThePageHoldsGoesToRowFourOfPageTwo) {
    PrintLayout layout = LayOutPrintout(62, kH, kWidth, kHeight, "");
    ASSERT_GE(layout.ops.size(), 5u);
    const auto& ops = layout.ops;
    const std::size_t n = ops.size();
    EXPECT_EQ(ops[n - 6], (PrintOp{PrintOpKind::BandText, 1, {20, 6414, kWidth, 6507}, -1, "Page 1"}));
    EXPECT_EQ(ops[n - 5].kind, PrintOpKind::Rule);
    EXPECT_EQ(ops[n - 4], (PrintOp{PrintOpKind::NewPage, 2, {}, -1, {}}));
    EXPECT_EQ(ops[n - 3], (PrintOp{PrintOpKind::Line, 2, {0, 4 * 93, 0, 0}, 61, {}}));
    EXPECT_EQ(ops[n - 2].text, "Page 2");
}

TEST(PrintLayoutTest, NoLineHeightIsAnError) {
    // A line height of 0 is refused with an AppError.
    EXPECT_THROW(LayOutPrintout(3, 0, kWidth, kHeight, ""), AppError);
}

}  // namespace
}  // namespace qv::print
