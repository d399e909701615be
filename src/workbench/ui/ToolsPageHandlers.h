#pragma once
// The Tools page: sample code, test runs and the file CRC tool.
#include <string>

namespace qv::ui {

class TFormQuorvaneArtificer;

class ToolsPageHandlers {
public:
    explicit ToolsPageHandlers(TFormQuorvaneArtificer& form);

    // Stores the language choice; runs on every change of the choice, start-up included.
    void RadioGroupToolsLanguageClick();
    void ButtonToolsCodeClick();

    // Starts TVQVL.EXE with the generated command line in the initial folder
    // (both "Test &Lock" buttons).
    void ButtonToolsTestLockClick();
    // Checks that the calling program is in the initial folder, runs Test Lock and
    // then starts the calling program.
    void ButtonToolsSimulateClick();

    void ButtonToolsOpenFileClick();
    void ButtonToolsCRCFileCheckClick();
    // The checksum text that TVQVCRC.DLL gives for the file: "00000000" when the
    // library lacks its procedure, empty when it cannot be loaded (both reported in
    // an error box). The library is loaded and freed within each call.
    std::string CRCFileCheck(const std::string& fileName);

private:
    TFormQuorvaneArtificer& form_;
};

}  // namespace qv::ui
