/*
 * Byte-wise helpers for single-byte text. Case folding touches only ASCII letters. Lines split at
 * any break and join with CR LF. MnemonicOf reads a caption's accelerator character.
 */
#include "core/Text.h"

#include <algorithm>
#include <cctype>

namespace qv {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position without advancing, so the text is returned
    // unchanged.
    if (from.empty()) return text;
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(from, start);
        if (at == std::string::npos) break;
        result.append(text, start, at - start);
        result.append(to);
        // The search resumes after each match, so replaced text is never rescanned: replacing "aa"
        // with "b" in "aaa" gives "ba".
        start = at + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string UpperCase(std::string text) {
    // Only a to z change; bytes above 127 stay as they are whatever the locale.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a prefix longer than the text simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

std::string RightChars(const std::string& text, std::size_t n) {
    return text.size() <= n ? text : text.substr(text.size() - n);
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // CR LF counts as one break, while LF CR counts as two and yields an empty line
            // between them.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // A trailing break leaves start at the text's size, so "a\r\n" gives {"a"}, while "a\r\n\r\n"
    // gives {"a", ""}.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    // Reserves two bytes per line for CR LF, one pair more than the joins need.
    for (const auto& line : lines) total += line.size() + 2;
    std::string result;
    result.reserve(total);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) result += "\r\n";
        result += lines[i];
    }
    return result;
}

char MnemonicOf(std::string_view caption) {
    // The i + 1 bound means a lone "&" at the end yields no mnemonic. A doubled "&&" is skipped
    // whole, so "Save && &Exit" gives 'E'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

}  // namespace qv
