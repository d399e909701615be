#pragma once
// Waiting for the starts that a recording fake program writes down (the fakes run on
// their own, so a test polls their record file).
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "FakeTvqvlRecord.h"
#include "support/WineTestSupport.h"

namespace qvtest {

// The environment the recording fakes read (tests/fakes): where the help browser and
// the web browser write their records, and how long a fake first holds the foreground.
inline constexpr const char* kHelpBrowserVariable = "QV_FAKE_HELP_BROWSER_RECORD";
inline constexpr const char* kWebBrowserVariable = "QV_FAKE_WEB_BROWSER_RECORD";
inline constexpr const char* kForegroundVariable = "QV_FAKE_FOREGROUND_MS";

// The starts recorded in the file, once there are `count` of them (or after ten seconds).
inline std::vector<FakeTvqvlStart> WaitForStarts(const std::string& recordFile, std::size_t count) {
    std::vector<FakeTvqvlStart> starts;
    for (int waited = 0; waited < 10000; waited += 20) {
        starts = ParseFakeTvqvlRecords(ReadWholeFile(recordFile));
        if (starts.size() >= count) break;
        Sleep(20);
    }
    return starts;
}

// The processes running below the roots: started by one of them, or by a process started
// by one of them, and so on (a root that has ended still leads to those it started).
inline std::set<DWORD> ProgramsBelow(const std::set<DWORD>& roots) {
    std::multimap<DWORD, DWORD> children;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return {};
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (entry.th32ProcessID != entry.th32ParentProcessID)
            children.emplace(entry.th32ParentProcessID, entry.th32ProcessID);
    CloseHandle(snapshot);
    std::set<DWORD> below;
    std::vector<DWORD> pending(roots.begin(), roots.end());
    while (!pending.empty()) {
        const DWORD parent = pending.back();
        pending.pop_back();
        for (auto [child, end] = children.equal_range(parent); child != end; ++child)
            if (!roots.contains(child->second) && below.insert(child->second).second) pending.push_back(child->second);
    }
    return below;
}

// The programs running below this process now: take them before an action, to tell
// apart the programs that the action starts.
inline std::set<DWORD> ProgramsStartedHere() { return ProgramsBelow({GetCurrentProcessId()}); }

// Waits until every program below this process that is not among `earlier` has ended (at
// most ten seconds; a program still running then fails the test). Programs are started
// before the call that starts them returns, so once they have ended, every start that an
// action made, however late it ran, has written its record: no grace period is needed
// to see that a program was not started.
inline void WaitForStartedProgramsToEnd(const std::set<DWORD>& earlier) {
    const DWORD deadline = GetTickCount() + 10000;
    for (;;) {
        std::vector<HANDLE> running;
        for (DWORD id : ProgramsStartedHere()) {
            if (earlier.contains(id)) continue;
            if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id)) running.push_back(process);
        }
        if (running.empty()) return;
        const DWORD now = GetTickCount();
        const DWORD left = now < deadline ? deadline - now : 0;
        DWORD result = WAIT_TIMEOUT;
        for (HANDLE process : running) {
            result = WaitForSingleObject(process, left);
            if (result != WAIT_OBJECT_0) break;
        }
        for (HANDLE process : running) CloseHandle(process);
        if (result != WAIT_OBJECT_0) {
            ADD_FAILURE() << "a started program was still running after ten seconds";
            return;
        }
    }
}

// Waits until no process of the job runs any more (at most ten seconds). A process
// started in a job stays in it, and so do the processes that it starts, also when a
// process between them has ended already (cmd's START goes through start.exe).
inline void WaitForJobToEnd(HANDLE job) {
    for (int waited = 0;; waited += 20) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
        if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr)) {
            ADD_FAILURE() << "cannot query the job: " << GetLastError();
            return;
        }
        if (info.ActiveProcesses == 0) return;
        if (waited >= 10000) {
            ADD_FAILURE() << info.ActiveProcesses << " started programs still running after ten seconds";
            return;
        }
        Sleep(20);
    }
}

}  // namespace qvtest
