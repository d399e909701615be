#include "workbench/model/help/HelpAddresses.h"

#include "core/Text.h"

namespace qv::help {

std::string HelpFolderAddress(const std::string& applicationFolder) {
    return ReplaceAll(ReplaceAll(applicationFolder, " ", "%20"), "\\", "/");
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

}  // namespace qv::help
