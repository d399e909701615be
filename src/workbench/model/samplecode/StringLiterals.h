#pragma once
// String literals of the five sample languages: each function returns source text
// that, compiled in its language, yields exactly the given bytes.
#include <string>

namespace qv {

// "..." with backslash and double quote escaped (and "??" broken up, so that an
// old compiler with trigraphs does not read "??/" and friends).
std::string CStringLiteral(const std::string& text);

// '...' with each apostrophe doubled (Object Pascal).
std::string PascalStringLiteral(const std::string& text);

// "..." with each double quote doubled (Visual Basic 6).
std::string BasicStringLiteral(const std::string& text);

// "..." for VB.NET, which takes the typographic double quotes (0x93 and 0x94 in the
// ANSI code page) as quote characters too: each of the three is doubled, and a doubled
// quote character stands for itself.
std::string VbNetStringLiteral(const std::string& text);

// A Visual FoxPro string expression: the text between the first of the
// delimiters " ' [ ] that it does not contain, or, when it holds all three
// kinds, its pieces between double quotes joined with +CHR(34)+.
std::string FoxProStringExpression(const std::string& text);

}  // namespace qv
