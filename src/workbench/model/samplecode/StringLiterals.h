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

// A VB.NET string expression. VB.NET reads the typographic double quotes (0x93 and 0x94
// in every single-byte ANSI code page) as quote characters, and any two quote characters
// in a row inside a literal as one straight quote, so neither can stand in a literal:
// each is built outside it with Chr(147) or Chr(148), which gives the character of the
// running machine's ANSI code page, and joined with &. A straight quote is doubled.
// The expression always begins with a literal, so it is a String.
std::string VbNetStringExpression(const std::string& text);

// A Visual FoxPro string expression: the text between the first of the
// delimiters " ' [ ] that it does not contain, or, when it holds all three
// kinds, its pieces between double quotes joined with +CHR(34)+.
std::string FoxProStringExpression(const std::string& text);

}  // namespace qv
