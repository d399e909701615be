// A host program (built with the native compiler by run-mingw-examples.sh): writes, for
// each tricky command line, the C/C++ example wrapped into a program and the command
// line it must pass to WinExec.
#include <fstream>
#include <string>

#include "support/SampleCodeWrappers.h"
#include "workbench/model/samplecode/SampleCode.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    for (std::size_t i = 0; i < qvtest::kTrickyCommandLines.size(); ++i) {
        const std::string& commandLine = qvtest::kTrickyCommandLines[i];
        std::ofstream(folder + "/sample" + std::to_string(i) + ".cpp", std::ios::binary)
            << qvtest::CppWrapperProgram(qv::GenerateSampleCode(0, commandLine, "Rock'n Roll.exe"));
        std::ofstream(folder + "/expected" + std::to_string(i), std::ios::binary) << commandLine;
    }
    return 0;
}
