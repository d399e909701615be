#pragma once
// Combo boxes, radio groups, check boxes and buttons.
#include <functional>
#include <string>
#include <vector>

#include "controls/Control.h"

namespace qv::ui {

class ComboBox : public Control {
public:
    void Attach(ControlHost& host, HWND parent, int id) override;
    std::vector<HWND> Parts() const override;
    void SetItems(const std::vector<std::string>& items);
    template <class Range>
    void SetItemsFrom(const Range& items) {
        std::vector<std::string> texts;
        for (const auto& item : items) texts.emplace_back(item);
        SetItems(texts);
    }
    int ItemCount() const;
    int ItemIndex() const;       // -1: none selected
    void SetItemIndex(int index);  // -1 clears the selection and the text

protected:
    // The edit part of an editable combo box holds one line, as a single-line edit does.
    LRESULT PartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND edit_ = nullptr;
};

// A group box with auto radio buttons: item i is the dialog item group id + 1 + i.
class RadioGroup : public Control {
public:
    void Attach(ControlHost& host, HWND parent, int id) override;
    std::vector<HWND> Parts() const override;
    int ItemCount() const { return static_cast<int>(items_.size()); }
    int ItemIndex() const { return index_; }
    // Selects an item; beyond the last selects the last, below -1 selects nothing.
    // A change of the selected item raises OnClick.
    void SetItemIndex(int index);
    void SetEnabled(bool enabled) override;
    // Called by the host when one of the items reports a click.
    bool OwnsItem(int id) const { return id > id_ && id <= id_ + ItemCount(); }
    void ItemClicked(int id);

    std::function<void()> OnClick;

private:
    void Show(int index);
    static void SetItemCheck(HWND item, WPARAM check);
    std::vector<HWND> items_;
    int index_ = -1;
};

class CheckBox : public Control {
public:
    bool Checked() const;
    void SetChecked(bool checked);  // runs no handler
    std::function<void()> OnClick;
};

class Button : public Control {
public:
    void Attach(ControlHost& host, HWND parent, int id) override;
    // The window's default (OK-kind) button, as its design makes it: Enter presses it.
    // (The dialog manager moves the default look between buttons as the focus moves.)
    bool IsDefault() const { return default_; }
    // Presses the button: the click arrives as the window's own notification.
    void Click() { SendMessageA(hwnd_, BM_CLICK, 0, 0); }
    std::function<void()> OnClick;

private:
    bool default_ = false;
};

// A static text; its colour and font come from CurrentFont().
class Label : public Control {
public:
    std::function<void()> OnClick;  // labels that act as links
};

}  // namespace qv::ui
