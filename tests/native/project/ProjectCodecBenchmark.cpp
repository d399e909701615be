// Times saving and opening a whole project with a long message log, against a
// plain copy and line split of the same bytes. Prints figures only.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/Text.h"
#include "workbench/model/project/ApplyAssignments.h"
#include "workbench/model/project/ProjectLines.h"
#include "workbench/model/project/ProjectReader.h"
#include "workbench/model/project/ProjectWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the work the given number of times and returns the shortest run in seconds, so one run
// slowed by other load does not count; 1e9 is a start value that any real run undercuts.
template <typename Work>
double BestSeconds(int runs, Work&& work) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

std::size_t g_sink = 0;  // keeps the work from being optimised away

// Builds a project whose message log has the given number of lines of about 60 bytes each, with
// short values in the other fields, so most of the file text is log.
qv::WholeProject ProjectWithLog(int lines) {
    qv::WholeProject project;
    project.lock.callingProgram = "C:\\Program Files\\Vendor\\app.exe";
    project.lock.generated = "TVQVL.EXE /PC:\\app.exe /Ttitle /S1 /D4000 ";
    project.lockBatchFile = "@ECHO OFF\r\nTVQVL.EXE /Papp\r\n";
    project.toolsCode = "int main() {\r\n  return 0;\r\n}";
    project.notes = "notes";
    std::string& log = project.messages;
    log.reserve(static_cast<std::size_t>(lines) * 64);
    for (int i = 0; i < lines; ++i) {
        log += "01/02/2024 12:34:56 Generating the Lock Parameters, line ";
        log += std::to_string(i);
        log += "\r\n";
    }
    return project;
}

void Measure(int lines) {
    const qv::WholeProject project = ProjectWithLog(lines);
    const std::string file = qv::ProjectFileText(qv::ComposeWholeProjectLines(project));
    // The 100000-line file is timed over 5 runs and the 10000-line file over 20.
    const int runs = lines > 50000 ? 5 : 20;

    // The baseline is copying the file text and splitting it into lines; the save and open ratios
    // are divided by this time.
    const double copySplit = BestSeconds(runs, [&] {
        std::string copy = file;
        g_sink += qv::SplitLines(copy).size();
    });
    const double compose = BestSeconds(runs, [&] {
        g_sink += qv::ProjectFileText(qv::ComposeWholeProjectLines(project)).size();
    });
    const double parse = BestSeconds(runs, [&] {
        qv::WholeProject opened;
        // The open time covers both reading the assignments and applying them to a fresh project.
        qv::ApplyAssignments(opened, qv::ReadWholeProjectAssignments(file, "p.qvp"));
        g_sink += opened.messages.size();
    });
    // Nanoseconds per log line are seconds * 1e9 / lines; for example, 0.01 s over 10000 lines
    // gives 1000 ns.
    const double perLine = 1e9 / lines;
    std::printf("%7d log lines, %8.2f MB: copy+split %7.2f ms (%5.1f ns/line) | "
                "save %7.2f ms (%5.1f ns/line, x%.2f) | open %7.2f ms (%5.1f ns/line, x%.2f)\n",
                lines, file.size() / 1e6, copySplit * 1e3, copySplit * perLine, compose * 1e3, compose * perLine,
                compose / copySplit, parse * 1e3, parse * perLine, parse / copySplit);
}

}  // namespace

int main() {
    Measure(10000);
    Measure(100000);
    std::printf("(best of several runs; xN = time relative to copy+split of the same file text)\n");
    // The exit status depends on g_sink, so the timed work has a result the program uses.
    return g_sink == 0;
}
