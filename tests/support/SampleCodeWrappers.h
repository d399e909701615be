#pragma once
// Wrappers that turn a generated C/C++ example into a program: the wrapper supplies a
// WinExec that records the text it receives, and main writes that text to the file
// named by its first argument. Shared by the native compile test and the Windows
// tree's test that runs the mingw build under Wine.
#include <cstddef>
#include <string>
#include <vector>

namespace qvtest {

// Command lines holding the characters that string literals treat specially.
inline const std::vector<std::string> kTrickyCommandLines = {
    "TVQVL.EXE /PAPP.EXE /TMy_App ",
    "TVQVL.EXE /TRock'n_Roll ",
    R"(TVQVL.EXE /T"Best"_App /M'x'' )",
    R"(TVQVL.EXE /IC:\Images\new.bmp /D\\srv\share\ )",
    "TVQVL.EXE /T100%_Sure_%PATH%_%s ",
    "TVQVL.EXE /T'\"\\%?\?/?\?'\\\"'\" ",
};

inline std::string JoinExampleLines(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
    std::string text;
    for (std::size_t i = first; i <= last; ++i) text += lines.at(i) + "\n";
    return text;
}

// The example's function up to its WinExec call (lines 5 to 8); the closing "if"
// is left for the vendor to complete, so the wrapper closes the function itself.
inline std::string CppWrapperProgram(const std::vector<std::string>& example) {
    return "#include <cstdio>\n"
           "#include <string>\n"
           "namespace sample {\n"
           "constexpr int SW_SHOW = 5;\n"
           "std::string received;\n"
           "int WinExec(const char* commandLine, int) { received = commandLine; return 33; }\n"
           "struct CMain { void OnFormLoad(); };\n" +
           JoinExampleLines(example, 4, 7) +
           "  (void)Result;\n"
           "}\n"
           "}  // namespace sample\n"
           "int main(int, char** argv) {\n"
           "  sample::CMain().OnFormLoad();\n"
           "  std::FILE* out = std::fopen(argv[1], \"wb\");\n"
           "  std::fwrite(sample::received.data(), 1, sample::received.size(), out);\n"
           "  return std::fclose(out);\n"
           "}\n";
}

}  // namespace qvtest
