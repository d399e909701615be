#pragma once
// Conversions between text and numbers with the program's error texts.
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

// Decimal text with an optional sign, no blanks, within the signed 32-bit range.
std::optional<std::int32_t> TryStrToInt(const std::string& text);
// As TryStrToInt; throws AppError "'%s' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);
std::string IntToStr(std::int64_t value);

// A number (integer or decimal fraction) is true when not zero; otherwise the words
// True and False in any letter case. Throws AppError "'%s' is not a valid boolean value".
bool StrToBool(const std::string& text);
// The stored form of a boolean: "-1" or "0".
std::string BoolToStr(bool value);

}  // namespace qv
