/*
 * Reads decimal text as a signed 32-bit integer, and reads a boolean from a number or from the
 * words True and False. When the text fits neither, it throws AppError with the standard texts.
 * StrToInt wraps TryStrToInt, and StrToBool tries the number reading before the words.
 */
#include "core/Conversions.h"

#include <cctype>
#include <limits>

#include "core/AppError.h"
#include "core/Text.h"

namespace qv {

std::optional<std::int32_t> TryStrToInt(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, or a lone sign, has no digits and is rejected.
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Accumulates in 64 bits and gives up once the magnitude passes 2147483648, so a long run
        // of digits cannot overflow. The range check below then rejects +2147483648 and keeps
        // -2147483648.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(const std::string& text) {
    if (auto value = TryStrToInt(text)) return *value;
    throw AppError(FormatMessage1(kNotValidInteger, text));
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

namespace {

// Reads a decimal number: optional sign, digits, optional fraction, optional exponent.
std::optional<bool> NumberIsNonZero(const std::string& text) {
    // Only the digits before the exponent decide the result, so "0e5" is false, while ".5", "5."
    // and "1e999" are true without any value being computed.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false, nonzero = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        digits = true;
        if (text[i] != '0') nonzero = true;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            digits = true;
            if (text[i] != '0') nonzero = true;
        }
    }
    // At least one digit is needed before the exponent, so "." or "+" alone is not a number and
    // falls through to the word check.
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        bool exponentDigits = false;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) exponentDigits = true;
        if (!exponentDigits) return std::nullopt;
    }
    // Any trailing character, a blank included, makes the text not a number, so "1 " goes on to
    // the words and then throws.
    if (i != text.size()) return std::nullopt;
    return nonzero;
}

}  // namespace

bool StrToBool(const std::string& text) {
    // The number reading is tried first; only text that is not a number is matched against the
    // words.
    if (auto number = NumberIsNonZero(text)) return *number;
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    throw AppError(FormatMessage1(kNotValidBoolean, text));
}

std::string BoolToStr(bool value) { return value ? "-1" : "0"; }

}  // namespace qv
