#pragma once
// The memory figures of the about box, as text.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::about {

// Total physical memory in bytes, shown in kilobytes with the pattern #,###" KB": the
// whole number of kilobytes (rounded half away from zero), digits grouped in thousands
// with `thousandsSeparator`, then " KB" (536870912 bytes: "524,288 KB"). As with the
// pattern, a figure that rounds to zero shows no digits.
std::string PhysicalMemoryText(std::uint32_t totalBytes, std::string_view thousandsSeparator);

// The memory load in percent: "37 %".
std::string MemoryLoadText(std::uint32_t percent);

}  // namespace qv::about
