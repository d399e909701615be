#pragma once
// Waiting for the starts that a recording fake program writes down (the fakes run on
// their own, so a test polls their record file).
#include <windows.h>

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

}  // namespace qvtest
