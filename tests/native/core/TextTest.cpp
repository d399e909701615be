/*
 * Checks the line and string helpers. SplitLines breaks at CR LF, a lone CR or a lone LF and drops
 * one final break, and JoinLines joins with CR LF. FirstLine stops at the first break of any kind,
 * and MnemonicOf returns the upper-cased character after the first single ampersand.
 */
#include "core/Text.h"

#include <gtest/gtest.h>

#include <utility>

namespace qv {
namespace {

TEST(SplitLines, AcceptsEveryLineEndAndIgnoresAFinalBreak) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitLines(""), V{});
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n"), V{"a"});
    EXPECT_EQ(SplitLines("\r\n\r\n"), (V{"", ""}));
    // LF followed by CR is two breaks, not one pair, so an empty line lies between them.
    EXPECT_EQ(SplitLines("a\n\rb"), (V{"a", "", "b"}));
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb");
}

TEST(FirstLine, EndsAtTheFirstBreakOfAnyKind) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"plain", "plain"}, {"a\rb", "a"}, {"a\nb", "a"}, {"a\r\nb\rc", "a"},
        {"\r\nafter", ""}, {"pasted\rL05evil\rMM1extra", "pasted"}, {" blanks \n", " blanks "},
    };
    for (const auto& [text, first] : cases) EXPECT_EQ(FirstLine(text), first) << text;
}

TEST(Text, ReplaceAllUpperCaseAndRightChars) {
    EXPECT_EQ(ReplaceAll("%systemroot%\\A%systemroot%", "%systemroot%", "E:"), "E:\\AE:");
    // Inserted text is not searched again: doubling each 'a' of "aaa" gives exactly six.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(UpperCase("x.qVp"), "X.QVP");
    EXPECT_EQ(RightChars("ab", 3), "ab");
    EXPECT_EQ(RightChars("x.qvp", 3), "qvp");
}

TEST(Text, MnemonicIsTheCharacterAfterTheFirstSingleAmpersand) {
    EXPECT_EQ(MnemonicOf("&CRC"), 'C');
    EXPECT_EQ(MnemonicOf("Test &Lock"), 'L');
    EXPECT_EQ(MnemonicOf("Co&de"), 'D');
    EXPECT_EQ(MnemonicOf("Save && &exit"), 'E');
    // "&&" stands for a literal ampersand and is skipped; a trailing '&' has nothing after it, so
    // the result is 0.
    EXPECT_EQ(MnemonicOf("A && B"), 0);
    EXPECT_EQ(MnemonicOf("OK"), 0);
    EXPECT_EQ(MnemonicOf("ends with &"), 0);
    EXPECT_EQ(MnemonicOf(""), 0);
}

}  // namespace
}  // namespace qv
