/*
 * Checks the qv string-literal builders against fixed tables, one input text per row and one
 * expected result per target language. For VB.NET each result is also read back with
 * qvtest::EvaluateVbNetExpression, which must return exactly the input text and stop right at the
 * end of the expression. The last test fixes the reader's own rules, including inputs it must
 * reject, so the read-back check rests on known behaviour.
 */
#include "workbench/model/samplecode/StringLiterals.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/VbNetExpression.h"

namespace {

// One row: the input text, then the expected C, Pascal, Basic and FoxPro results, in the order the
// loop compares them.
struct LiteralCase {
    std::string text;
    std::string c, pascal, basic, foxpro;
};

TEST(StringLiterals, EscapeEachLanguagesSpecialCharacters) {
    // Each language escapes only its own delimiters: C backslash-escapes quotes and backslashes,
    // Pascal doubles apostrophes, and Basic doubles double quotes. FoxPro uses [ ] when the text
    // holds both quote kinds. When the text also holds [, FoxPro splits at the double quote and
    // joins CHR(34), as in the a'b"c[d row.
    const LiteralCase cases[] = {
        {"plain /P1 ", R"("plain /P1 ")", "'plain /P1 '", R"("plain /P1 ")", R"("plain /P1 ")"},
        {"", R"("")", "''", R"("")", R"("")"},
        {"Rock'n", R"("Rock'n")", "'Rock''n'", R"("Rock'n")", R"("Rock'n")"},
        {R"(a"b)", R"("a\"b")", R"('a"b')", R"("a""b")", R"('a"b')"},
        {R"(C:\x\)", R"("C:\\x\\")", R"('C:\x\')", R"("C:\x\")", R"("C:\x\")"},
        {"100%", R"("100%")", "'100%'", R"("100%")", R"("100%")"},
        // A question mark pair starts a trigraph for a compiler that still has them.
        {"what?\?/", R"("what?\?/")", "'what?\?/'", "\"what?\?/\"", "\"what?\?/\""},
        {R"(it's "x")", R"("it's \"x\"")", R"('it''s "x"')", R"("it's ""x""")", R"([it's "x"])"},
        {R"(a'b"c[d)", R"("a'b\"c[d")", R"('a''b"c[d')", R"("a'b""c[d")",
         R"("a'b"+CHR(34)+"c[d")"},
        {R"("'])", R"("\"']")", R"('"'']')", R"("""']")", R"(""+CHR(34)+"']")"},
    };
    // Each failure message carries the input text, so a failing row names itself.
    for (const LiteralCase& c : cases) {
        EXPECT_EQ(qv::CStringLiteral(c.text), c.c) << c.text;
        EXPECT_EQ(qv::PascalStringLiteral(c.text), c.pascal) << c.text;
        EXPECT_EQ(qv::BasicStringLiteral(c.text), c.basic) << c.text;
        EXPECT_EQ(qv::FoxProStringExpression(c.text), c.foxpro) << c.text;
    }
}

TEST(StringLiterals, VbNetBuildsTypographicQuotesOutsideItsLiteralsAndVisualBasicSixKeepsThem) {
    struct Case { std::string text, vbnet, basic; };
    // The typographic quotes 0x93 and 0x94 become Chr(147) and Chr(148) joined with &, and the
    // text around them stays in literals. A leading one still opens with an empty literal, and a
    // trailing double quote is written doubled. The 0x91 and 0x92 single quotes stay inside the
    // literal. The row that looks like an expression must stay one literal.
    const Case cases[] = {
        {"plain /P1 ", R"("plain /P1 ")", R"("plain /P1 ")"},
        {"", R"("")", R"("")"},
        {R"(a"b)", R"("a""b")", R"("a""b")"},
        {"/NJo_\x93Killer\x94 ", "\"/NJo_\" & Chr(147) & \"Killer\" & Chr(148) & \" \"",
         "\"/NJo_\x93Killer\x94 \""},
        {"\x93q\x94", "\"\" & Chr(147) & \"q\" & Chr(148)", "\"\x93q\x94\""},
        {"\x94\x93\"", "\"\" & Chr(148) & Chr(147) & \"\"\"\"", "\"\x94\x93\"\"\""},
        {") & \"\" & Chr(1)", "\") & \"\"\"\" & Chr(1)\"", "\") & \"\"\"\" & Chr(1)\""},
        {"it's \x91single\x92", "\"it's \x91single\x92\"", "\"it's \x91single\x92\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::VbNetStringExpression(c.text), c.vbnet) << c.text;
        EXPECT_EQ(qv::BasicStringLiteral(c.text), c.basic) << c.text;
        // VB.NET reads the expression back whole, and exactly the text.
        const std::string line = qv::VbNetStringExpression(c.text) + ")";
        const auto read = qvtest::EvaluateVbNetExpression(line);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->text, c.text);
        EXPECT_EQ(read->rest, ")") << c.text;
    }
}

// The reader follows the language: a pair of quote characters of any kinds inside a
// literal is one straight quote, so a doubled typographic quote does not survive.
TEST(StringLiterals, TheVbNetReaderTurnsEveryQuotePairIntoAStraightQuote) {
    // Pairs of source text and expected value. In the first row, the opening quote is followed by
    // 0x93 0x93, which gives one ", then q, then 0x94 0x94, which gives ", then the closing quote.
    // The text is therefore "q" in quotes and rest is ")". "\x93" "a" is split so that the hex
    // escape does not swallow the a.
    const std::pair<std::string, std::string> cases[] = {
        {"\"\x93\x93q\x94\x94\")", "\"q\""},
        {"\x93" "a\"\"b\x94)", "a\"b"},
        {"\"a\" & Chr(147) & \"b\"&Chr(34))", "a\x93" "b\""},
    };
    for (const auto& [source, text] : cases) {
        const auto read = qvtest::EvaluateVbNetExpression(source);
        ASSERT_TRUE(read) << source;
        EXPECT_EQ(read->text, text) << source;
        EXPECT_EQ(read->rest, ")") << source;
    }
    // Rejected: an unterminated literal, Chr( with no closing parenthesis, Chr() with no digits,
    // and a bare name.
    for (const char* broken : {"\"open", "Chr(147", "Chr() & \"x\"", "x"})
        EXPECT_FALSE(qvtest::EvaluateVbNetExpression(broken)) << broken;
}

}  // namespace
