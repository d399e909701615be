#pragma once
// Reads a VB.NET string expression as the language does, for the tests of the VB.NET
// sample code (no VB.NET compiler is at hand here, so its rules are stated in this
// reader). Shared by the native tests and the Wine tests of the Tools page.
//  - A string literal opens and ends with any of the three double quote characters: the
//    straight one and the typographic ones (0x93 and 0x94 in the ANSI code page).
//  - Inside a literal two quote characters in a row, of any kinds, stand for one
//    straight quote: the scanner appends a straight quote for every such pair.
//  - Chr(n) is the character n of the ANSI code page, here the byte n.
//  - & joins the operands; blanks may stand around it.
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace qvtest {

struct VbNetValue {
    std::string text;
    std::string_view rest;  // the source after the expression
};

inline bool IsVbNetQuote(char c) { return c == '"' || c == '\x93' || c == '\x94'; }

// The value of the expression at the start of `source`; none when no well-formed
// expression starts there.
inline std::optional<VbNetValue> EvaluateVbNetExpression(std::string_view source) {
    VbNetValue value;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < source.size() && source[i] == ' ') ++i;
    };
    for (;;) {
        if (i < source.size() && IsVbNetQuote(source[i])) {
            for (++i;; ++i) {
                if (i >= source.size()) return std::nullopt;  // the literal does not end
                if (!IsVbNetQuote(source[i])) {
                    value.text += source[i];
                } else if (i + 1 < source.size() && IsVbNetQuote(source[i + 1])) {
                    value.text += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else if (source.substr(i, 4) == "Chr(") {
            i += 4;
            int code = 0;
            std::size_t digits = 0;
            for (; i < source.size() && std::isdigit(static_cast<unsigned char>(source[i])); ++i, ++digits)
                code = code * 10 + (source[i] - '0');
            if (digits == 0 || code > 255 || i >= source.size() || source[i] != ')') return std::nullopt;
            ++i;
            value.text += static_cast<char>(code);
        } else {
            return std::nullopt;
        }
        const std::size_t end = i;
        skipBlanks();
        if (i < source.size() && source[i] == '&') {
            ++i;
            skipBlanks();
            continue;
        }
        value.rest = source.substr(end);
        return value;
    }
}

}  // namespace qvtest
