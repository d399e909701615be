#include "workbench/model/samplecode/StringLiterals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct LiteralCase {
    std::string text;
    std::string c, pascal, basic, foxpro;
};

TEST(StringLiterals, EscapeEachLanguagesSpecialCharacters) {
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
    for (const LiteralCase& c : cases) {
        EXPECT_EQ(qv::CStringLiteral(c.text), c.c) << c.text;
        EXPECT_EQ(qv::PascalStringLiteral(c.text), c.pascal) << c.text;
        EXPECT_EQ(qv::BasicStringLiteral(c.text), c.basic) << c.text;
        EXPECT_EQ(qv::FoxProStringExpression(c.text), c.foxpro) << c.text;
    }
}

// Reads a VB.NET string literal at the start of `source` as the language does: any of
// the straight and the two typographic double quotes opens and ends it, and two of them
// in a row stand for the second. Gives the text and what follows the literal.
// (No VB.NET compiler is at hand here, so its rule is stated in this reader.)
struct VbNetRead {
    std::string text;
    std::string_view rest;
};
std::optional<VbNetRead> ReadVbNetLiteral(std::string_view source) {
    auto isQuote = [](char c) { return c == '"' || c == '\x93' || c == '\x94'; };
    if (source.empty() || !isQuote(source[0])) return std::nullopt;
    VbNetRead read;
    for (std::size_t i = 1; i < source.size(); ++i) {
        if (!isQuote(source[i])) {
            read.text += source[i];
        } else if (i + 1 < source.size() && isQuote(source[i + 1])) {
            read.text += source[++i];
        } else {
            read.rest = source.substr(i + 1);
            return read;
        }
    }
    return std::nullopt;
}

TEST(StringLiterals, VbNetTakesTypographicQuotesAsQuotesAndVisualBasicSixDoesNot) {
    struct Case { std::string text, vbnet, basic; };
    const Case cases[] = {
        {"plain /P1 ", R"("plain /P1 ")", R"("plain /P1 ")"},
        {"", R"("")", R"("")"},
        {R"(a"b)", R"("a""b")", R"("a""b")"},
        {"/NJo_\x93Killer\x94 ", "\"/NJo_\x93\x93Killer\x94\x94 \"", "\"/NJo_\x93Killer\x94 \""},
        {"\x94\x93\"", "\"\x94\x94\x93\x93\"\"\"", "\"\x94\x93\"\"\""},
        {"it's \x91single\x92", "\"it's \x91single\x92\"", "\"it's \x91single\x92\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::VbNetStringLiteral(c.text), c.vbnet) << c.text;
        EXPECT_EQ(qv::BasicStringLiteral(c.text), c.basic) << c.text;
        // VB.NET reads the literal back whole, and exactly the text.
        const std::string line = qv::VbNetStringLiteral(c.text) + ")";
        const auto read = ReadVbNetLiteral(line);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->text, c.text);
        EXPECT_EQ(read->rest, ")") << c.text;
    }
}

}  // namespace
