#pragma once
// A test fixture that starts the real main window in this process, in a fresh folder,
// with the program's settings key removed first and every box answered by a script.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ScriptedInteraction.h"
#include "support/WineTestSupport.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"

namespace qvtest {

// The program's settings base key below HKEY_CURRENT_USER.
inline constexpr const char* kSettingsKey = "Software\\Tervan Software\\Quorvane";

// Raw registry access for tests (outside the settings store).
void DeleteSettings();
std::optional<std::string> ReadSetting(const std::string& subKey, const std::string& name);
void WriteSetting(const std::string& subKey, const std::string& name, const std::string& value);
void WriteDwordSetting(const std::string& subKey, const std::string& name, DWORD value);

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program as if with these command-line arguments, and shows the window.
    void Start(std::vector<std::string> arguments = {});
    // Closes the window as its close box does.
    void CloseWindow();

    qv::ui::TFormQuorvaneArtificer& Form() { return *form_; }
    ScriptedInteraction& Boxes() { return interaction_; }
    const std::string& Folder() const { return folder_.Path(); }

    // Moves the focus to a control as a click or Tab would (exit handlers run).
    void FocusOn(qv::ui::Control& control);
    // Sends the key with the modifiers through the window's keyboard handling.
    void PressKey(UINT key, bool ctrl = false, bool alt = false, bool shift = false);
    bool ViewItemChecked(int commandId) const;

    std::string saveDirectory_;
    TempDir folder_;
    ScriptedInteraction interaction_;
    std::unique_ptr<qv::ui::TFormQuorvaneArtificer> form_;
};

}  // namespace qvtest
