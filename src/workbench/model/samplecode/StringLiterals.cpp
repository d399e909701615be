/*
 * Turns arbitrary text into source text for the five sample languages. Each function marks only
 * the characters its language treats specially and then wraps the result in that language's
 * delimiters.
 */
#include "workbench/model/samplecode/StringLiterals.h"

#include "core/Text.h"

namespace qv {

std::string CStringLiteral(const std::string& text) {
    std::string literal = "\"";
    char previous = '\0';
    for (char c : text) {
        if (c == '\\' || c == '"' || (c == '?' && previous == '?')) literal += '\\';
        literal += c;
        previous = c;
    }
    return literal + "\"";
}

std::string PascalStringLiteral(const std::string& text) {
    return "'" + ReplaceAll(text, "'", "''") + "'";
}

std::string BasicStringLiteral(const std::string& text) {
    return "\"" + ReplaceAll(text, "\"", "\"\"") + "\"";
}

std::string VbNetStringExpression(const std::string& text) {
    std::string expression = "\"";
    bool inLiteral = true;
    for (char c : text) {
        // "a", 0x93, "b" becomes "a" & Chr(147) & "b". A text that starts with 0x93 begins with ""
        // so that the expression stays a String.
        if (c == '\x93' || c == '\x94') {
            if (inLiteral) expression += '"';
            expression += c == '\x93' ? " & Chr(147)" : " & Chr(148)";
            inLiteral = false;
            continue;
        }
        if (!inLiteral) expression += " & \"";
        inLiteral = true;
        if (c == '"') expression += c;
        expression += c;
    }
    if (inLiteral) expression += '"';
    return expression;
}

std::string FoxProStringExpression(const std::string& text) {
    // The first delimiter that the text lacks wins: a text with both kinds of quote but no
    // brackets goes between [ and ].
    if (text.find('"') == std::string::npos) return "\"" + text + "\"";
    if (text.find('\'') == std::string::npos) return "'" + text + "'";
    if (text.find_first_of("[]") == std::string::npos) return "[" + text + "]";
    return "\"" + ReplaceAll(text, "\"", "\"+CHR(34)+\"") + "\"";
}

}  // namespace qv
