#include "workbench/model/about/MemoryFigures.h"

namespace qv::about {

std::string PhysicalMemoryText(std::uint32_t totalBytes, std::string_view thousandsSeparator) {
    // bytes / 1024 rounded half away from zero, in whole numbers: the remainder decides.
    std::uint64_t kilobytes = totalBytes / 1024u + (totalBytes % 1024u >= 512u ? 1u : 0u);
    std::string digits = kilobytes == 0 ? std::string() : std::to_string(kilobytes);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += thousandsSeparator;
        grouped += digits[i];
    }
    return grouped + " KB";
}

std::string MemoryLoadText(std::uint32_t percent) { return std::to_string(percent) + " %"; }

}  // namespace qv::about
