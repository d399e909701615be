/*
 * Holds the process-wide state behind the box shortcuts: the installed interaction, the window
 * that owns boxes, and the listener told after each box closes. Every shortcut goes through
 * ShowBox, which asks the current interaction for an answer and then notifies the listener.
 */
#include "controls/Interaction.h"

#include <utility>

#include "core/AppError.h"

namespace qv::ui {

Interaction& Win32Interaction();  // Win32Interaction.cpp

namespace {
Interaction* g_installed = nullptr;
std::function<void()> g_ownWindowClosed;
HWND g_boxOwner = nullptr;
}  // namespace

Interaction& CurrentInteraction() { return g_installed ? *g_installed : Win32Interaction(); }
void InstallInteraction(Interaction* interaction) { g_installed = interaction; }

void SetOwnWindowClosedListener(std::function<void()> listener) { g_ownWindowClosed = std::move(listener); }

void NotifyOwnWindowClosed() {
    if (g_ownWindowClosed) g_ownWindowClosed();
}

void SetBoxOwner(HWND owner) { g_boxOwner = owner; }
// An owner window that has since been destroyed is treated as none, so the box is shown unowned.
HWND BoxOwner() { return g_boxOwner && IsWindow(g_boxOwner) ? g_boxOwner : nullptr; }

BoxAnswer ShowBox(BoxKind kind, const std::string& text, const std::string& caption) {
    BoxAnswer answer = CurrentInteraction().ShowBox(BoxOwner(), BoxRequest{kind, caption, text});
    // The listener runs whatever the answer, after the box has closed.
    NotifyOwnWindowClosed();
    return answer;
}

void ShowInformation(const std::string& text) { ShowBox(BoxKind::Information, text, "Information"); }

void ShowErrorBox(const std::string& text) { ShowBox(BoxKind::Error, text, "Error"); }

bool AskYesNo(const std::string& text) { return ShowBox(BoxKind::Question, text, "Confirm") == BoxAnswer::Yes; }

void ShowDefaultErrorBox(const std::string& message) {
    ShowBox(BoxKind::Error, DefaultErrorBoxText(message), kApplicationTitle);
}

}  // namespace qv::ui
