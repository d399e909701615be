#pragma once
// The rules of the Lock page's field checks, as pure functions. LockWorkbench.h runs
// them with their messages, focus and status texts.
#include <cstdint>
#include <string>

namespace qv {

// The price rule: only digits and at most one point, at most two characters after the
// point, at most 7 characters in all. An empty price is valid.
bool IsValidLockPrice(const std::string& price);

// Whether every character of the text is a digit "0" to "9" (true for an empty text).
bool HoldsOnlyDigits(const std::string& text);

// The hint on leaving the splash delay field for a delay of digits only: below 1000 the
// too-short warning, above 8000 except exactly 9999 the too-long warning, else "".
std::string SplashDelayExitHint(std::int32_t delay);

}  // namespace qv
