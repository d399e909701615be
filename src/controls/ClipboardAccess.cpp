#include "controls/ClipboardAccess.h"

#include <cstring>
#include <utility>

namespace qv::ui {

namespace {

// Waits a little for the clipboard, answering what is sent to this thread meanwhile.
void WaitForClipboard(DWORD milliseconds) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_SENDMESSAGE);
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

}  // namespace

OpenedClipboard::OpenedClipboard(HWND owner, DWORD patience) {
    // A holder lets go between its uses, often for a few milliseconds only: look often.
    constexpr DWORD kLook = 5;
    const DWORD start = GetTickCount();
    for (;;) {
        open_ = OpenClipboard(owner) != FALSE;
        if (open_ || GetTickCount() - start >= patience) return;
        WaitForClipboard(kLook);
    }
}

OpenedClipboard::~OpenedClipboard() {
    if (open_) CloseClipboard();
}

std::optional<std::string> TextOfOpenClipboard() {
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data) return std::nullopt;
    const auto* chars = static_cast<const char*>(GlobalLock(data));
    if (!chars) return std::nullopt;
    std::string text(chars, strnlen(chars, GlobalSize(data)));
    GlobalUnlock(data);
    return text;
}

bool ReadClipboardText(HWND owner, std::string& text) {
    OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return false;
    std::optional<std::string> held = TextOfOpenClipboard();
    if (!held) return false;
    text = std::move(*held);
    return true;
}

bool WriteClipboardText(HWND owner, const std::string& text) {
    // The memory is made ready first, so that the clipboard is emptied only when the text
    // can take its place.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory) return false;
    if (void* bytes = GlobalLock(memory)) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
    } else {
        GlobalFree(memory);
        return false;
    }
    bool placed = false;
    {
        OpenedClipboard clipboard(owner);
        if (clipboard.IsOpen() && EmptyClipboard()) placed = SetClipboardData(CF_TEXT, memory) != nullptr;
    }
    // Once placed, the clipboard owns the memory.
    if (!placed) GlobalFree(memory);
    return placed;
}

}  // namespace qv::ui
