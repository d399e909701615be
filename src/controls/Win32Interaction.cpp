// The real modal boxes and common dialogs.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <string>
#include <vector>

#include "controls/Control.h"
#include "controls/Interaction.h"

namespace qv::ui {

namespace {

// Turns a filter written as pairs joined by bars into the list the file dialog reads: each bar
// becomes a NUL and two NULs end it, so "A|*.a" becomes "A\0*.a\0\0".
std::vector<char> FilterBuffer(const std::string& filter) {
    std::vector<char> buffer(filter.begin(), filter.end());
    for (char& c : buffer)
        if (c == '|') c = '\0';
    buffer.push_back('\0');
    buffer.push_back('\0');
    return buffer;
}

// The request's address arrives in lCustData at WM_INITDIALOG and is kept in the dialog's user
// data, where each CDN_FOLDERCHANGE finds it; returning 0 leaves every message to the dialog's
// default handling.
UINT_PTR CALLBACK FileDialogHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<const OPENFILENAMEA*>(lParam)->lCustData);
    } else if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<OFNOTIFYA*>(lParam);
        if (header->hdr.code == CDN_FOLDERCHANGE) {
            auto* request = reinterpret_cast<const FileDialogRequest*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
            if (request && request->onFolderChange) request->onFolderChange();
        }
    }
    return 0;
}

constexpr WORD kApplyButton = psh3;  // the font dialog's Apply button

// Returning 0 stops the enumeration at the first family whose name matches the face, ignoring
// case, and the enumeration returns that 0; every other family returns 1 to go on.
int CALLBACK StopAtFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM face) {
    return lstrcmpiA(font->lfFaceName, reinterpret_cast<const char*>(face)) == 0 ? 0 : 1;
}

// Whether the screen has a font family of this face: the faces the font dialog lists.
bool ScreenHasFamily(HDC screen, const char* face) {
    LOGFONTA every{};
    every.lfCharSet = DEFAULT_CHARSET;
    // A DEFAULT_CHARSET with an empty face name enumerates the families of every character set.
    return EnumFontFamiliesExA(screen, &every, StopAtFamily, reinterpret_cast<LPARAM>(face), 0) == 0;
}

// The face the system draws a font with: for a face it lacks, the face it uses instead.
std::string DrawnFace(HDC screen, const LOGFONTA& font) {
    HFONT created = CreateFontIndirectA(&font);
    HGDIOBJ previous = SelectObject(screen, created);
    char face[LF_FACESIZE] = {};
    // Once the font is selected, GetTextFaceA reports the face the font mapper actually chose,
    // which for a missing face is its substitute.
    GetTextFaceA(screen, LF_FACESIZE, face);
    SelectObject(screen, previous);
    DeleteObject(created);
    return face;
}

// The font dialog selects the face it is given only when it lists that face; otherwise
// it falls back to the first face of its list. A face that the system lacks (and draws
// with another) is therefore given as the face it is drawn with, which the list holds.
void GiveTheDrawnFace(HDC screen, LOGFONTA& font) {
    if (ScreenHasFamily(screen, font.lfFaceName)) return;
    const std::string drawn = DrawnFace(screen, font);
    // An empty answer leaves the requested face in place.
    if (!drawn.empty()) lstrcpynA(font.lfFaceName, drawn.c_str(), LF_FACESIZE);
}

// Vertical faces ("@" and a face name) lay text sideways: a window never wants one. Where
// the dialog lists them despite CF_NOVERTFONTS, they are taken out of its face box.
void LeaveOutVerticalFaces(HWND dialog) {
    HWND faces = GetDlgItem(dialog, cmb1);
    const LRESULT selected = SendMessageA(faces, CB_GETCURSEL, 0, 0);
    bool selectedGone = false;
    // Deleting from the last index down keeps the indexes of the items not yet visited unchanged.
    for (int i = static_cast<int>(SendMessageA(faces, CB_GETCOUNT, 0, 0)) - 1; i >= 0; --i) {
        if (ComboItemText(faces, i).starts_with('@')) {
            selectedGone |= i == selected;
            SendMessageA(faces, CB_DELETESTRING, static_cast<WPARAM>(i), 0);
        }
    }
    // When the selected face was removed, the first remaining face is selected and the dialog is
    // sent the change notice a user's pick would send, so the rest of the dialog follows the new
    // face.
    if (selectedGone && SendMessageA(faces, CB_GETCOUNT, 0, 0) > 0) {
        SendMessageA(faces, CB_SETCURSEL, 0, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(faces));
    }
}

UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<const CHOOSEFONTA*>(lParam)->lCustData);
        LeaveOutVerticalFaces(dialog);
    } else if (message == WM_COMMAND && LOWORD(wParam) == kApplyButton) {
        auto* request = reinterpret_cast<FontDialogRequest*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
        LOGFONTA font{};
        SendMessageA(dialog, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&font));
        HDC screen = GetDC(nullptr);
        int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        FontChoice choice;
        choice.name = font.lfFaceName;
        // Pixels back to points: a height of -13 at 96 pixels per inch gives MulDiv(13, 72, 96) =
        // 10 points.
        choice.size = MulDiv(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight, 72, dpi);
        choice.bold = font.lfWeight >= FW_BOLD;
        choice.italic = font.lfItalic != 0;
        choice.underline = font.lfUnderline != 0;
        choice.strikeout = font.lfStrikeOut != 0;
        request->font = choice;
        if (request->onApply) request->onApply(choice);
        return 1;
    }
    return 0;
}

class RealInteraction : public Interaction {
public:
    // MB_TASKMODAL is added to every kind. IDYES and IDNO map to Yes and No; any other result
    // becomes Ok.
    BoxAnswer ShowBox(HWND owner, const BoxRequest& request) override {
        UINT flags = MB_OK;
        switch (request.kind) {
        case BoxKind::Information: flags = MB_OK | MB_ICONINFORMATION; break;
        case BoxKind::Error: flags = MB_OK | MB_ICONERROR; break;
        case BoxKind::Question: flags = MB_YESNO | MB_ICONQUESTION; break;
        case BoxKind::Plain: flags = MB_OK; break;
        }
        int result = MessageBoxA(owner, request.text.c_str(), request.caption.c_str(), flags | MB_TASKMODAL);
        if (result == IDYES) return BoxAnswer::Yes;
        if (result == IDNO) return BoxAnswer::No;
        return BoxAnswer::Ok;
    }

    bool RunFileDialog(HWND owner, const FileDialogRequest& request, std::string& chosen) override {
        // The buffer holds 32768 characters; copying at most 32767 of the given name keeps a
        // terminating NUL, and a longer name is cut.
        std::vector<char> file(32768, '\0');
        request.fileName.copy(file.data(), file.size() - 1);
        std::vector<char> filter = FilterBuffer(request.filter);
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = owner;
        // An empty filter gives the dialog no list at all rather than a buffer of two NULs.
        ofn.lpstrFilter = request.filter.empty() ? nullptr : filter.data();
        ofn.nFilterIndex = static_cast<DWORD>(request.filterIndex);
        ofn.lpstrFile = file.data();
        ofn.nMaxFile = static_cast<DWORD>(file.size());
        ofn.lpstrInitialDir = request.initialDir.empty() ? nullptr : request.initialDir.c_str();
        ofn.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
        ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
        // The hook is installed only when the caller wants folder changes; the request outlives
        // the modal call, so the address handed over stays valid for the hook.
        if (request.onFolderChange) {
            ofn.Flags |= OFN_ENABLEHOOK;
            ofn.lpfnHook = FileDialogHook;
            ofn.lCustData = reinterpret_cast<LPARAM>(&request);
        }
        BOOL ok = request.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
        if (!ok) return false;
        chosen = file.data();
        return true;
    }

    bool RunFontDialog(HWND owner, FontDialogRequest& request) override {
        // Points to pixels at the screen's vertical resolution: 10 points at 96 per inch give
        // -MulDiv(10, 96, 72) = -13, the minus sign asking for the character height rather than
        // the cell height.
        HDC screen = GetDC(nullptr);
        int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        LOGFONTA font{};
        lstrcpynA(font.lfFaceName, request.font.name.c_str(), LF_FACESIZE);
        font.lfHeight = -MulDiv(request.font.size, dpi, 72);
        font.lfWeight = request.font.bold ? FW_BOLD : FW_NORMAL;
        font.lfItalic = request.font.italic;
        font.lfUnderline = request.font.underline;
        font.lfStrikeOut = request.font.strikeout;
        font.lfCharSet = DEFAULT_CHARSET;
        GiveTheDrawnFace(screen, font);
        ReleaseDC(nullptr, screen);
        CHOOSEFONTA cf{};
        cf.lStructSize = sizeof cf;
        cf.hwndOwner = owner;
        cf.lpLogFont = &font;
        // CF_INITTOLOGFONTSTRUCT starts the dialog on `font`, CF_LIMITSIZE holds sizes between
        // minSize and maxSize, and CF_APPLY shows the Apply button the hook answers.
        cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE | CF_APPLY | CF_ENABLEHOOK | CF_NOVERTFONTS;
        cf.nSizeMin = request.minSize;
        cf.nSizeMax = request.maxSize;
        cf.lpfnHook = FontDialogHook;
        cf.lCustData = reinterpret_cast<LPARAM>(&request);
        if (!ChooseFontA(&cf)) return false;
        request.font.name = font.lfFaceName;
        // iPointSize counts tenths of a point, so 105 becomes 10 and the fraction is dropped.
        request.font.size = cf.iPointSize / 10;
        request.font.bold = font.lfWeight >= FW_BOLD;
        request.font.italic = font.lfItalic != 0;
        request.font.underline = font.lfUnderline != 0;
        request.font.strikeout = font.lfStrikeOut != 0;
        return true;
    }

    // PD_RETURNDC makes the dialog create a device context for the chosen printer, which goes to
    // the caller; the device mode and names it allocated are freed here. A cancelled dialog
    // returns null.
    HDC RunPrintDialog(HWND owner) override {
        PRINTDLGA pd{};
        pd.lStructSize = sizeof pd;
        pd.hwndOwner = owner;
        pd.Flags = PD_RETURNDC;
        if (!PrintDlgA(&pd)) return nullptr;
        if (pd.hDevMode) GlobalFree(pd.hDevMode);
        if (pd.hDevNames) GlobalFree(pd.hDevNames);
        return pd.hDC;
    }

    // The device mode and names the dialog allocated are freed once it closes, whether it was
    // confirmed or cancelled.
    void RunPrintSetupDialog(HWND owner) override {
        PRINTDLGA pd{};
        pd.lStructSize = sizeof pd;
        pd.hwndOwner = owner;
        pd.Flags = PD_PRINTSETUP;
        PrintDlgA(&pd);
        if (pd.hDevMode) GlobalFree(pd.hDevMode);
        if (pd.hDevNames) GlobalFree(pd.hDevNames);
    }
};

}  // namespace

// One RealInteraction is made on the first call and serves every later call.
Interaction& Win32Interaction() {
    static RealInteraction instance;
    return instance;
}

}  // namespace qv::ui
