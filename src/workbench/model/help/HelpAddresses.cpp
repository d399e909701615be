#include "workbench/model/help/HelpAddresses.h"

#include <string_view>

namespace qv::help {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A byte that an address path holds as it is: letters, digits, the unreserved marks,
// the sub-delimiters and "@". Bytes of 0x80 and above are characters of the ANSI code
// page and stay as they are, as Windows writes its file addresses; the browser encodes
// them itself.
bool StaysInPath(unsigned char c) {
    if (c >= 0x80) return true;
    if (IsAsciiLetter(static_cast<char>(c)) || (c >= '0' && c <= '9')) return true;
    for (char kept : std::string_view("-._~!$&'()*+,;=@"))
        if (c == static_cast<unsigned char>(kept)) return true;
    return false;
}

void AppendEscaped(std::string& out, unsigned char c) {
    constexpr const char* kHex = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

}  // namespace

std::string HelpFolderAddress(const std::string& applicationFolder) {
    std::string path;
    path.reserve(applicationFolder.size() * 3);
    for (std::size_t i = 0; i < applicationFolder.size(); ++i) {
        const auto c = static_cast<unsigned char>(applicationFolder[i]);
        const bool driveColon = i == 1 && c == ':' && IsAsciiLetter(applicationFolder[0]);
        if (c == '\\' || c == '/')
            path += '/';
        else if (driveColon || StaysInPath(c))
            path += static_cast<char>(c);
        else
            AppendEscaped(path, c);
    }
    return path;
}

HelpPages HelpPagesOf(const std::string& applicationFolder) {
    const std::string base = "file:///" + HelpFolderAddress(applicationFolder) + "/help/";
    return {base + "contents.html", base + "index.html", base + "help.html"};
}

std::string FieldHelpAddress(const HelpPages& pages, const std::string& anchor) { return pages.contents + anchor; }

std::string WebHelpAddress() { return std::string("http://") + kWebHelpHost + "/Help/TervBrowser/index.html"; }

std::string HelpBrowserCommandLine(const std::string& startAddress, const HelpPages& pages) {
    return "TVBROWSE.EXE /FTervBrowser V1.0 /S" + startAddress + " /C" + pages.contents + " /I" + pages.index +
           " /H" + pages.helpOnHelp;
}

std::string DefaultBrowserCommandLine(const std::string& openCommand, const std::string& address) {
    // As the shell fills an open command for one document: "%1" and "%L" are the
    // document, "%*" and "%2" to "%9" (the further arguments) are nothing.
    std::string line;
    bool placed = false;
    for (std::size_t at = 0; at < openCommand.size(); ++at) {
        const char next = at + 1 < openCommand.size() ? openCommand[at + 1] : '\0';
        if (openCommand[at] != '%') {
            line += openCommand[at];
        } else if (next == '1' || next == 'L' || next == 'l') {
            line += address;
            placed = true;
            ++at;
        } else if (next == '*' || (next >= '2' && next <= '9')) {
            ++at;
        } else {
            line += '%';
        }
    }
    return placed ? line : line + " " + address;
}

}  // namespace qv::help
