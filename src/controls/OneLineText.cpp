#include "controls/OneLineText.h"

#include <string>
#include <string_view>

#include "core/Text.h"

namespace qv::ui {

LRESULT KeepOneLine(UINT message, WPARAM wParam, LPARAM lParam, const PassOn& passOn) {
    switch (message) {
    case WM_SETTEXT:
    case EM_REPLACESEL:
        if (lParam) {
            const std::string_view text(reinterpret_cast<const char*>(lParam));
            const std::string_view line = FirstLine(text);
            if (line.size() != text.size()) {
                const std::string cut(line);
                return passOn(message, wParam, reinterpret_cast<LPARAM>(cut.c_str()));
            }
        }
        break;
    // Typed line breaks are left to the control: a one-line edit inserts none, and Enter
    // in a combo box's edit closes its open list.
    default:
        break;
    }
    return passOn(message, wParam, lParam);
}

}  // namespace qv::ui
