#pragma once
// Small text helpers for single-byte strings.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string UpperCase(std::string text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);
// The last n characters (the whole text when shorter).
std::string RightChars(const std::string& text, std::size_t n);

// Splits a text into lines at CR LF, a lone CR or a lone LF; a break at the very
// end does not start a further line, so an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);
// The text up to its first line break (CR or LF), the whole text when it holds none:
// what a single-line field keeps of a text that holds breaks.
std::string_view FirstLine(std::string_view text);
// Joins lines with CR LF between them (none after the last).
std::string JoinLines(const std::vector<std::string>& lines);

// The mnemonic of a control's caption: the character after the first single "&",
// upper-cased; 0 when there is none ("&&" shows a plain "&").
char MnemonicOf(std::string_view caption);

}  // namespace qv
