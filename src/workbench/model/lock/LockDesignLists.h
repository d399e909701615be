#pragma once
// The item lists of the Lock page's choices. The window fills its combo boxes and
// radio groups from these, and the runtime command line writes their indexes, so
// both always agree on what index means which item.
#include <array>
#include <string_view>

namespace qv {

// Design combo boxes, in the order of their digits in the "/F" switch.
inline constexpr std::array<std::string_view, 8> kLockFormColors = {
    "Button Face Gray", "Money Green", "Teal", "Sky Blue", "White", "Lime", "Yellow", "Invisible"};
inline constexpr std::array<std::string_view, 7> kLockFontNames = {
    "MS Sans Serif", "System", "Verdana", "Impact", "Roman", "Arial", "Georgia"};
inline constexpr std::array<std::string_view, 3> kLockFontSizes = {"8", "10", "12"};

// Design radio groups.
inline constexpr std::array<std::string_view, 4> kLockBevelStyles = {"None", "Lowered", "Raised", "Space"};  // inner and outer
inline constexpr std::array<std::string_view, 4> kLockBevelWidths = {"None", "Small", "Medium", "Large"};

// Splash screen radio groups.
inline constexpr std::array<std::string_view, 2> kLockSplashDisplays = {"No", "Yes"};
inline constexpr std::array<std::string_view, 2> kLockSplashImages = {"Default", "Choose"};
inline constexpr std::array<std::string_view, 4> kLockSplashShapes = {"Rectangle", "Narrow", "Wide", "Round"};

// Indexes of the items that the logic tests for.
inline constexpr int kLockSplashYes = 1;       // kLockSplashDisplays
inline constexpr int kLockSplashNarrow = 1;    // kLockSplashShapes
inline constexpr int kLockSplashWide = 2;
inline constexpr int kLockSplashRound = 3;

}  // namespace qv
