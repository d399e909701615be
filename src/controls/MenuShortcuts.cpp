/*
 * Writes each menu item's accelerator after a tab in its caption. The accelerator table is copied
 * once, then the menu is walked recursively, and each plain text item whose command id appears in
 * the table gets its caption up to the first tab plus the key's text. ShortcutText builds that
 * text from the modifier flags, in Ctrl, Shift, Alt order, followed by KeyName.
 */
#include "controls/MenuShortcuts.h"

#include <vector>

namespace qv::ui {
namespace {

std::string KeyName(WORD key) {
    // Digits and capital letters have virtual-key codes equal to their characters.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
    // Function keys are numbered by their offset from VK_F1, so VK_F5 gives "F5".
    if (key >= VK_F1 && key <= VK_F24) return "F" + std::to_string(key - VK_F1 + 1);
    switch (key) {
    case VK_DELETE: return "Del";
    case VK_INSERT: return "Ins";
    case VK_BACK: return "BkSp";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    default: break;
    }
    // Other keys by the keyboard's own name for them.
    char name[64] = {};
    // GetKeyNameTextA reads the scan code from bits 16 to 23 of its argument, hence the shift.
    const LONG scan = static_cast<LONG>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
    if (GetKeyNameTextA(scan, name, sizeof name) > 0) return name;
    // When the keyboard has no name for it, the virtual-key code is shown in decimal.
    return "Key" + std::to_string(key);
}

std::vector<ACCEL> CopyTable(HACCEL accelerators) {
    const int count = CopyAcceleratorTableA(accelerators, nullptr, 0);
    std::vector<ACCEL> table(count > 0 ? static_cast<size_t>(count) : 0);
    if (!table.empty()) CopyAcceleratorTableA(accelerators, table.data(), count);
    return table;
}

// When several keys share a command, the first entry in the table is the one shown.
const ACCEL* FindAccelerator(const std::vector<ACCEL>& table, UINT command) {
    for (const ACCEL& a : table)
        if (a.cmd == command) return &a;
    return nullptr;
}

void AppendTo(HMENU menu, const std::vector<ACCEL>& table) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof text;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &item)) continue;
        if (item.hSubMenu) {
            AppendTo(item.hSubMenu, table);
            continue;
        }
        if (item.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) continue;
        const ACCEL* accel = FindAccelerator(table, item.wID);
        if (!accel) continue;
        std::string caption = text;
        // Text already after a tab is replaced, so running this twice leaves one shortcut:
        // "Open\tF3" with Ctrl+O becomes "Open\tCtrl+O".
        caption = caption.substr(0, caption.find('\t')) + "\t" + ShortcutText(*accel);
        MENUITEMINFOA update{};
        update.cbSize = sizeof update;
        update.fMask = MIIM_STRING;
        update.dwTypeData = caption.data();
        SetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &update);
    }
}

}  // namespace

std::string ShortcutText(const ACCEL& accel) {
    std::string text;
    // Without FVIRTKEY the key field holds a character code, shown as that character with no
    // modifiers.
    if (!(accel.fVirt & FVIRTKEY)) return std::string(1, static_cast<char>(accel.key));
    if (accel.fVirt & FCONTROL) text += "Ctrl+";
    if (accel.fVirt & FSHIFT) text += "Shift+";
    if (accel.fVirt & FALT) text += "Alt+";
    return text + KeyName(accel.key);
}

void AppendShortcutTexts(HMENU menu, HACCEL accelerators) {
    if (!menu || !accelerators) return;
    AppendTo(menu, CopyTable(accelerators));
}

}  // namespace qv::ui
