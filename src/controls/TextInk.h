#pragma once
// Where a text's ink ends, beyond the advance widths that measure it.
#include <windows.h>

#include <string>

namespace qv::ui {

// How far the ink of `text`, in the font selected into `dc`, reaches past the end of its
// advance: the overhang that a synthesized bold or italic adds, the ink of the last letter
// beyond its advance (a negative right bearing), and in an italic font the lean of its
// tallest letters, whose tops slope past their advance by their height times the slant.
// Font engines that slant an upright face report the upright bearings; the slant is
// then known only from the font's caret slope, so that is what decides the lean.
int InkOverhang(HDC dc, const std::string& text);

}  // namespace qv::ui
