#pragma once
// A file dialog component of the main window: it keeps its file name, filter and
// initial folder between uses, as the handlers that share it expect.
#include <windows.h>

#include <functional>
#include <string>

namespace qv::ui {

struct SharedFileDialog {
    bool save = false;
    std::string initialDir;
    std::string fileName;
    std::string filter;
    int filterIndex = 1;
    std::function<void()> onFolderChange;

    // Shows the dialog through the modal seam; on acceptance the file name is the chosen one.
    bool Execute(HWND owner);
};

}  // namespace qv::ui
