#pragma once
// The Help and Internet menus: help pages in the help browser program or the default
// web browser, F1 field help, the help request mail, web search and a new mail.
#include <windows.h>

#include <string>

namespace qv::ui {

class TFormQuorvaneArtificer;

class HelpHandlers {
public:
    explicit HelpHandlers(TFormQuorvaneArtificer& form);

    // The help pages: each starts BrowserExecute with its own start address.
    void HelpContents1Execute();
    void HelpContextAction1Execute();  // the index
    void HelpOnHelp1Execute();
    void HelpTopicSearch1Execute();
    void HelpOnWebExecute();
    void HelpOnField(const std::string& anchor);

    // Browser choice 0: the help browser program first, the default web browser when it
    // cannot be started; any other choice: the default web browser only.
    void BrowserExecute(const std::string& commandLine, const std::string& startAddress);
    // The default web browser's command with the address in place of its "%1" (or
    // appended when it has none); the shell when there is no command or it cannot be
    // started. Silent on every failure.
    void OpenURL(const std::string& address);

    // F1 (with any modifiers): help on the focused control, else the contents.
    void FormShortCut(WPARAM key, bool& handled);

    // The pre-addressed help request, through simple MAPI.
    void SendMail();

    // The Internet menu: a fixed search site through the shell, and an empty new mail.
    void BrowseURL1Execute();
    void SendMail1Execute();

private:
    void ShowHelpPage(const std::string& startAddress);

    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
