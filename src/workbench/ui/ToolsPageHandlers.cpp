/*
 * Handles the Tools page of the main form. The constructor binds the Tools controls' OnClick to
 * lambdas that capture this, so this object must outlive every control that can still fire them.
 * Each handler reads its input from the form's edits and writes its result back to a memo, an edit
 * or the message line. Test Lock and Simulate start programs with WinExec after making the form's
 * initial folder the process's current directory, and that directory stays changed afterwards. The
 * CRC button checks the file name first, then calls CRCFileCheck, which loads the checksum library
 * for that one call only.
 */
#include "workbench/ui/ToolsPageHandlers.h"

#include <windows.h>

#include "controls/Interaction.h"
#include "core/Text.h"
#include "settings/SettingsTable.h"
#include "tvqvcrc/CountedString.h"
#include "workbench/model/samplecode/SampleCode.h"
#include "workbench/ui/FormQuorvaneArtificerDialog.h"
#include "workbench/ui/SettingsAccess.h"

namespace qv::ui {

namespace {

constexpr const char* kChecksumLibrary = "TVQVCRC.DLL";
constexpr const char* kChecksumProcedure = "CRC32FileCheck";
// The preset text of the result buffer: it comes back unchanged when the library is loaded but
// lacks the procedure.
constexpr const char* kNoChecksum = "00000000";
constexpr const char* kFileNameTooLong =
    "File name too long: the CRC check takes at most 255 characters, folder included.";
static_assert(kCountedStringMaxLength == 255, "the message names the limit");

// CRC32FileCheck(result, fileName): two 256-byte counted strings; the procedure
// removes its arguments.
using ChecksumProcedure = void(__stdcall*)(unsigned char* result, const unsigned char* fileName);

// A library loaded by name for the length of one computation.
class LoadedLibrary {
public:
    // A failed LoadLibraryA leaves module_ null, which operator bool reports. The destructor frees
    // only a module that was loaded, and the deleted copies keep it to one FreeLibrary per load.
    explicit LoadedLibrary(const char* name) : module_(LoadLibraryA(name)) {}
    ~LoadedLibrary() {
        if (module_) FreeLibrary(module_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    explicit operator bool() const { return module_ != nullptr; }
    // Yields null for a name the module does not export, so callers test it before calling.
    FARPROC Procedure(const char* name) const { return GetProcAddress(module_, name); }

private:
    HMODULE module_;
};

// False both for a directory and for any name whose attributes cannot be read, such as a missing
// or inaccessible file.
bool FileExists(const std::string& name) {
    const DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// GetCurrentDirectoryA returns the needed size, terminator included, when the buffer is too small.
// A length at or above the buffer size therefore means the path did not fit: a 300-character
// folder gives 301 against a buffer of 261, and the result is empty, as it is when the call fails
// with 0.
std::string ProcessCurrentDirectory() {
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    return length && length < sizeof buffer ? std::string(buffer, length) : std::string();
}

// Started as the user would start it from a command prompt, not waited for.
bool StartProgram(const std::string& commandLine) { return WinExec(commandLine.c_str(), SW_SHOWNORMAL) >= 32; }

}  // namespace

// Each lambda holds only this. Building a second ToolsPageHandlers on the same form rebinds the
// controls to the newer object.
ToolsPageHandlers::ToolsPageHandlers(TFormQuorvaneArtificer& form) : form_(form) {
    form_.RadioGroupToolsLanguage.OnClick = [this] { RadioGroupToolsLanguageClick(); };
    form_.ButtonToolsCode.OnClick = [this] { ButtonToolsCodeClick(); };
    form_.ButtonToolsTestLock.OnClick = [this] { ButtonToolsTestLockClick(); };
    form_.ButtonToolsSimulate.OnClick = [this] { ButtonToolsSimulateClick(); };
    form_.ButtonToolsOpenFile.OnClick = [this] { ButtonToolsOpenFileClick(); };
    form_.ButtonToolsCRCFileCheck.OnClick = [this] { ButtonToolsCRCFileCheckClick(); };
}

// Stores the same setting, from the same ItemIndex, as the form's own
// RadioGroupToolsLanguageClick.
void ToolsPageHandlers::RadioGroupToolsLanguageClick() {
    SaveInteger(settings::kLanguage, form_.RadioGroupToolsLanguage.ItemIndex());
}

// Without generated lock parameters only the message line changes and the memo keeps its old text.
// Otherwise the memo is cleared, so an empty result from the generator leaves it empty.
void ToolsPageHandlers::ButtonToolsCodeClick() {
    const std::string commandLine = form_.EditGeneratedLockParameters.Text();
    if (commandLine.empty()) {
        form_.SetMessageLine(kLockParametersNotGenerated);
        return;
    }
    Memo& memo = form_.MemoToolsCode;
    memo.Clear();
    FontSpec font = CourierFont(memo.CurrentFont());
    font.size = 8;
    font.pixelHeight = 0;
    memo.SetOwnFont(font);
    // Word wrap is turned off so long sample lines keep their layout in the fixed-width font.
    memo.SetWordWrap(false);
    const std::vector<std::string> lines = GenerateSampleCode(form_.RadioGroupToolsLanguage.ItemIndex(), commandLine,
                                                              form_.EditLockCallingProgram.Text());
    // One text for the whole example: each line followed by a break, as appended lines are.
    if (!lines.empty()) memo.SetText(JoinLines(lines) + "\r\n");
}

void ToolsPageHandlers::ButtonToolsTestLockClick() {
    // Runs before the empty check, so even a refused click changes the current directory.
    // TVQVL.EXE named bare in the command line is then looked for there, and it starts with that
    // folder current.
    SetCurrentDirectoryA(form_.initialFolder.c_str());
    const std::string commandLine = form_.EditGeneratedLockParameters.Text();
    if (commandLine.empty()) {
        form_.SetMessageLine(kLockParametersNotGenerated);
        return;
    }
    if (!StartProgram(commandLine))
        ShowInformation("ERROR: Could not execute program. Check to ensure that TVQVL.EXE is in the same directory.");
}

void ToolsPageHandlers::ButtonToolsSimulateClick() {
    SetCurrentDirectoryA(form_.initialFolder.c_str());
    const std::string callingProgram = form_.EditLockCallingProgram.Text();
    // The calling program is joined to the initial folder with one backslash, and only this joined
    // path is checked for existence.
    const std::string path = form_.initialFolder + "\\" + callingProgram;
    if (callingProgram.empty()) {
        form_.SetMessageLine("ERROR: Missing field. Enter Calling Program on Lock Page and press OK or ALL button.");
        return;
    }
    if (!FileExists(path)) {
        ShowInformation("ERROR: Could not execute your program. Check to ensure that " + callingProgram +
                        " is in the same directory as TVQVAR.EXE for test purposes.");
        return;
    }
    // Its own error box does not stop Simulate: the calling program is still started. It is
    // started by its bare name, with the current directory set to the initial folder.
    ButtonToolsTestLockClick();
    if (!StartProgram(callingProgram))
        ShowInformation("ERROR: Could not execute your program " + callingProgram +
                        ". It is in the folder but failed to start.");
}

void ToolsPageHandlers::ButtonToolsOpenFileClick() {
    form_.SetMessageLine(
        "Open the file that you want to calculate the CRC number. Press CRC after the filename appears in the text "
        "box.");
    // Cancelling the dialog leaves the file name edit as it was.
    form_.OpenDialog1.initialDir = form_.currentFolder;
    if (form_.OpenDialog1.Execute(form_.Handle())) form_.EditToolsFileName.SetText(form_.OpenDialog1.fileName);
}

void ToolsPageHandlers::ButtonToolsCRCFileCheckClick() {
    // Saved before the checks, so that the directory can be put back after a checksum has been
    // computed and shown.
    const std::string savedDirectory = ProcessCurrentDirectory();
    const std::string fileName = form_.EditToolsFileName.Text();
    // The library takes the name whole or not at all: a cut name may name another file.
    if (!FitsCountedString(fileName)) {
        form_.EditToolsCRC.SetText("");
        form_.SetMessageLine(kFileNameTooLong);
        ShowErrorBox(kFileNameTooLong);
        return;
    }
    if (!FileExists(fileName)) {
        form_.SetMessageLine("File does not exist.");
        ShowErrorBox("File does not exist.");
        return;
    }
    // Shown text is capped at kCountedStringMaxLength characters, the most that a counted string
    // carries.
    form_.EditToolsCRC.SetText(CRCFileCheck(fileName).substr(0, kCountedStringMaxLength));
    SetCurrentDirectoryA(savedDirectory.c_str());
}

std::string ToolsPageHandlers::CRCFileCheck(const std::string& fileName) {
    // The result starts as kNoChecksum. The procedure overwrites it in place, and its count byte
    // decides how much text FromCountedString returns.
    CountedString result = ToCountedString(kNoChecksum);
    const CountedString name = ToCountedString(fileName);
    {
        LoadedLibrary library(kChecksumLibrary);
        if (!library) {
            ShowErrorBox("Unable to load DLL.");
            return std::string();
        }
        auto procedure = reinterpret_cast<ChecksumProcedure>(
            reinterpret_cast<void*>(library.Procedure(kChecksumProcedure)));
        if (procedure)
            procedure(result.data(), name.data());
        else
            ShowErrorBox("Unable to locate procedure address for DLL.");
    }
    return FromCountedString(result.data());
}

}  // namespace qv::ui
