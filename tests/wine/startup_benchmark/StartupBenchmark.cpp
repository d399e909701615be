// Measures how long the program takes from its process start until its main window is
// shown ("Ready" is set just before), and how long the window's creation takes in-process.
// Prints figures; asserts nothing about time.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/MainWindowFixture.h"

namespace qvtest {
namespace {

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

TEST(StartupBenchmark, ProcessStartToShownWindow) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        std::string command = "\"" QV_PROGRAM "\"";
        LARGE_INTEGER start, now;
        QueryPerformanceCounter(&start);
        ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process));
        HWND window = nullptr;
        for (int i = 0; i < 20000 && !window; ++i) {
            HWND found = FindWindowA("TFormQuorvaneArtificer", nullptr);
            if (found && IsWindowVisible(found)) window = found;
            else Sleep(1);
        }
        QueryPerformanceCounter(&now);
        ASSERT_NE(window, nullptr);
        times.push_back(Seconds(start, now));
        // Close without the save question: nothing was generated.
        PostMessageA(window, WM_CLOSE, 0, 0);
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    std::sort(times.begin(), times.end());
    std::printf("process start to shown window: best %.3f s, median %.3f s over %zu runs\n", times.front(),
                times[times.size() / 2], times.size());
}

TEST_F(MainWindowTest, InProcessCreationAndShow) {
    LARGE_INTEGER a, b, c;
    QueryPerformanceCounter(&a);
    form_ = std::make_unique<qv::ui::TFormQuorvaneArtificer>(GetModuleHandleA(nullptr), std::vector<std::string>{});
    QueryPerformanceCounter(&b);
    form_->Show(SW_SHOWNORMAL);
    PumpMessages();
    QueryPerformanceCounter(&c);
    std::printf("in-process: creation %.3f s, show %.3f s\n", Seconds(a, b), Seconds(b, c));
}

}  // namespace
}  // namespace qvtest
