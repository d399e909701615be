#include "controls/GroupBoxCaption.h"

#include <commctrl.h>

#include <string>

#include "controls/Control.h"
#include "controls/TextInk.h"

namespace qv::ui {

namespace {

constexpr UINT_PTR kSubclassId = 0x5156;  // the group caption painter
// Where the system puts the caption: inside the frame's left corner, at the top.
constexpr int kCaptionLeft = 7;
constexpr int kCaptionTop = 0;

// The caption's extent and its ink overhang in the font selected into `dc`.
SIZE CaptionSize(HDC dc, const std::string& text) {
    RECT rect{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_CALCRECT);
    return SIZE{rect.right + InkOverhang(dc, text), rect.bottom};
}

void Paint(HWND box, HDC dc) {
    RECT client;
    GetClientRect(box, &client);
    HWND parent = GetParent(box);
    HGDIOBJ previousFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
    // The parent colours it as a static control, as it does the system's group box.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box)));
    if (!brush)
        brush = reinterpret_cast<HBRUSH>(
            DefWindowProcA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    RECT frame = client;
    frame.top += metrics.tmHeight / 2 - 1;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::string text = WindowText(box);
    if (!text.empty()) {
        const SIZE caption = CaptionSize(dc, text);
        // A pixel of the background on either side of the caption and below it.
        RECT clear{kCaptionLeft - 1, kCaptionTop, kCaptionLeft + caption.cx + 1, kCaptionTop + caption.cy + 1};
        FillRect(dc, &clear, brush);
        const UINT state = IsWindowEnabled(box) ? DSS_NORMAL : DSS_DISABLED;
        DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text.c_str()), static_cast<WPARAM>(text.size()),
                   kCaptionLeft, kCaptionTop, caption.cx, caption.cy, DST_PREFIXTEXT | state);
    }
    SelectObject(dc, previousFont);
}

LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(box, &paint);
        Paint(box, dc);
        EndPaint(box, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(box, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_ENABLE:
    case WM_UPDATEUISTATE: {
        // The system may draw its own caption at once; the whole caption is drawn again.
        const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
        InvalidateRect(box, nullptr, TRUE);
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, GroupBoxProc, kSubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace

std::vector<HWND> DrawGroupCaptionsWhole(HWND parent) {
    std::vector<HWND> boxes;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsGroupBox(child)) {
            SetWindowSubclass(child, GroupBoxProc, kSubclassId, 0);
            boxes.push_back(child);
        }
    return boxes;
}

}  // namespace qv::ui
