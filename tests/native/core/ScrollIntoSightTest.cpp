#include "core/ScrollIntoSight.h"

#include <gtest/gtest.h>

#include <optional>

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

// A field with its label before it, in a group, in a view scrolled past them all (to 500
// across and down), so that it shows the start of what it brings into sight: across, the
// label stands left of the field; down, it lies within the field's rows.
TEST(ScrollIntoSight, AFocusedFieldBringsItsLabelAndGroupWhereTheViewHoldsThem) {
    const Area field{{300, 350}, {300, 320}}, label{{240, 295}, {303, 317}}, group{{230, 400}, {260, 380}};
    struct Case {
        const char* what;
        Extent view;
        std::optional<Area> label, group;
        Extent expected;
    };
    const Case cases[] = {
        {"a view that holds the group shows it whole", {180, 130}, label, group, {230, 260}},
        {"a view too narrow for the group shows the label with the field", {120, 130}, label, group, {240, 260}},
        {"a view too low for the group keeps the field's rows", {180, 50}, label, group, {230, 300}},
        {"a field without a group comes with its label", {180, 130}, label, std::nullopt, {240, 300}},
        {"a field without a label comes with its group", {180, 130}, std::nullopt, group, {230, 260}},
        {"a field alone", {180, 130}, std::nullopt, std::nullopt, {300, 300}},
        {"a view too narrow for the label shows the field", {80, 130}, label, group, {300, 260}},
    };
    for (const Case& c : cases) {
        const Extent shown = ScrollToShowField(Extent{500, 500}, c.view, field, c.label, c.group);
        EXPECT_EQ(shown.across, c.expected.across) << c.what;
        EXPECT_EQ(shown.down, c.expected.down) << c.what;
    }
}

}  // namespace
}  // namespace qv
