#include "controls/TextControls.h"

#include <commctrl.h>

#include <climits>

#include "controls/ClipboardEditing.h"
#include "controls/OneLineText.h"
#include "core/Text.h"

namespace qv::ui {

void Edit::Attach(ControlHost& host, HWND parent, int id) {
    Control::Attach(host, parent, id);
    SetMaxLength(0);
}

bool Edit::ReadOnly() const { return (GetWindowLongA(hwnd_, GWL_STYLE) & ES_READONLY) != 0; }

void Edit::SetMaxLength(int characters) {
    SendMessageA(hwnd_, EM_SETLIMITTEXT, characters > 0 ? characters : 0x7FFFFFFE, 0);
}

LRESULT Edit::PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleClipboardEditing(part, message, wParam)) return 0;
    if (GetWindowLongA(part, GWL_STYLE) & ES_MULTILINE) return Control::PartMessage(part, message, wParam, lParam);
    return KeepOneLine(message, wParam, lParam, [&](UINT m, WPARAM w, LPARAM l) {
        return Control::PartMessage(part, m, w, l);
    });
}

bool Edit::HasSelection() const {
    DWORD start = 0, end = 0;
    SendMessageA(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end > start;
}

namespace {

// The edit control refuses to undo in a read-only field; the field is writable for
// the one undo and read-only again afterwards.
class WritableForOneUndo {
public:
    explicit WritableForOneUndo(HWND edit)
        : edit_(edit), readOnly_((GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) != 0) {
        if (readOnly_) SendMessageA(edit_, EM_SETREADONLY, FALSE, 0);
    }
    ~WritableForOneUndo() {
        if (readOnly_) SendMessageA(edit_, EM_SETREADONLY, TRUE, 0);
    }
    WritableForOneUndo(const WritableForOneUndo&) = delete;
    WritableForOneUndo& operator=(const WritableForOneUndo&) = delete;

private:
    HWND edit_;
    bool readOnly_;
};

}  // namespace

void Edit::SelectAll() { SendMessageA(hwnd_, EM_SETSEL, 0, -1); }
void Edit::Cut() { SendMessageA(hwnd_, WM_CUT, 0, 0); }
void Edit::Copy() { SendMessageA(hwnd_, WM_COPY, 0, 0); }
void Edit::Paste() { SendMessageA(hwnd_, WM_PASTE, 0, 0); }

void Edit::EraseSelection() {
    // The edit control takes this replacement in a read-only field too.
    SendMessageA(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
}

void Edit::Undo() {
    WritableForOneUndo writable(hwnd_);
    SendMessageA(hwnd_, EM_UNDO, 0, 0);
}
bool Edit::CanUndo() const { return SendMessageA(hwnd_, EM_CANUNDO, 0, 0) != 0; }
bool Edit::Modified() const { return SendMessageA(hwnd_, EM_GETMODIFY, 0, 0) != 0; }

void Memo::Attach(ControlHost& host, HWND parent, int id) {
    Edit::Attach(host, parent, id);
    wordWrap_ = (GetWindowLongA(hwnd_, GWL_STYLE) & ES_AUTOHSCROLL) == 0;
}

LRESULT Memo::PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        pending_.clear();  // the whole text is replaced
    } else if (!pending_.empty() && !flushing_) {
        // Anything that shows, reads or edits the text sees the gathered lines first.
        switch (message) {
        case WM_PAINT: case WM_SETFOCUS: case WM_GETTEXT: case WM_GETTEXTLENGTH: case WM_KEYDOWN:
        case WM_CHAR: case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_CUT: case WM_COPY: case WM_PASTE:
        case WM_CLEAR: case WM_UNDO: case WM_SHOWWINDOW: case WM_VSCROLL: case WM_HSCROLL: case WM_MOUSEWHEEL:
            Flush();
            break;
        default:
            if (message >= EM_GETSEL && message <= EM_GETIMESTATUS) Flush();
            break;
        }
    }
    return Edit::PartMessage(part, message, wParam, lParam);
}

bool Memo::ControlEndsWithBreak() const {
    // The line after a final break is empty, and a line of text never is.
    int lines = static_cast<int>(SendMessageA(hwnd_, EM_GETLINECOUNT, 0, 0));
    int lastStart = static_cast<int>(SendMessageA(hwnd_, EM_LINEINDEX, lines - 1, 0));
    return SendMessageA(hwnd_, EM_LINELENGTH, lastStart, 0) == 0;
}

void Memo::AppendLine(const std::string& line) {
    if (pending_.empty()) {
        flushing_ = true;  // asking the control must not flush
        bool needsBreak = !ControlEndsWithBreak();
        flushing_ = false;
        if (needsBreak) pending_ += "\r\n";
    }
    pending_ += line;
    pending_ += "\r\n";
    // A memo in view shows the lines as soon as the window is idle again.
    if (IsWindowVisible(hwnd_)) InvalidateRect(hwnd_, nullptr, FALSE);
}

void Memo::Flush() {
    if (pending_.empty() || flushing_) return;
    flushing_ = true;
    std::string text;
    text.swap(pending_);
    int end = GetWindowTextLengthA(hwnd_);
    SendMessageA(hwnd_, EM_SETSEL, end, end);
    SendMessageA(hwnd_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    flushing_ = false;
}

int Memo::LineCount() const { return static_cast<int>(SplitLines(Text()).size()); }

void Memo::SetWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    Flush();
    HWND parent = GetParent(hwnd_);
    const RECT bounds = PlaceIn(hwnd_, parent);
    LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
    LONG exStyle = GetWindowLongA(hwnd_, GWL_EXSTYLE);
    if (wrap) style &= ~(ES_AUTOHSCROLL | WS_HSCROLL);
    else style |= ES_AUTOHSCROLL | WS_HSCROLL;
    std::string text = Text();
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(hwnd_, WM_GETFONT, 0, 0));
    bool hadFocus = Focused();
    HWND previous = GetWindow(hwnd_, GW_HWNDPREV);
    HWND replacement = CreateWindowExA(exStyle, "EDIT", "", static_cast<DWORD>(style), bounds.left, bounds.top,
                                       bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                                       reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)),
                                       nullptr);
    // The replacement takes the old window's place in the tab order.
    SetWindowPos(replacement, previous ? previous : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const HWND old = hwnd_;
    hwnd_ = replacement;
    wordWrap_ = wrap;
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetMaxLength(0);
    SetText(text);
    Subclass();
    // The focus passes straight to the replacement, and the host moves what it keeps of
    // the old window (its place on the page, its hint, the focus it last had) over to it
    // before the old one goes.
    if (hadFocus) SetFocus(hwnd_);
    host_->PartReplaced(*this, old, hwnd_);
    DestroyWindow(old);
}

}  // namespace qv::ui
