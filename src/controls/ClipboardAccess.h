#pragma once
// The one way into the clipboard. Another program may hold the clipboard for a moment
// (a clipboard manager or viewer, a remote-desktop clipboard, Wine's bridge to the X
// clipboard): an open waits for it, up to about a second, before it gives up.
#include <windows.h>

#include <optional>
#include <string>

namespace qv::ui {

// How long an open waits for a clipboard that another program holds, in milliseconds.
inline constexpr DWORD kClipboardPatience = 1000;

// The clipboard opened for `owner` (nullptr: for this thread), closed at destruction.
// While it waits, messages that other threads and programs send to this thread are
// answered (a program that holds the clipboard may be waiting for one), nothing else.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner, DWORD patience = kClipboardPatience);
    ~OpenedClipboard();
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

// The plain text of the clipboard that this thread has open; none when it holds no text.
std::optional<std::string> TextOfOpenClipboard();

// The clipboard's plain text. False when the clipboard could not be opened or holds no
// text; `text` is then left as it was.
bool ReadClipboardText(HWND owner, std::string& text);

// Makes the text the clipboard's only content, as plain text owned by `owner`. False when
// the clipboard could not be opened or the text not placed.
bool WriteClipboardText(HWND owner, const std::string& text);

}  // namespace qv::ui
