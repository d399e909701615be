/*
 * Checks that FitOntoWorkArea keeps a stored window rectangle's size and shifts it by the least
 * distance into the work area, cutting it only along an axis where it is larger than the work
 * area, using a work area that does not start at 0,0.
 */
#include "workbench/model/placement/WorkAreaFit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qv::placement {

// Lets googletest print a failing Rect as its four edges; it is found by argument lookup because
// it sits in Rect's namespace.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

TEST(WorkAreaFit, RectanglesLandInsideByTheLeastMoveAndAreCutOnlyWhereLarger) {
    // A work area that does not start at the origin (a second monitor, a taskbar on top).
    const Rect work{100, 40, 1380, 1064};
    struct Case {
        const char* what;
        Rect stored;
        Rect expected;
    };
    const Case cases[] = {
        {"inside", {124, 60, 874, 672}, {124, 60, 874, 672}},
        {"filling the work area exactly", {100, 40, 1380, 1064}, {100, 40, 1380, 1064}},
        {"far above and left", {-5000, -5000, -4250, -4380}, {100, 40, 850, 660}},
        {"far below and right", {5000, 5000, 5750, 5620}, {630, 444, 1380, 1064}},
        {"partly off the bottom right", {1100, 900, 1850, 1520}, {630, 444, 1380, 1064}},
        {"partly off the left only", {50, 200, 800, 820}, {100, 200, 850, 820}},
        {"wider and higher than the work area", {124, 60, 100124, 100060}, {100, 40, 1380, 1064}},
        {"higher than the work area, off to the right", {5000, 60, 5750, 100060}, {630, 40, 1380, 1064}},
    };
    // Example: the 750 x 620 rectangle at 5000,5000 lands at left 1380 - 750 = 630 and top 1064 -
    // 620 = 444, touching the right and bottom edges.
    for (const Case& c : cases) EXPECT_EQ(FitOntoWorkArea(c.stored, work), c.expected) << c.what;
}

TEST(WorkAreaFit, AWindowLargerThanTheWorkAreaFillsIt) {
    // A window of 750 x 620 at least on a 640 x 480 screen.
    const Rect work{0, 0, 640, 480};
    EXPECT_EQ(FitOntoWorkArea(Rect{300, 200, 1050, 820}, work), work);
    EXPECT_EQ(FitOntoWorkArea(Rect{-900, -900, -150, -280}, work), work);
}

}  // namespace
}  // namespace qv::placement
