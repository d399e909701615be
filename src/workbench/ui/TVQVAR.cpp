// The program's entry: the main window and its message loop.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "workbench/ui/FormQuorvaneArtificerDialog.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    std::vector<std::string> arguments;
    for (int i = 1; i < __argc; ++i) arguments.emplace_back(__argv[i]);
    qv::ui::TFormQuorvaneArtificer form(instance, std::move(arguments));
    form.Show(showCommand);
    return form.Run();
}
