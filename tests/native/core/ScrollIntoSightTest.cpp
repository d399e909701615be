#include "core/ScrollIntoSight.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A view 100 long over longer content, scrolled to 200: it shows 200 up to 300.
TEST(ScrollIntoSight, TheViewMovesTheLeastToShowTheMostWantedStretchItHolds) {
    const Span field{250, 280}, withLabel{185, 280}, group{140, 400};
    struct Case {
        const char* what;
        std::initializer_list<Span> wanted;
        int expected;
    };
    const Case cases[] = {
        {"a field in sight keeps the view", {field}, 200},
        {"a field beyond the far edge: its far edge at the view's", {{320, 350}}, 250},
        {"a field before the near edge: its start at the view's", {{120, 150}}, 120},
        {"a label out of sight before its field comes with it", {withLabel, field}, 185},
        {"a group too long for the view gives way to the field and its label", {group, withLabel, field}, 185},
        {"a group the view holds comes whole", {Span{140, 230}, Span{150, 220}}, 140},
        {"a field and its label too long for the view: the field", {Span{10, 280}, field}, 200},
        {"nothing fits: the start of the field", {Span{10, 280}, Span{250, 380}}, 250},
    };
    for (const Case& c : cases) EXPECT_EQ(ScrollToShow(200, 100, c.wanted), c.expected) << c.what;
}

}  // namespace
}  // namespace qv
