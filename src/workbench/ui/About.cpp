/*
 * Shows the about dialog from its resource and fills two labels with the machine's memory figures.
 * ShowModal passes the box itself as the creation parameter. On WM_INITDIALOG, DialogProc takes
 * it, records the dialog handle, attaches the controls to their resource ids and then runs
 * FormCreate. dialog_ is set only while the dialog exists.
 */
#include "workbench/ui/About.h"

#include "resources/ResourceIds.h"
#include "workbench/model/about/MemoryFigures.h"

namespace qv::ui {

namespace {

// The user's thousands separator, as number formats group digits with it.
std::string ThousandsSeparator() {
    char separator[8] = {};
    // GetLocaleInfoA returns 0 on failure; the separator then falls back to a comma.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, sizeof separator) <= 0) return ",";
    return separator;
}

}  // namespace

TAboutBox::TAboutBox(HWND owner) : owner_(owner) {}

void TAboutBox::ShowModal() {
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner_, GWLP_HINSTANCE));
    // When the owner window yields no instance, the program's own module holds the resource.
    if (!instance) instance = GetModuleHandleA(nullptr);
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_ABOUT), owner_, DialogProc, reinterpret_cast<LPARAM>(this));
    // DialogBoxParamA returns only after EndDialog has destroyed the window, so the handle no
    // longer refers to anything.
    dialog_ = nullptr;
}

INT_PTR CALLBACK TAboutBox::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* box = reinterpret_cast<TAboutBox*>(lParam);
        box->dialog_ = dialog;
        SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        box->AttachControls();
        // FormCreate sets label texts, so it must run after AttachControls.
        Guarded([box] { box->FormCreate(); });
        // Returning TRUE lets the dialog manager give the default control the focus.
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // OK is both the default and the cancel button; the close box arrives as IDCANCEL.
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    // FALSE leaves every other message to the default dialog processing.
    return FALSE;
}

void TAboutBox::AttachControls() {
    const std::pair<Control*, int> controls[] = {
        {&Label1, IDC_Label1}, {&Label2, IDC_Label2}, {&Label3, IDC_Label3},   {&Label4, IDC_Label4},
        {&Label5, IDC_Label5}, {&Label6, IDC_Label6}, {&Label7, IDC_Label7},   {&PhysMem, IDC_PhysMem},
        {&FreeRes, IDC_FreeRes}, {&OKButton, IDOK}};
    for (const auto& [control, id] : controls) control->Attach(*this, dialog_, id);
}

void TAboutBox::FormCreate() {
    MEMORYSTATUS status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
    // Total physical memory is formatted with the user's grouping separator; the memory load is
    // the percentage that GlobalMemoryStatus reports.
    PhysMem.SetText(about::PhysicalMemoryText(static_cast<std::uint32_t>(status.dwTotalPhys), ThousandsSeparator()));
    FreeRes.SetText(about::MemoryLoadText(status.dwMemoryLoad));
}

}  // namespace qv::ui
