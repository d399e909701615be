// Opening and saving a whole project with a long message log through the window's
// Open Project and Save Project handlers, against a plain read and write of the same
// bytes. Prints figures; asserts nothing about time.
#include "ProjectFilesFixture.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/win32/FileAccess.h"

namespace qvtest {
namespace {

double Seconds(const std::function<void()>& run, int repeats = 3) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        run();
        QueryPerformanceCounter(&end);
        best = std::min(best, double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart));
    }
    return best;
}

std::string PlainRead(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD size = GetFileSize(file, nullptr), read = 0;
    std::string bytes(size, '\0');
    ReadFile(file, bytes.data(), size, &read, nullptr);
    CloseHandle(file);
    return bytes;
}

void PlainWrite(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// One row for a file opened through Open Project and through a page's own Open.
void PrintOpenHeader(const char* pageColumn) {
    std::printf("%-15s %8s %10s %14s %12s %14s %12s\n", "file", "lines", "bytes", "Open Project s", "us/line",
                pageColumn, "us/line");
}

void PrintOpenRow(const char* file, int lines, std::size_t bytes, double project, double page) {
    std::printf("%-15s %8d %10zu %14.3f %12.2f %14.3f %12.2f\n", file, lines, bytes, project, project / lines * 1e6,
                page, page / lines * 1e6);
    std::fflush(stdout);
}

class ProjectBenchmark : public ProjectFilesTest {
protected:
    double OpenProjectSeconds(const std::string& file) {
        return Seconds(
            [&] {
                Form().openProjectFileName = file;
                Form().projectFiles->FileOpenAll1Accept();
            },
            1);
    }
};

TEST_F(ProjectBenchmark, OpenAndSaveProjectWithALongMessageLog) {
    StartOnLockPage();
    auto& f = Form();
    std::printf("%8s %10s %10s %10s %8s %10s %10s %8s %12s %12s\n", "lines", "bytes", "open s", "read s", "ratio",
                "save s", "write s", "ratio", "open us/ln", "save us/ln");
    for (int lines : {10000, 100000}) {
        std::string content = "L05C:\\Apps\\Calc.exe\r\nL180\r\nT061\r\n";
        for (int i = 0; i < lines; ++i)
            content += "MM1" + std::to_string(i) + ": Generating the Lock Parameters for C:\\Apps\\Calc.exe\r\n";
        content += "Q03C:\\Quick.exe\r\nQ04www.quick.com\r\n";
        const std::string in = Folder() + "\\in.qvp", out = Folder() + "\\out.qvp", plain = Folder() + "\\plain.qvp";
        WriteWholeFile(in, content);

        const double open = Seconds([&] {
            f.openProjectFileName = in;
            f.projectFiles->FileOpenAll1Accept();
        });
        ASSERT_EQ(f.MemoMessages.LineCount(), lines);
        const double read = Seconds([&] { ASSERT_EQ(PlainRead(in).size(), content.size()); });
        const double save = Seconds([&] {
            WriteWholeFile(out, "");
            f.projectName = out;
            f.projectFiles->FileSaveProjectExecute();
        });
        const std::string saved = ReadWholeFile(out);
        const double write = Seconds([&] { PlainWrite(plain, saved); });
        std::printf("%8d %10zu %10.4f %10.4f %8.1f %10.4f %10.4f %8.1f %12.2f %12.2f\n", lines, content.size(), open,
                    read, open / read, save, write, save / write, open / lines * 1e6, save / lines * 1e6);

        // Where the time of an open goes.
        const double readText = Seconds([&] { qv::ReadFileText(in); });
        const double parse = Seconds([&] { qv::ReadWholeProjectAssignments(content, "p.qvp"); });
        const std::string log = f.MemoMessages.Text();
        const double setText = Seconds([&] { f.MemoMessages.SetText(log); }, 1);
        const double getText = Seconds([&] { f.MemoMessages.Text(); });
        const double lineCount = Seconds([&] { f.MemoMessages.LineCount(); });
        std::printf("         parts: ReadFileText %.4f s, parse %.4f s, the message log SetText (no word wrap) %.4f s, Text %.4f s, "
                    "LineCount %.4f s\n",
                    readText, parse, setText, getText, lineCount);
        EXPECT_EQ(Boxes().Boxes().size(), 0u);
    }
}

// A file that sets one field again and again (the last line of a key wins), against a
// file of memo lines of the same size, through Open Project and the Lock page's Open.
TEST_F(ProjectBenchmark, OpenRepeatedKeyedLinesAgainstMemoLines) {
    StartOnLockPage();
    auto& f = Form();
    PrintOpenHeader("Lock Open s");
    for (int lines : {50000, 400000}) {
        for (const char* key : {"L05", "MM1"}) {
            std::string content;
            content.reserve(static_cast<std::size_t>(lines) * 32);
            for (int i = 0; i < lines; ++i) {
                char line[64];
                std::snprintf(line, sizeof line, "%sC:\\Apps\\Calc%07d.exe\r\n", key, i);
                content += line;
            }
            const std::string file = Folder() + "\\repeated.qvp";
            WriteWholeFile(file, content);
            const double project = OpenProjectSeconds(file);
            const bool memo = key[0] == 'M';
            EXPECT_EQ(memo ? f.MemoMessages.LineCount() : 0, memo ? lines : 0);
            char last[32];
            std::snprintf(last, sizeof last, "C:\\Apps\\Calc%07d.exe", lines - 1);
            EXPECT_EQ(f.EditLockCallingProgram.Text(), memo ? "" : last);
            // The Lock page's own Open: only the L05 lines count there.
            f.ShowPage(qv::ui::Page::Lock);
            f.projectFiles->FileOpen1Dialog.fileName = file;
            const double page = Seconds([&] { f.projectFiles->FileOpen1Accept(); }, 1);
            PrintOpenRow(memo ? "MM1 memo lines" : "L05 repeated", lines, content.size(), project, page);
        }
    }
    EXPECT_EQ(Boxes().Boxes().size(), 0u);
}

// A file whose choice lines alternate between two items, so that every line would change
// the selection (L18 runs the splash fields' enabling, T06 stores the language setting),
// through Open Project and the page's own Open.
TEST_F(ProjectBenchmark, OpenAlternatingChoiceLines) {
    StartOnLockPage();
    auto& f = Form();
    PrintOpenHeader("page Open s");
    for (int lines : {2000, 8000, 50000}) {
        for (const char* key : {"L18", "T06"}) {
            std::string content;
            for (int i = 0; i < lines; ++i) content += std::string(key) + (i % 2 ? "0" : "1") + "\r\n";
            const std::string file = Folder() + "\\alternating.qvp";
            WriteWholeFile(file, content);
            const double project = OpenProjectSeconds(file);
            const bool lock = key[0] == 'L';
            EXPECT_EQ(lock ? f.RadioGroupSplashScreen.ItemIndex() : f.RadioGroupToolsLanguage.ItemIndex(), 0);
            f.ShowPage(lock ? qv::ui::Page::Lock : qv::ui::Page::Tools);
            f.projectFiles->FileOpen1Dialog.fileName = file;
            const double page = Seconds([&] { f.projectFiles->FileOpen1Accept(); }, 1);
            PrintOpenRow(lock ? "L18 alternating" : "T06 alternating", lines, content.size(), project, page);
        }
    }
    EXPECT_EQ(Boxes().Boxes().size(), 0u);
}

}  // namespace
}  // namespace qvtest
