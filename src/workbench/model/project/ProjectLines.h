#pragma once
// Line handling of project files: a file is lines each ended by CR LF; a reader
// accepts CR LF, a lone CR or a lone LF, and a final break starts no further line.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Calls visit(line) for each line of the text, as string_views into it.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    std::size_t start = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        visit(text.substr(start, i - start));
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < size) visit(text.substr(start));
}

// The file text of the lines: every line, the last one included, ended by CR LF.
std::string ProjectFileText(const std::vector<std::string>& lines);

// Appends a line to a memo's text as a new last line; the text then ends with a
// line break, as a memo's text does after a line was added to it.
void AppendMemoLine(std::string& memoText, std::string_view line);

}  // namespace qv
