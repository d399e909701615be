#pragma once
// Shared helpers of the Wine tests.
#include <windows.h>

#include <string>
#include <vector>

#include "controls/Control.h"

namespace qvtest {

// Dialogs that a test shows on purpose (and answers itself) register here so that
// the watchdog leaves them alone.
void ExpectDialogsOfThisThread(bool expect);
bool IsExpectedDialog(HWND dialog);

// Runs the thread's message queue until it is empty.
void PumpMessages();

// Presses a button as the user's click does: the click comes out of the thread's message
// queue and is handled there, before this returns. A click sent straight to the button
// runs outside any message instead, and under Wine the focus changes it makes carry the
// time of an older message: the X server may then refuse the input focus to the window
// that a closing dialog hands the activation back to, and a focus event of the display
// still on its way deactivates that window afterwards.
void ClickAsTheUser(HWND button);

// A fresh folder below the temporary folder, removed with its files at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }
private:
    std::string path_;
};

std::string ReadWholeFile(const std::string& path);
// The names of the files (not folders) in a folder, sorted: to see, say, that no
// temporary file is left behind.
std::vector<std::string> FilesIn(const std::string& folder);

// The clipboard's plain text ("<clipboard not open>" when it cannot be opened), and
// setting it. Like the program, they wait for a clipboard that another program holds
// for a moment. Tests that use the clipboard hold the CTest lock "clipboard".
std::string ClipboardText();
void SetClipboardText(const std::string& text);
void WriteWholeFile(const std::string& path, const std::string& bytes);

// A window's class name and its text.
using qv::ui::ClassOf;
using qv::ui::WindowText;

}  // namespace qvtest
