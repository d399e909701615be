#pragma once
// The addresses of the help pages and the command line of the help browser program
// TVBROWSE.EXE, formed anew for each help request from the application folder.
#include <string>

namespace qv::help {

// The maker's web help page, opened by the Help menu's "&Web Help".
inline constexpr const char* kWebHelpHost = "www.tervan-software.example";
// The fixed address that the Internet menu's "Search &Internet" hands to the shell.
inline constexpr const char* kSearchSiteAddress = "http://www.search.example/";
// The recipient of the help request mail: a display name and a bare address.
inline constexpr const char* kSupportName = "Tervan Software Support";
inline constexpr const char* kSupportAddress = "support@tervan-software.example";

// The application folder as an address path: every " " becomes "%20", then every "\"
// becomes "/". Nothing else is escaped.
std::string HelpFolderAddress(const std::string& applicationFolder);

// The local help pages below the application folder's "help" folder.
struct HelpPages {
    std::string contents;
    std::string index;
    std::string helpOnHelp;
};
HelpPages HelpPagesOf(const std::string& applicationFolder);

// The contents page at a field's anchor ("#URL", ...).
std::string FieldHelpAddress(const HelpPages& pages, const std::string& anchor);
std::string WebHelpAddress();

// "TVBROWSE.EXE /FTervBrowser V1.0 /S<start> /C<contents> /I<index> /H<help on help>":
// nothing quoted, the program found by the platform's search.
std::string HelpBrowserCommandLine(const std::string& startAddress, const HelpPages& pages);

}  // namespace qv::help
