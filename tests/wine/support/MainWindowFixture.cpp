/*
 * Gives each main-window test a clean start and the means to drive the window: raw registry reads
 * and writes below the settings key, and a fixture that creates the form on the test's own thread.
 * SetUp removes the settings key and moves the process into the fixture's temporary folder.
 * TearDown destroys the form, drains the queue, moves back and removes the key again. Start,
 * CloseWindow, FocusOn and PressKey each end by pumping the thread's queue, so that what the
 * action posted has been handled before the test looks.
 */
#include "support/MainWindowFixture.h"

namespace qvtest {

// Removes the whole tree, subkeys included, so that no value a test or the program stored outlives
// the test.
void DeleteSettings() { RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey); }

std::optional<std::string> ReadSetting(const std::string& subKey, const std::string& name) {
    std::string path = std::string(kSettingsKey) + "\\" + subKey;
    HKEY key;
    // A missing subkey gives nullopt, the same as a missing value.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
    char data[4096] = {};
    // One byte less than the buffer is offered, so the zeroed last byte always ends the string,
    // even when a stored value carries no terminator of its own.
    DWORD size = sizeof data - 1, type = 0;
    LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) return std::nullopt;
    return std::string(data);
}

void WriteSetting(const std::string& subKey, const std::string& name, const std::string& value) {
    std::string path = std::string(kSettingsKey) + "\\" + subKey;
    HKEY key;
    // ASSERT_EQ returns from this void function on failure, so no value is written under a key
    // that could not be opened.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

void WriteDwordSetting(const std::string& subKey, const std::string& name, DWORD value) {
    std::string path = std::string(kSettingsKey) + "\\" + subKey;
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

void MainWindowTest::SetUp() {
    // Settings left behind by an earlier run would otherwise reach this test's start-up.
    DeleteSettings();
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previous);
    saveDirectory_ = previous;
    // The process works inside the fixture's own folder, so any file the program writes by a
    // relative name lands there and goes with the folder.
    SetCurrentDirectoryA(folder_.Path().c_str());
}

void MainWindowTest::TearDown() {
    // The form is destroyed before the settings are deleted, so whatever it stored up to and
    // including its destruction is removed as well.
    form_.reset();
    // Drains what the destruction posted, so it is not handled by the next test.
    PumpMessages();
    // Moving out of the temporary folder first lets folder_ remove it when the fixture is
    // destroyed, since Windows does not remove a folder that is a process's current directory.
    SetCurrentDirectoryA(saveDirectory_.c_str());
    DeleteSettings();
}

void MainWindowTest::Start(std::vector<std::string> arguments) {
    form_ = std::make_unique<qv::ui::TFormQuorvaneArtificer>(GetModuleHandleA(nullptr), std::move(arguments));
    form_->Show(SW_SHOWNORMAL);
    // Handles the messages that creating and showing the window queued before the test inspects
    // it.
    PumpMessages();
}

void MainWindowTest::CloseWindow() {
    form_->Close();
    PumpMessages();
}

void MainWindowTest::FocusOn(qv::ui::Control& control) {
    control.Focus();
    PumpMessages();
}

void MainWindowTest::PressKey(UINT key, bool ctrl, bool alt, bool shift) {
    // The keyboard state is what TranslateAccelerator reads for the modifiers.
    BYTE state[256];
    // The current state is copied so that it can be restored after the key.
    GetKeyboardState(state);
    BYTE saved[256];
    memcpy(saved, state, sizeof state);
    // The high bit of a key's byte marks it as held.
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_MENU] = alt ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    // Without a focused window the key goes to the main window.
    HWND target = GetFocus() ? GetFocus() : form_->Handle();
    MSG message{};
    message.hwnd = target;
    message.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    message.wParam = key;
    // A repeat count of 1; bit 29 is the context code that marks a key pressed with Alt held.
    message.lParam = 1 | (alt ? (1 << 29) : 0);
    // Only a message the form's PreTranslate does not take goes through the normal
    // translate-and-dispatch path.
    if (!form_->PreTranslate(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    PumpMessages();
    // Restored only after pumping, so the modifiers stay held while the key's messages are handled
    // and do not leak into later keys.
    SetKeyboardState(saved);
}

bool MainWindowTest::ViewItemChecked(int commandId) const {
    // The menu item is looked up by its command id, wherever it sits in the window's menu.
    return (GetMenuState(GetMenu(form_->Handle()), static_cast<UINT>(commandId), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

}  // namespace qvtest
