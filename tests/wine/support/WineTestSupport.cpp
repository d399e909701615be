/*
 * Holds the Wine tests' helpers that stand apart from the main window: the one thread whose
 * dialogs the watchdog leaves alone, draining the thread's queue, temporary folders, whole-file
 * reads and writes, clipboard text and folder listings. The expected thread is an atomic because
 * the watchdog thread of the test executable reads it while the test thread sets it. TempDir
 * creates its folder in the constructor and removes it, files and subfolders included, in the
 * destructor.
 */
#include "support/WineTestSupport.h"

#include "controls/ClipboardAccess.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qvtest {

namespace {
// Zero means that no thread expects dialogs.
std::atomic<DWORD> g_expectingThread{0};
}

void ExpectDialogsOfThisThread(bool expect) { g_expectingThread = expect ? GetCurrentThreadId() : 0; }

bool IsExpectedDialog(HWND dialog) {
    DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
    // GetWindowThreadProcessId gives 0 for a handle that is no window; without the zero test such
    // a handle would match while no thread is registered, since both values would be 0.
    return thread != 0 && thread == g_expectingThread.load();
}

void PumpMessages() {
    MSG msg;
    // PeekMessage does not wait, so this returns once the queue is empty; messages posted while
    // dispatching are taken by the same loop.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void ClickAsTheUser(HWND button) {
    // Posted rather than sent, so the click runs from the queue like a real one; the pump handles
    // it before returning.
    PostMessageA(button, BM_CLICK, 0, 0);
    PumpMessages();
}

TempDir::TempDir() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    // Static and shared by all TempDirs of the process, so two folders made in one run get
    // different numbers; the process id keeps parallel test processes apart.
    static std::atomic<int> counter{0};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::ostringstream name;
        // GetTempPathA's result ends with a backslash, so the name reads, say,
        // "…\Temp\qvtest-4242-0".
        name << base << "qvtest-" << GetCurrentProcessId() << "-" << counter++;
        // Fails when the name already exists, say from an earlier process with the same id, and
        // the loop tries the next number.
        if (CreateDirectoryA(name.str().c_str(), nullptr)) {
            path_ = name.str();
            return;
        }
    }
    // Reached only after 1000 names in a row could not be created.
    throw std::runtime_error("cannot create a temporary folder");
}

namespace {
void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((path + "\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = data.cFileName;
            // The entries for the folder itself and its parent would otherwise make the walk
            // recurse without end.
            if (name == "." || name == "..") continue;
            std::string full = path + "\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(full);
            else {
                // A read-only file cannot be deleted, so its attributes are cleared first.
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(find, &data));
        FindClose(find);
    }
    // Removed last, once emptied; every failure along the way is ignored.
    RemoveDirectoryA(path.c_str());
}
}  // namespace

TempDir::~TempDir() { RemoveTree(path_); }

std::string ReadWholeFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, "\r\n" included; a file that cannot be opened gives
    // an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    // Truncation replaces any earlier content completely, so a shorter write leaves none of the
    // old bytes behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ClipboardText() {
    qv::ui::OpenedClipboard clipboard(nullptr);
    if (!clipboard.IsOpen()) return "<clipboard not open>";
    // An open clipboard without text gives an empty string, distinct from the marker for one that
    // cannot be opened.
    return qv::ui::TextOfOpenClipboard().value_or("");
}

void SetClipboardText(const std::string& text) {
    if (!qv::ui::WriteClipboardText(nullptr, text)) throw std::runtime_error("cannot open the clipboard");
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        // Folders, "." and ".." among them, are skipped; a missing folder gives an empty list.
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    // Sorted, because the order in which the names come back is not fixed.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qvtest
