// The resources hold together: menu shortcut texts follow the accelerator table, no menu
// or dialog uses a mnemonic twice, every field is named by the label before it, radio
// groups have the layout the window code relies on, and the system's texts are exact.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "controls/MenuShortcuts.h"
#include "support/WineTestSupport.h"
#include "resources/Commands.h"
#include "resources/ResourceIds.h"

namespace {

using qvtest::ClassOf;
using qvtest::WindowText;

// With a null name GetModuleHandleA returns the running executable, whose resources these tests
// read.
HINSTANCE Module() { return GetModuleHandleA(nullptr); }

// Returns FALSE for every message, so the dialogs get only default handling and their controls
// keep the state their templates give them.
INT_PTR CALLBACK InertDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

LONG Style(HWND hwnd) { return GetWindowLongA(hwnd, GWL_STYLE); }

// The buffer is zeroed first, so an id with no string, or an empty one, gives "" (the hint check
// for IDM_FileNew1 relies on this); longer texts are cut at 1023 characters.
std::string LoadText(UINT id) {
    char text[1024] = {};
    LoadStringA(Module(), id, text, sizeof text);
    return text;
}

// The mnemonic of a caption, upper-cased; 0 when it has none ("&&" is a plain "&").
char Mnemonic(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') { ++i; continue; }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// Children come in Z-order, which for a dialog created from a template is the template's order;
// the label and radio group tests depend on that order.
std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    return children;
}

struct DialogInfo {
    int id;
    const char* name;
};

// The About dialog is not listed; only its title is checked.
const DialogInfo kPagesAndSettings[] = {
    {IDD_PAGE_LOCK, "Lock"},       {IDD_PAGE_MESSAGES, "Messages"},      {IDD_PAGE_LOCKBATCHFILE, "Lock Batch File"},
    {IDD_PAGE_TOOLS, "Tools"},     {IDD_PAGE_QUICKSTART, "Quick Start"}, {IDD_PAGE_NOTES, "Notes"},
    {IDD_SETTINGS, "Settings"},
};

// Dialogs are created hidden under a hidden top-level host (pages are child dialogs).
class Resources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registers the tab, bar and standard control classes once per suite, so that templates
        // using them can be created.
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override {
        // Without WS_VISIBLE the host stays hidden, and it parents every dialog a test creates.
        host_ = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 700, nullptr, nullptr, Module(), nullptr);
        ASSERT_NE(host_, nullptr);
    }
    void TearDown() override {
        for (auto& [id, dlg] : dialogs_) DestroyWindow(dlg);
        DestroyWindow(host_);
    }
    // Creates each template at most once per test and caches it; operator[] first inserts a null
    // entry, and a failed creation stays null, so a later call tries again. TearDown destroys
    // everything that is cached.
    HWND Dialog(int id) {
        HWND& dlg = dialogs_[id];
        if (!dlg) dlg = CreateDialogParamA(Module(), MAKEINTRESOURCEA(id), host_, InertDialogProc, 0);
        EXPECT_NE(dlg, nullptr) << "dialog template " << id;
        return dlg;
    }
    HWND host_ = nullptr;
    std::map<int, HWND> dialogs_;
};

// ---- (a) shortcut texts ----------------------------------------------------------------------

struct MenuItem {
    UINT id;
    std::string text;
};

// Walks depth-first: a popup is only descended into, never recorded itself, and items whose text
// is empty, such as separators, are left out.
void CollectItems(HMENU menu, std::vector<MenuItem>& items) {
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
        if (HMENU sub = GetSubMenu(menu, i)) { CollectItems(sub, items); continue; }
        char text[256] = {};
        if (GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION) > 0)
            items.push_back({GetMenuItemID(menu, i), text});
    }
}

std::vector<ACCEL> AcceleratorTable() {
    HACCEL accel = LoadAcceleratorsA(Module(), MAKEINTRESOURCEA(IDR_ACCELERATORS));
    // The first call with a null buffer returns the entry count, which sizes the vector that the
    // second call fills.
    std::vector<ACCEL> table(static_cast<size_t>(CopyAcceleratorTableA(accel, nullptr, 0)));
    CopyAcceleratorTableA(accel, table.data(), static_cast<int>(table.size()));
    return table;
}

TEST_F(Resources, MenuShowsTheKeysOfTheAcceleratorTable) {
    HMENU menu = LoadMenuA(Module(), MAKEINTRESOURCEA(IDR_MAINMENU));
    HACCEL accel = LoadAcceleratorsA(Module(), MAKEINTRESOURCEA(IDR_ACCELERATORS));
    ASSERT_TRUE(menu && accel);
    qv::ui::AppendShortcutTexts(menu, accel);
    // The per-item check below would fail if the second call appended the key text again, since it
    // compares everything after the first tab.
    qv::ui::AppendShortcutTexts(menu, accel);  // a second call changes nothing

    std::vector<MenuItem> items;
    CollectItems(menu, items);
    const std::vector<ACCEL> table = AcceleratorTable();
    std::map<UINT, std::string> byId;
    for (const MenuItem& item : items) byId[item.id] = item.text;

    // Each item: its key text, or none when its command has no key.
    for (const MenuItem& item : items) {
        std::string expected;
        for (const ACCEL& a : table)
            if (a.cmd == item.id) { expected = qv::ui::ShortcutText(a); break; }
        // The text after the first tab must equal ShortcutText of the first accelerator with the
        // item's command; an item with no tab must have no accelerator.
        const size_t tab = item.text.find('\t');
        EXPECT_EQ(tab == std::string::npos ? "" : item.text.substr(tab + 1), expected) << item.text;
    }
    // Each key: its command is in the menu.
    for (const ACCEL& a : table) EXPECT_TRUE(byId.count(a.cmd)) << "accelerator for command " << a.cmd;
    // Each command is in the menu, except those that are never offered there.
    const std::set<int> menuless = {IDM_FilePrint1, IDM_FilePrintSetup1, IDM_DownLoadURL1, IDM_HelpTopicSearch1};
    // Every table command is missing from the menu exactly when it is in menuless, so a menuless
    // command that turns up in the menu fails too.
    for (const auto& c : qv::res::kCommands)
        EXPECT_EQ(byId.count(static_cast<UINT>(c.id)) == 0, menuless.count(c.id) == 1) << c.action;

    // The key texts as the user reads them.
    const std::pair<int, const char*> shown[] = {
        {IDM_FileOpen1, "&Open...\tCtrl+O"},          {IDM_FileOpenAll1, "Open Pro&ject\tCtrl+F11"},
        {IDM_EditDelete1, "&Delete\tDel"},            {IDM_ActionLockBatchFile, "Lock &Batch File\tCtrl+Alt+A"},
        {IDM_EditSelectAll1, "Select &All\tCtrl+A"},  {IDM_FileSaveAll1, "Save &Project As..."},
        {IDM_HelpOnWeb, "&Web Help\tCtrl+W"},         {IDM_HelpAbout, "&About..."},
    };
    // For an id missing from the menu, operator[] adds an empty text, so the comparison fails with
    // a message.
    for (const auto& [id, text] : shown) EXPECT_EQ(byId[static_cast<UINT>(id)], text);
    DestroyMenu(menu);
}

// ---- (b) mnemonics ----------------------------------------------------------------------------

// Within one menu level; the File menu's "Save &Project" and "Save &Project As..." are
// fixed captions that share their P.
void ExpectUniqueMnemonics(HMENU menu, const std::string& where) {
    // emplace never overwrites, so seen keeps the first caption for each mnemonic, and the Save
    // Project exception holds only in that order.
    std::map<char, std::string> seen;
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        const char m = Mnemonic(text);
        if (m && seen.count(m)) {
            const bool saveProject = seen[m] == "Save &Project" && std::string(text) == "Save &Project As...";
            EXPECT_TRUE(saveProject) << where << ": '" << m << "' in \"" << seen[m] << "\" and \"" << text << "\"";
        }
        if (m) seen.emplace(m, text);
        // A submenu is checked with its own map, because mnemonics only need to differ within one
        // level; where grows into a path for failure messages.
        if (HMENU sub = GetSubMenu(menu, i)) ExpectUniqueMnemonics(sub, where + " > " + text);
    }
}

TEST_F(Resources, NoMnemonicTwiceInAMenuOrADialog) {
    HMENU menu = LoadMenuA(Module(), MAKEINTRESOURCEA(IDR_MAINMENU));
    ExpectUniqueMnemonics(menu, "menu bar");
    DestroyMenu(menu);

    for (const DialogInfo& d : kPagesAndSettings) {
        std::map<char, std::string> seen;
        for (HWND c : Children(Dialog(d.id))) {
            // A static with SS_NOPREFIX shows "&" literally, so it has no mnemonic; the text of an
            // edit or combo box is content, not a caption.
            if (ClassOf(c) == "Static" && (Style(c) & SS_NOPREFIX)) continue;
            if (ClassOf(c) == "Edit" || ClassOf(c) == "ComboBox") continue;
            const std::string text = WindowText(c);
            const char m = Mnemonic(text);
            if (!m) continue;
            EXPECT_FALSE(seen.count(m)) << d.name << ": '" << m << "' in \"" << seen[m] << "\" and \"" << text << "\"";
            seen.emplace(m, text);
        }
    }
}

// ---- (c) labels ---------------------------------------------------------------------------------

TEST_F(Resources, EveryFieldFollowsTheLabelThatNamesIt) {
    for (const DialogInfo& d : kPagesAndSettings) {
        for (HWND c : Children(Dialog(d.id))) {
            const std::string cls = ClassOf(c);
            if (cls != "Edit" && cls != "ComboBox") continue;
            // The control just before the field in template order must be a static with text; a
            // static's mnemonic moves the focus to the next control, so the field is reached
            // through its label.
            HWND before = GetWindow(c, GW_HWNDPREV);
            ASSERT_NE(before, nullptr) << d.name << ": field " << GetDlgCtrlID(c) << " comes first";
            EXPECT_EQ(ClassOf(before), "Static") << d.name << ": field " << GetDlgCtrlID(c);
            EXPECT_FALSE(WindowText(before).empty()) << d.name << ": field " << GetDlgCtrlID(c);
        }
    }
}

// ---- radio groups --------------------------------------------------------------------------------

TEST_F(Resources, RadioGroupsAreABoxFollowedByTheirItems) {
    // Each row gives a dialog, the group box id and the number of radio buttons, whose ids must
    // run group+1 to group+items right after the box.
    const struct { int dialog, group, items; } groups[] = {
        {IDD_PAGE_LOCK, IDC_RadioGroupSplashScreen, 2},   {IDD_PAGE_LOCK, IDC_RadioGroupImage, 2},
        {IDD_PAGE_LOCK, IDC_RadioGroupSplashShape, 4},    {IDD_PAGE_LOCK, IDC_RadioGroupLockBevelInner, 4},
        {IDD_PAGE_LOCK, IDC_RadioGroupLockBevelOuter, 4}, {IDD_PAGE_LOCK, IDC_RadioGroupLockBevelWidth, 4},
        {IDD_PAGE_TOOLS, IDC_RadioGroupToolsLanguage, 5}, {IDD_SETTINGS, IDC_RadioGroupQuickStart, 2},
        {IDD_SETTINGS, IDC_RadioGroupBrowser, 2},
    };
    for (const auto& g : groups) {
        HWND box = GetDlgItem(Dialog(g.dialog), g.group);
        ASSERT_NE(box, nullptr) << g.group;
        EXPECT_EQ(Style(box) & BS_TYPEMASK, BS_GROUPBOX) << g.group;
        HWND c = box;
        for (int i = 0; i < g.items; ++i) {
            c = GetWindow(c, GW_HWNDNEXT);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(GetDlgCtrlID(c), g.group + 1 + i);
            EXPECT_EQ(Style(c) & BS_TYPEMASK, BS_AUTORADIOBUTTON) << g.group + 1 + i;
            // Only the first button has WS_GROUP and WS_TABSTOP, so the buttons form one group
            // that Tab enters once and the arrow keys move through.
            EXPECT_EQ(Style(c) & (WS_GROUP | WS_TABSTOP), i == 0 ? (WS_GROUP | WS_TABSTOP) : 0) << g.group + 1 + i;
            EXPECT_EQ(IsWindowEnabled(c), IsWindowEnabled(box)) << g.group + 1 + i;
        }
        // Whatever control follows the last button must start a new group, or the arrow keys would
        // carry on into it.
        if (HWND after = GetWindow(c, GW_HWNDNEXT)) {
            EXPECT_TRUE(Style(after) & WS_GROUP) << "after " << g.group;
        }
    }
}

// ---- (d) texts and initial states ----------------------------------------------------------------

TEST_F(Resources, ControlsStartWithTheirTextsAndStates) {
    const LONG memo = ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL;
    // All bits in set must be present and all bits in clear absent; for example,
    // IDC_EditToolsFileName must have neither WS_TABSTOP nor ES_READONLY.
    const struct { int dialog, id; const char* text; bool enabled; LONG set, clear; } rows[] = {
        {IDD_PAGE_LOCK, IDC_Label3, "Quorvane Lock Configuration", true, 0, 0},
        {IDD_PAGE_LOCK, IDC_LabelDisplayTime, "Display Time (milliseconds):", false, 0, 0},
        {IDD_PAGE_LOCK, IDC_EditLockSplashScreenDelay, "4000", false, WS_TABSTOP, 0},
        {IDD_PAGE_LOCK, IDC_RadioGroupSplashShape, "Shape", false, 0, 0},
        {IDD_PAGE_LOCK, IDC_EditGeneratedLockParameters, "", true, ES_READONLY, WS_TABSTOP},
        {IDD_PAGE_TOOLS, IDC_EditToolsCRC, "", true, ES_READONLY, WS_TABSTOP},
        {IDD_PAGE_TOOLS, IDC_EditToolsFileName, "", true, 0, WS_TABSTOP | ES_READONLY},
        {IDD_PAGE_TOOLS, IDC_MemoToolsCode, "", true, ES_READONLY | WS_HSCROLL | WS_VSCROLL, 0},
        {IDD_PAGE_TOOLS, IDC_RadioGroupToolsLanguage + 4, "Visual FoxPro", true, 0, 0},
        {IDD_PAGE_NOTES, IDC_MemoNotes, "", true, memo, WS_HSCROLL | ES_AUTOHSCROLL},
        {IDD_PAGE_MESSAGES, IDC_ButtonMessagesSave, "&Save", true, BS_DEFPUSHBUTTON, 0},
        {IDD_PAGE_QUICKSTART, IDC_Label47, "(10) Tools/Code/Generate: Select your language and generate the code. Cut and paste the generated code into your initialization/FormCreate logic and then compile, build and test.", true, 0, 0},
        {IDD_PAGE_QUICKSTART, IDC_CheckBox1, "Do Not Show Me This Page At Startup", true, WS_TABSTOP, 0},
        {IDD_SETTINGS, IDC_RadioGroupBrowser + 1, "TervBrowser", false, 0, WS_VISIBLE},
        {IDD_SETTINGS, IDC_EditPathApp, "", true, 0, WS_VISIBLE},
    };
    for (const auto& r : rows) {
        HWND c = GetDlgItem(Dialog(r.dialog), r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(WindowText(c), r.text) << r.id;
        // IsWindowEnabled returns a BOOL, so it is compared with FALSE before being matched
        // against the bool.
        EXPECT_EQ(IsWindowEnabled(c) != FALSE, r.enabled) << r.id;
        EXPECT_EQ(Style(c) & r.set, r.set) << r.id;
        EXPECT_EQ(Style(c) & r.clear, 0) << r.id;
    }
    EXPECT_EQ(WindowText(Dialog(IDD_SETTINGS)), "Quorvane Artificer Settings");
    EXPECT_EQ(WindowText(Dialog(IDD_ABOUT)), "About Quorvane");
}

TEST_F(Resources, HintsAreTheExactTexts) {
    const std::pair<UINT, const char*> hints[] = {
        {IDC_RadioGroupImage, "Select the JPEG or BMP image that you want displayed for the Splash Screen. Store the image in the \\Images directory as SPLASH.JPG or SPLASH.BMP"},
        {IDC_EditToolsCRC, "Perform a Cyclic Redundancy Check on the above filename.."},
        {IDC_ButtonCancel, "Close the application"},
        {IDC_EditGeneratedLockParameters, "Place this code in your calling program using WINEXEC"},
        {IDM_FileSaveAll1, "Save All Files|Saves the all active files with a new name"},
        {IDM_EditCut1, "Cut|Cuts the selection and puts it on the Clipboard"},
        {IDM_FileNew1, ""},
    };
    for (const auto& [id, text] : hints) EXPECT_EQ(LoadText(id), text) << id;
    // The command hints of the resource file are those of the command table.
    for (const auto& c : qv::res::kCommands) EXPECT_EQ(LoadText(static_cast<UINT>(c.id)), c.hint) << c.action;
}

}  // namespace
