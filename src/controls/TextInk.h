#pragma once
// Where a text's ink ends, beyond the advance widths that measure it.
#include <windows.h>

#include <string>

namespace qv::ui {

// How far the ink of `text`, in the font selected into `dc`, reaches past the end of its
// advance: the font's figures measured, and weighed as qv::InkOverhang weighs them.
int InkOverhang(HDC dc, const std::string& text);

}  // namespace qv::ui
