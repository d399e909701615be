#pragma once
// Single-line edits and multi-line memos. Neither is held to the edit control's
// default text limit. A single-line edit never holds a line break (OneLineText.h).
#include "controls/Control.h"

namespace qv::ui {

class Edit : public Control {
public:
    void Attach(ControlHost& host, HWND parent, int id) override;
    bool ReadOnly() const;
    void SetMaxLength(int characters);  // 0: no limit

    // The standard edit operations. Cut, copy and paste go through the program's own
    // clipboard access, on these roads as on the keys and the context menu
    // (ClipboardEditing.h).
    bool HasSelection() const;
    void SelectAll();
    void Cut();
    void Copy();
    void Paste();
    // Erases the selection as an edit the control can undo; read-only fields too.
    void EraseSelection();
    // Undoes the control's last change. In a read-only field that change can only be an
    // erasure (code sets texts without undo), which this takes back as well.
    void Undo();
    bool CanUndo() const;
    bool Modified() const;

protected:
    LRESULT PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) override;
};

class Memo : public Edit {
public:
    void Attach(ControlHost& host, HWND parent, int id) override;

    // Adds a line at the end, as a list of lines would: a break first when the text does
    // not end with one, the line, then a break. Costs time in proportion to the line: the
    // edit control takes time in proportion to its whole text for each change, so lines
    // are gathered and handed to it at once when it is next shown, read or used.
    void AppendLine(const std::string& line);
    void Clear() { SetText(""); }
    // The number of lines of the text (not of the wrapped display), not counting an empty
    // line after a final break.
    int LineCount() const;

    bool WordWrap() const { return wordWrap_; }
    // Switching word wrap recreates the control's window (the edit control fixes it at
    // creation); the text, font, state, focus and place in the tab order stay, and the host
    // is told (ControlHost::PartReplaced), so that the window stays the same control for it.
    void SetWordWrap(bool wrap);

    // Hands the gathered lines to the control.
    void Flush();

protected:
    LRESULT PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool ControlEndsWithBreak() const;

    bool wordWrap_ = true;
    std::string pending_;   // lines not yet in the control, each ended by a break
    bool flushing_ = false;
};

}  // namespace qv::ui
