/*
 * Builds file text from composed lines and appends lines to memo text, both ending every line with
 * CR LF.
 */
#include "workbench/model/project/ProjectLines.h"

namespace qv {

std::string ProjectFileText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void AppendMemoLine(std::string& memoText, std::string_view line) {
    // A memo whose text lacks a final break gets one first, so appending "b" to "a" gives
    // "a\r\nb\r\n" rather than joining the two lines.
    if (!memoText.empty() && memoText.back() != '\n' && memoText.back() != '\r') memoText += "\r\n";
    memoText += line;
    memoText += "\r\n";
}

}  // namespace qv
