/*
 * Checks the Lock page's field texts character by character and picks the splash delay hint. These
 * are pure functions with no shared state, and the workbench handlers call each one on its own.
 */
#include "workbench/model/lock/LockChecks.h"

namespace qv {

bool IsValidLockPrice(const std::string& price) {
    if (price.size() > 7) return false;
    std::string::size_type point = std::string::npos;
    for (std::string::size_type i = 0; i < price.size(); ++i) {
        char c = price[i];
        if (c == '.') {
            if (point != std::string::npos) return false;
            point = i;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    // With no point the digits alone decide. Otherwise the places after the point are counted:
    // "12.345" has its point at index 2, so 6-2-1 = 3 places and it fails, while "12." has 0
    // places and passes.
    return point == std::string::npos || price.size() - point - 1 <= 2;
}

bool HoldsOnlyDigits(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string SplashDelayExitHint(std::int32_t delay) {
    if (delay < 1000)
        return "WARNING: Splash Screen will not display very long. You should set display between 1000 and 8000.";
    if (delay > 8000 && delay != 9999)
        return "WARNING: Splash Screen will display for too long. You should set display between 1000 and 8000.";
    return "";
}

}  // namespace qv
