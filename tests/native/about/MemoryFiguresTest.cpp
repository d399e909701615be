/*
 * Checks two memory formatters. PhysicalMemoryText divides a 32-bit byte count by 1024, rounds
 * half away from zero and groups the digits in threes with whatever separator it is given; an
 * empty separator means no grouping. MemoryLoadText appends a blank and a percent sign to the
 * number. A zero result prints no digits at all, so 511 bytes (0.499 KB) give only " KB".
 */
#include "workbench/model/about/MemoryFigures.h"

#include <gtest/gtest.h>

namespace {

using qv::about::MemoryLoadText;
using qv::about::PhysicalMemoryText;

// One formatting case: the byte count, the group separator passed through as given, and the exact
// text expected.
struct MemoryCase {
    std::uint32_t bytes;
    const char* separator;
    const char* expected;
};

// The largest 32-bit count, 4294967295 bytes, is 4194303.999 KB and must round up to 4,194,304, so
// rounding is checked at the very top of the input range.
TEST(MemoryFiguresTest, PhysicalMemoryIsShownInGroupedWholeKilobytes) {
    const MemoryCase cases[] = {
        {512u * 1024 * 1024, ",", "524,288 KB"},
        {512u * 1024 * 1024, ".", "524.288 KB"},
        {512u * 1024 * 1024, "\xA0", "524\xA0" "288 KB"},
        {512u * 1024 * 1024, "", "524288 KB"},
        {2047u * 1024 * 1024, ",", "2,096,128 KB"},
        {4294967295u, ",", "4,194,304 KB"},      // 4194303.999 rounds up
        {999u * 1024, ",", "999 KB"},
        {1000u * 1024, ",", "1,000 KB"},
        {1024u * 1024 + 511, ",", "1,024 KB"},    // below one half: down
        {1024u * 1024 + 512, ",", "1,025 KB"},    // one half: away from zero
        {512, ",", "1 KB"},
        {511, ",", " KB"},                       // rounds to zero: no digits
        {0, ",", " KB"},
    };
    for (const MemoryCase& c : cases)
        EXPECT_EQ(PhysicalMemoryText(c.bytes, c.separator), c.expected) << c.bytes << " '" << c.separator << "'";
}

// The number is written as is, with no grouping, and a blank always comes before the percent sign.
TEST(MemoryFiguresTest, MemoryLoadIsTheNumberABlankAndAPercentSign) {
    EXPECT_EQ(MemoryLoadText(37), "37 %");
    EXPECT_EQ(MemoryLoadText(0), "0 %");
    EXPECT_EQ(MemoryLoadText(100), "100 %");
}

}  // namespace
