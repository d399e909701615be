/*
 * Wraps combo boxes, radio groups, check boxes and buttons that already exist as dialog items,
 * building on Control's Attach and the subclassing of every window that Parts lists. An editable
 * combo box lists its edit window as a second part, so that window's messages reach PartMessage,
 * where clipboard editing and the one-line handling are applied. A radio group treats the dialog
 * ids that follow its group box id as its items and keeps the selected index itself; Show then
 * brings the check marks and tab stops into line with that index. Selections made from code and by
 * a click both end in SetItemIndex, which raises OnClick only when the index really changes.
 */
#include "controls/ChoiceControls.h"

#include "controls/ClipboardEditing.h"
#include "controls/OneLineText.h"

namespace qv::ui {

void ComboBox::Attach(ControlHost& host, HWND parent, int id) {
    HWND combo = GetDlgItem(parent, id);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    // When hwndItem is the combo box itself there is no separate edit window, and edit_ stays
    // null.
    if (GetComboBoxInfo(combo, &info)) edit_ = info.hwndItem != combo ? info.hwndItem : nullptr;
    // edit_ must be known before this call, because Attach subclasses what Parts returns; set any
    // later, the edit window would not be subclassed.
    Control::Attach(host, parent, id);
    // A limit of 0 removes the default cap on how much text the edit part takes.
    if (edit_) SendMessageA(hwnd_, CB_LIMITTEXT, 0, 0);
}

std::vector<HWND> ComboBox::Parts() const {
    if (edit_) return {hwnd_, edit_};
    return {hwnd_};
}

LRESULT ComboBox::PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages for the combo window itself take the base path; only the edit part gets the
    // clipboard and one-line handling.
    if (part != edit_) return Control::PartMessage(part, message, wParam, lParam);
    // A handled cut, copy or paste answers 0 and never reaches the edit's own procedure.
    if (HandleClipboardEditing(part, message, wParam)) return 0;
    // Any other message goes through KeepOneLine, which is given the base handling as its way of
    // passing a message on.
    return KeepOneLine(message, wParam, lParam, [&](UINT m, WPARAM w, LPARAM l) {
        return Control::PartMessage(part, m, w, l);
    });
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
    // Resetting first makes this a replacement of the list rather than an addition to it.
    SendMessageA(hwnd_, CB_RESETCONTENT, 0, 0);
    for (const auto& item : items) SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::ItemCount() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCOUNT, 0, 0)); }

int ComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0)); }

void ComboBox::SetItemIndex(int index) {
    SendMessageA(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // Any negative index also empties the shown text.
    if (index < 0) SetText("");
}

void RadioGroup::Attach(ControlHost& host, HWND parent, int id) {
    items_.clear();
    // Items are collected up to the first id that has no window, so the items need consecutive
    // ids. For example, group 100 with buttons 101 to 103 gives three items, and a gap at 102
    // would leave just one.
    for (int item = id + 1;; ++item) {
        HWND button = GetDlgItem(parent, item);
        if (!button) break;
        items_.push_back(button);
    }
    // items_ is filled before the base Attach so that Subclass, going by Parts, covers every item.
    Control::Attach(host, parent, id);
    // The starting index comes from the check marks the design left; if several are checked, the
    // last one wins.
    index_ = -1;
    for (int i = 0; i < ItemCount(); ++i)
        if (SendMessageA(items_[i], BM_GETCHECK, 0, 0) == BST_CHECKED) index_ = i;
}

std::vector<HWND> RadioGroup::Parts() const {
    std::vector<HWND> parts{hwnd_};
    parts.insert(parts.end(), items_.begin(), items_.end());
    return parts;
}

void RadioGroup::Show(int index) {
    // An item already in the wanted state is left alone: each change is a restyle and a
    // repaint of the button.
    for (int i = 0; i < ItemCount(); ++i) {
        const WPARAM check = i == index ? BST_CHECKED : BST_UNCHECKED;
        if (static_cast<WPARAM>(SendMessageA(items_[i], BM_GETCHECK, 0, 0)) != check) SetItemCheck(items_[i], check);
    }
    // Only the selected item (or the first when none is) is a tab stop.
    int tabItem = index >= 0 ? index : 0;
    for (int i = 0; i < ItemCount(); ++i) {
        // Only the tab-stop bit is changed, and the style is written only when it actually
        // differs.
        const LONG style = GetWindowLongA(items_[i], GWL_STYLE);
        const LONG wanted = i == tabItem ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        if (wanted != style) SetWindowLongA(items_[i], GWL_STYLE, wanted);
    }
}

void RadioGroup::SetItemCheck(HWND item, WPARAM check) {
    // An automatic item checked by message also walks its dialog group to clear the other
    // items, looking at the page's windows one by one. The group clears its items itself,
    // so the mark is set while the item is a plain radio item.
    const auto buttonStyle = static_cast<WPARAM>(GetWindowLongA(item, GWL_STYLE) & 0xFFFF);
    // Bits 0 to 15 of the style hold the button type. Only checking an automatic item needs the
    // switch; clearing one never walks the group.
    const bool automatic = check == BST_CHECKED && (buttonStyle & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    if (automatic) SendMessageA(item, BM_SETSTYLE, (buttonStyle & ~WPARAM{BS_TYPEMASK}) | BS_RADIOBUTTON, FALSE);
    SendMessageA(item, BM_SETCHECK, check, 0);
    // The automatic style comes back, so a user's click on the item is still handled as an
    // automatic radio click.
    if (automatic) SendMessageA(item, BM_SETSTYLE, buttonStyle, FALSE);
}

void RadioGroup::SetItemIndex(int index) {
    // With 3 items, 7 becomes 2 and -5 becomes -1. With no items, every index becomes -1.
    if (index >= ItemCount()) index = ItemCount() - 1;
    if (index < -1) index = -1;
    // Setting the same index again shows nothing and raises no OnClick.
    if (index == index_) return;
    index_ = index;
    Show(index);
    if (OnClick) OnClick();
}

void RadioGroup::SetEnabled(bool enabled) {
    EnableWindow(hwnd_, enabled);
    for (HWND item : items_) EnableWindow(item, enabled);
}

void RadioGroup::ItemClicked(int id) {
    // Group id 100 and item id 102 give index 1.
    int index = id - id_ - 1;
    if (index == index_) {
        // A click on the item that is already selected reapplies the marks and tab stops without
        // raising OnClick.
        Show(index);
        return;
    }
    SetItemIndex(index);
}

bool CheckBox::Checked() const { return SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) {
    SendMessageA(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Button::Attach(ControlHost& host, HWND parent, int id) {
    Control::Attach(host, parent, id);
    // This is read once, from the style the window has when it is attached.
    default_ = (GetWindowLongA(hwnd_, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

}  // namespace qv::ui
