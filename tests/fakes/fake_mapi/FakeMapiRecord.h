#pragma once
// The record file of the fake MAPI32.DLL, for the tests that load it.
//
// Each MAPISendMail call replaces the file named by QV_FAKE_MAPI_RECORD with one
// "name=value" line (CR LF) per argument and field: session, uiParam, flags, reserved,
// message.<field> and recip<N>.<field>; texts as they are, numbers in decimal, a null
// text or pointer as "(null)", a pointer that is set as "set".  The call returns the
// number in QV_FAKE_MAPI_RESULT (0 when unset).  Header only, portable.
#include <map>
#include <string>

namespace qvtest {

inline constexpr const char* kFakeMapiRecordVariable = "QV_FAKE_MAPI_RECORD";
inline constexpr const char* kFakeMapiResultVariable = "QV_FAKE_MAPI_RESULT";

inline std::map<std::string, std::string> ParseFakeMapiRecord(const std::string& text) {
    std::map<std::string, std::string> fields;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string line = text.substr(at, end - at);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return fields;
}

}  // namespace qvtest
