#include "workbench/model/samplecode/StringLiterals.h"

#include <gtest/gtest.h>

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

}  // namespace
