#pragma once
// The example of calling the runtime screen program, in the language the vendor
// picks on the Tools page.
#include <array>
#include <string>
#include <vector>

namespace qv {

// The items of the language radio group, in index order.
inline constexpr std::array<const char*, 5> kSampleCodeLanguages = {
    "C/C++", "Delphi", "Visual Basic", "Visual FoxPro", "VB.NET"};

// Message line text when there is no command line to put into the example.
inline constexpr const char* kLockParametersNotGenerated =
    "ERROR: You have not generated the Lock parameters yet. Press the ALL button.";

// The example's lines for the language of the given index (none outside 0..4).
// The command line goes into a string literal of that language, escaped so that
// the compiled program passes exactly this text; the calling program appears
// only in the comment header, as it is.
std::vector<std::string> GenerateSampleCode(int languageIndex, const std::string& commandLine,
                                            const std::string& callingProgram);

}  // namespace qv
