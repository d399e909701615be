#include "workbench/ui/HelpHandlers.h"

#include <mapi.h>
#include <shellapi.h>

#include "controls/Interaction.h"
#include "resources/ResourceIds.h"
#include "settings/WIN32SysUtils.h"
#include "workbench/model/help/FieldHelp.h"
#include "workbench/model/help/HelpAddresses.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qv::ui {

namespace {

constexpr const char* kMailErrorText = "Error sending mail";
constexpr const char* kMapiLibrary = "MAPI32.DLL";
constexpr const char* kMapiSendMailProcedure = "MAPISendMail";
// The mail client logs on with its own dialog when it must and shows its compose window.
constexpr FLAGS kMailFlags = MAPI_LOGON_UI | MAPI_NEW_SESSION | MAPI_DIALOG;  // 11
static_assert(kMailFlags == 11);

// The 32-bit layout of the record that the shell takes.
static_assert(sizeof(void*) != 4 || sizeof(SHELLEXECUTEINFOA) == 60);

bool Started(UINT winExecResult) { return winExecResult >= 32; }

// Simple MAPI, loaded for the length of one call: the library may be missing on the
// machine, which counts as a failure like any other.
ULONG CallMapiSendMail(HWND parent, MapiMessage& message) {
    HMODULE library = LoadLibraryA(kMapiLibrary);
    if (!library) return MAPI_E_FAILURE;
    auto send = reinterpret_cast<LPMAPISENDMAIL>(
        reinterpret_cast<void*>(GetProcAddress(library, kMapiSendMailProcedure)));
    const ULONG result =
        send ? send(0, reinterpret_cast<ULONG_PTR>(parent), &message, kMailFlags, 0) : MAPI_E_FAILURE;
    FreeLibrary(library);
    return result;
}

void SendMailMessage(HWND parent, MapiMessage& message) {
    if (CallMapiSendMail(parent, message) != SUCCESS_SUCCESS) ShowErrorBox(kMailErrorText);
}

}  // namespace

HelpHandlers::HelpHandlers(TFormQuorvaneArtificer& form) : form_(form) {
    form_.AddCommand(IDM_HelpContents1, [this] { HelpContents1Execute(); });
    form_.AddCommand(IDM_HelpIndexAction1, [this] { HelpContextAction1Execute(); });
    form_.AddCommand(IDM_HelpOnHelp1, [this] { HelpOnHelp1Execute(); });
    form_.AddCommand(IDM_HelpOnWeb, [this] { HelpOnWebExecute(); });
    form_.AddCommand(IDM_HelpEMail, [this] { SendMail(); });
    form_.AddCommand(IDM_HelpTopicSearch1, [this] { HelpTopicSearch1Execute(); });
    form_.AddCommand(IDM_BrowseURL1, [this] { BrowseURL1Execute(); });
    form_.AddCommand(IDM_SendMail1, [this] { SendMail1Execute(); });

    // Keep any key preview set up before this one; F1 is looked at only when it left
    // the key unhandled.
    auto earlier = std::move(form_.OnShortCut);
    form_.OnShortCut = [this, earlier](WPARAM key, TFormQuorvaneArtificer::KeyUse& use) {
        if (earlier) earlier(key, use);
        if (use != TFormQuorvaneArtificer::KeyUse::Open) return;
        bool handled = false;
        FormShortCut(key, handled);
        if (handled) use = TFormQuorvaneArtificer::KeyUse::Taken;
    };
}

void HelpHandlers::ShowHelpPage(const std::string& startAddress) {
    const help::HelpPages pages = help::HelpPagesOf(form_.applicationFolder);
    BrowserExecute(help::HelpBrowserCommandLine(startAddress, pages), startAddress);
}

void HelpHandlers::HelpContents1Execute() { ShowHelpPage(help::HelpPagesOf(form_.applicationFolder).contents); }

void HelpHandlers::HelpTopicSearch1Execute() { ShowHelpPage(help::HelpPagesOf(form_.applicationFolder).contents); }

void HelpHandlers::HelpContextAction1Execute() { ShowHelpPage(help::HelpPagesOf(form_.applicationFolder).index); }

void HelpHandlers::HelpOnHelp1Execute() { ShowHelpPage(help::HelpPagesOf(form_.applicationFolder).helpOnHelp); }

void HelpHandlers::HelpOnWebExecute() { ShowHelpPage(help::WebHelpAddress()); }

void HelpHandlers::HelpOnField(const std::string& anchor) {
    ShowHelpPage(help::FieldHelpAddress(help::HelpPagesOf(form_.applicationFolder), anchor));
}

void HelpHandlers::BrowserExecute(const std::string& commandLine, const std::string& startAddress) {
    if (form_.browserChoice == 0 && Started(WinExec(commandLine.c_str(), SW_SHOWNORMAL))) return;
    // No help browser program (or not wanted): the same page in the default web browser.
    OpenURL(startAddress);
}

void HelpHandlers::OpenURL(const std::string& address) {
    const std::string command = settings::LookupDefaultBrowser();
    if (!command.empty() &&
        Started(WinExec(help::DefaultBrowserCommandLine(command, address).c_str(), SW_SHOWNORMAL)))
        return;

    SHELLEXECUTEINFOA info;
    ZeroMemory(&info, sizeof info);
    info.cbSize = sizeof info;
    info.hwnd = form_.Handle();
    info.lpFile = address.c_str();
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExA(&info);  // the shell's own business from here on
}

void HelpHandlers::FormShortCut(WPARAM key, bool& handled) {
    if (key != VK_F1 || handled) return;
    handled = true;
    const Control* active = form_.ActiveControl();
    const std::optional<std::string> anchor =
        active ? help::FieldHelpAnchor(active->Id()) : std::optional<std::string>();
    if (anchor)
        HelpOnField(*anchor);
    else
        HelpContents1Execute();
}

void HelpHandlers::SendMail() {
    // Built anew for each request; simple MAPI takes its texts as non-const.
    std::string recipientName = help::kSupportName, recipientAddress = help::kSupportAddress;
    std::string subject = "RE: Quorvane", noteText = "I need some help on the following:";

    MapiRecipDesc recipient;
    ZeroMemory(&recipient, sizeof recipient);
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszName = recipientName.data();
    recipient.lpszAddress = recipientAddress.data();

    MapiMessage message;
    ZeroMemory(&message, sizeof message);
    message.lpszSubject = subject.data();
    message.lpszNoteText = noteText.data();
    message.nRecipCount = 1;
    message.lpRecips = &recipient;

    SendMailMessage(form_.Handle(), message);
}

void HelpHandlers::BrowseURL1Execute() {
    ShellExecuteA(form_.Handle(), nullptr, help::kSearchSiteAddress, nullptr, nullptr, SW_SHOWNORMAL);
}

void HelpHandlers::SendMail1Execute() {
    MapiMessage message;
    ZeroMemory(&message, sizeof message);
    SendMailMessage(form_.Handle(), message);
}

}  // namespace qv::ui
