#include "core/InkOverhang.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Figures as fonts give them: an upright face that the engine slants for italic reports
// upright bearings and only its caret's slope tells the lean.
TEST(InkOverhang, TheInkPastTheAdvanceIsTheLargestOfTheOverhangTheLastLetterAndTheLean) {
    struct Case {
        const char* what;
        InkFigures font;
        int expected;
    };
    const Case cases[] = {
        {"an upright font whose last letter ends inside its advance", {0, 1, false, 13, 1, 0}, 0},
        {"a synthesized bold's overhang", {1, 1, false, 13, 1, 0}, 1},
        {"a last letter whose ink passes its advance", {0, -2, false, 13, 1, 0}, 2},
        {"an italic font leans its ascent times the slant, rounded up", {0, 0, true, 13, 5, 1}, 3},
        {"a lean smaller than the last letter's ink", {0, -4, true, 13, 5, 1}, 4},
        {"a lean smaller than the synthesized overhang", {4, 0, true, 13, 5, 1}, 4},
        {"an italic font with an upright caret leans nothing", {0, 0, true, 13, 1, 0}, 0},
        {"an upright font's slope is not read", {0, 0, false, 13, 5, 1}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(InkOverhang(c.font), c.expected) << c.what;
}

}  // namespace
}  // namespace qv
