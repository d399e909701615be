// Times generation runs one after the other into one growing message log and prints the
// time per run over the first and the last thousand. A measurement, not a test: it
// passes whatever the figures are.
#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
#include "workbench/ui/LockPageHandlers.h"

namespace qvtest {
namespace {

constexpr int kRuns = 10000;
constexpr int kWindow = 1000;

TEST_F(MainWindowTest, GenerationTimeAsTheMessageLogGrows) {
    // The setting is written before Start so that the window reads it at start-up; with "0" the
    // window opens on the Lock page rather than the Quick Start page.
    WriteSetting("Options", "Quick Start", "0");
    Start();
    auto& f = Form();
    // Only these fields are filled, so each run passes the page check and writes its lines and
    // batch file; every run adds more lines to the same log, because MemoMessages is never
    // cleared.
    f.EditLockCallingProgram.SetText("KillerApp.exe");
    f.EditLockTitle.SetText("Killer Demo");
    f.EditLockProductName.SetText("Killer App");
    f.EditLockURL.SetText("shop.example.com/buy");
    f.CheckBoxLockSecure.SetChecked(true);
    f.EditLockURLHelp.SetText("www.example.com/help");
    f.EditLockEmail.SetText("sales@example.com");
    f.EditLockContactName.SetText("Jo Bloggs");

    using Clock = std::chrono::steady_clock;
    std::vector<double> milliseconds;
    milliseconds.reserve(kRuns);
    // Each click is timed on its own, so pumping and printing never enter a measured figure.
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        // ButtonOK is the "&All" button, so each run is the full generation that ends in the
        // success message checked at the end.
        f.ButtonOK.Click();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // Posted messages are drained every hundredth run so they do not pile up; the pump comes
        // after the run's time is taken, so it never falls inside a timing.
        if (run % 100 == 0) PumpMessages();
        // After each full window the last thousand times are averaged; for run 999 the sum covers
        // indices 0 to 999 and the label reads "runs 1-1000", since run + 2 - kWindow is 1.
        if ((run + 1) % kWindow == 0) {
            double sum = 0;
            for (int i = run + 1 - kWindow; i <= run; ++i) sum += milliseconds[static_cast<std::size_t>(i)];
            std::printf("  runs %5d-%5d: %.3f ms per generation (%d log lines)\n", run + 2 - kWindow, run + 1,
                        sum / kWindow, f.MemoMessages.LineCount());
            std::fflush(stdout);
        }
    }
    PumpMessages();

    // mean(from) averages milliseconds[from] through milliseconds[from + kWindow - 1], so mean(0)
    // is the first thousand and mean(9000) the last; kRuns must be at least kWindow for the last
    // window to stay in range.
    auto mean = [&](int from) {
        double sum = 0;
        for (int i = from; i < from + kWindow; ++i) sum += milliseconds[static_cast<std::size_t>(i)];
        return sum / kWindow;
    };
    const int logLines = f.MemoMessages.LineCount();
    const std::size_t logBytes = f.MemoMessages.Text().size();
    std::printf("generations: %d, message log: %d lines, %zu characters\n", kRuns, logLines, logBytes);
    std::printf("first %d: %.3f ms per generation\n", kWindow, mean(0));
    std::printf("last  %d: %.3f ms per generation\n", kWindow, mean(kRuns - kWindow));
    // The only check, which every timing passes: the final run must still end in success.
    EXPECT_EQ(f.LabelMessage.Text(), "Lock parameters generated. Check Messages Page.");
}

// A subclass procedure that hands every message on unchanged, so the figure measured with it is
// the cost of one subclass layer alone.
LRESULT CALLBACK PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    return DefSubclassProc(window, message, wParam, lParam);
}

// Where the time of one log line goes: the edit control messages that Memo::AppendLine
// sends, each timed on a log of the given number of lines.
TEST_F(MainWindowTest, AppendLineCostByLogSize) {
    WriteSetting("Options", "Quick Start", "0");
    Start();
    HWND memo = Form().MemoMessages.Handle();
    const std::string line = "LOCK: The Lock Parameters are: TVQVL.EXE /PKillerApp.exe /Ushop.example.com ";
    using Clock = std::chrono::steady_clock;
    // The lambda returns microseconds per call, averaged over repeat calls; for example 1000 calls
    // taking 2000 microseconds give 2.0.
    auto time = [&](auto&& action, int repeat) {
        const auto start = Clock::now();
        for (int i = 0; i < repeat; ++i) action();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeat;
    };
    // The cost of one message itself: the window's empty notes memo against a bare edit
    // control of the same kind, without the window's subclassing and tooltips.
    HWND empty = Form().MemoNotes.Handle();
    Form().MemoNotes.SetText("");
    // Without WS_VISIBLE the bare edit is never shown, but it still answers messages sent to it.
    HWND bare = CreateWindowExA(0, "Edit", "", WS_CHILD | ES_MULTILINE, 0, 0, 100, 100, Form().Handle(), nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    auto perMessage = [&](HWND edit) { return time([&] { SendMessageA(edit, EM_GETLINECOUNT, 0, 0); }, 1000); };
    std::printf("EM_GETLINECOUNT on an empty memo, microseconds per call:\n");
    std::printf("  the window's memo %.1f\n", perMessage(empty));
    std::printf("  bare edit %.1f\n", perMessage(bare));
    SetWindowSubclass(bare, PassOn, 1, 0);
    std::printf("  bare edit + one SetWindowSubclass %.1f\n", perMessage(bare));
    HWND tips = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0, Form().Handle(), nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the tool's window handle, and TTF_SUBCLASS makes the tooltip control
    // subclass that window to watch its mouse messages, which adds a second layer to the bare
    // edit.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Form().Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(bare);
    char tipText[] = "tip";
    tool.lpszText = tipText;
    SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    std::printf("  bare edit + that + a tooltip tool (TTF_SUBCLASS) %.1f\n", perMessage(bare));
    // Both extra windows are gone before the log sizes are measured, so they cannot affect those
    // figures.
    DestroyWindow(bare);
    DestroyWindow(tips);
    for (int lines : {1000, 10000, 40000, 90000}) {
        std::string text;
        // Every line ends in a line break, so the control counts one more, empty, line after the
        // last one; count - 1 is that empty line, and lastStart is the end of the text.
        for (int i = 0; i < lines; ++i) text += line + "\r\n";
        Form().MemoMessages.SetText(text);
        const int count = static_cast<int>(SendMessageA(memo, EM_GETLINECOUNT, 0, 0));
        const int lastStart = static_cast<int>(SendMessageA(memo, EM_LINEINDEX, count - 1, 0));
        std::printf("log of %d lines (%zu characters), microseconds per call:\n", lines, text.size());
        std::printf("  EM_GETLINECOUNT %.1f\n", time([&] { SendMessageA(memo, EM_GETLINECOUNT, 0, 0); }, 50));
        std::printf("  EM_LINEINDEX    %.1f\n", time([&] { SendMessageA(memo, EM_LINEINDEX, count - 1, 0); }, 50));
        std::printf("  EM_LINELENGTH   %.1f\n", time([&] { SendMessageA(memo, EM_LINELENGTH, lastStart, 0); }, 50));
        std::printf("  EM_SETSEL       %.1f\n", time([&] { SendMessageA(memo, EM_SETSEL, lastStart, lastStart); }, 50));
        std::printf("  GetWindowTextLength %.1f\n", time([&] { GetWindowTextLengthA(memo); }, 50));
        // Each call inserts "x" at the selection, which the EM_SETSEL timing left at the end, so
        // the text grows by 50 characters before AppendLine is timed.
        std::printf("  EM_REPLACESEL (one character) %.1f\n", time([&] {
                        SendMessageA(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("x"));
                    }, 50));
        // Each call adds a whole line, so the 50 AppendLine calls run on a log slightly longer
        // than the size printed above.
        std::printf("  AppendLine      %.1f\n", time([&] { Form().MemoMessages.AppendLine(line); }, 50));
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace qvtest
