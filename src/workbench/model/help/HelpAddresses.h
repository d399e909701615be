#pragma once
// The addresses of the help pages and the command lines that open them: the help
// browser program TVBROWSE.EXE's and the default web browser's. Formed anew for each
// help request from the application folder.
#include <string>

namespace qv::help {

// The maker's web help page, opened by the Help menu's "&Web Help".
inline constexpr const char* kWebHelpHost = "www.tervan-software.example";
// The fixed address that the Internet menu's "Search &Internet" hands to the shell.
inline constexpr const char* kSearchSiteAddress = "http://www.search.example/";
// The recipient of the help request mail: a display name and a bare address.
inline constexpr const char* kSupportName = "Tervan Software Support";
inline constexpr const char* kSupportAddress = "support@tervan-software.example";

// The application folder as the path of a file address: every "\" becomes "/", and
// every byte that a path may not hold ("%", "#", "?", blanks, quotes, control bytes, the
// ":" of anything but a drive, ...) becomes "%" and two upper-case hex digits. Letters,
// digits, "-._~", "!$&'()*+,;=@" and bytes of 0x80 and above stay as they are.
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

// The command line that starts the default web browser's open command on an address,
// filled as the shell fills it for one document: every "%1" and "%L" (either letter
// case) becomes the address, quotes around it kept; "%*" and "%2" to "%9" become
// nothing. A command without "%1" or "%L" gets one blank and the address after it.
// Environment references ("%ProgramFiles%") stay as they are.
std::string DefaultBrowserCommandLine(const std::string& openCommand, const std::string& address);

}  // namespace qv::help
