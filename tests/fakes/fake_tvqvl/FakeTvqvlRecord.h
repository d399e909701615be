#pragma once
// The record file of the fake TVQVL.EXE, for the tests that start it.
//
// Each start of the fake appends one record to the file named by the environment
// variable QV_FAKE_RECORD (nothing is written when it is unset):
//
//   cmdline:<GetCommandLineA(), byte for byte>CR LF
//   cwd:<GetCurrentDirectoryA()>CR LF
//
// The record is written with one WriteFile call, so a record that is in the file is
// whole.  Header only, portable: it only parses text.
#include <string>
#include <vector>

namespace qvtest {

inline constexpr const char* kFakeRecordVariable = "QV_FAKE_RECORD";

struct FakeTvqvlStart {
    std::string commandLine;
    std::string currentDirectory;
};

// The whole records of a record file's text, in the order of the starts.
inline std::vector<FakeTvqvlStart> ParseFakeTvqvlRecords(const std::string& text) {
    std::vector<FakeTvqvlStart> starts;
    const std::string cmdline = "cmdline:", cwd = "cwd:";
    std::size_t at = 0;
    for (;;) {
        std::size_t end1 = text.find("\r\n", at);
        if (end1 == std::string::npos || text.compare(at, cmdline.size(), cmdline) != 0) break;
        std::size_t at2 = end1 + 2;
        std::size_t end2 = text.find("\r\n", at2);
        if (end2 == std::string::npos || text.compare(at2, cwd.size(), cwd) != 0) break;
        starts.push_back({text.substr(at + cmdline.size(), end1 - at - cmdline.size()),
                          text.substr(at2 + cwd.size(), end2 - at2 - cwd.size())});
        at = end2 + 2;
    }
    return starts;
}

}  // namespace qvtest
