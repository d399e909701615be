// A stand-in for a program outside the system (the runtime screen program, a calling
// program, a browser): appends one record of its start to the file named by the
// environment variable QV_RECORD_VARIABLE (set at build time) and exits with 0. The
// record has the format of FakeTvqvlRecord.h: "cmdline:" + GetCommandLineA() CR LF,
// "cwd:" + folder CR LF. A GUI program, so that starting it opens no console.
// With QV_FAKE_FOREGROUND_MS set, it first shows a window of its own in the foreground
// for that many milliseconds, as a browser does.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

void ShowInForeground(int milliseconds) {
    HWND window = CreateWindowExA(0, "Static", "fake program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window);
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (GetTickCount() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(10);
    }
    DestroyWindow(window);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char foreground[16] = {};
    if (GetEnvironmentVariableA("QV_FAKE_FOREGROUND_MS", foreground, sizeof foreground))
        ShowInForeground(atoi(foreground));

    char recordPath[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(QV_RECORD_VARIABLE, recordPath, sizeof recordPath);
    if (length == 0 || length >= sizeof recordPath) return 0;

    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof folder, folder);
    std::string record = std::string("cmdline:") + GetCommandLineA() + "\r\ncwd:" + folder + "\r\n";

    // Write each record in one call, retrying while another start holds the file.
    for (int attempt = 0; attempt < 100; ++attempt) {
        HANDLE file = CreateFileA(recordPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
            CloseHandle(file);
            return 0;
        }
        Sleep(20);
    }
    return 1;
}
