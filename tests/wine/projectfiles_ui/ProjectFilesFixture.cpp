/*
 * Helpers for the page and project file tests. They start the window with a known setting, run
 * menu commands and clicks with the message queue drained afterwards, fill pages with known values
 * and snapshot them as name=value strings. They also split and join CRLF text and hold a file
 * exclusively so reads and writes of it fail. Tests compare snapshots taken before and after a
 * command to find which field changed.
 */
#include "ProjectFilesFixture.h"

#include "resources/ResourceIds.h"

namespace qvtest {

using qv::ui::Page;

void ProjectFilesTest::StartOnLockPage(std::vector<std::string> arguments) {
    // Written before Start so that the setting is already in place when the window starts.
    WriteSetting("Options", "Quick Start", "0");
    Start(std::move(arguments));
}

void ProjectFilesTest::Run(int commandId) {
    // Draining the queue after the command lets messages it posted take effect before the test
    // checks the form.
    Form().RunCommand(commandId);
    PumpMessages();
}

void ProjectFilesTest::Click(qv::ui::Control& button) {
    HWND handle = button.Handle();
    // Sends the parent the same BN_CLICKED notification a real click produces, carrying the
    // button's control ID and handle.
    SendMessageA(GetParent(handle), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(handle), BN_CLICKED),
                 reinterpret_cast<LPARAM>(handle));
    PumpMessages();
}

// A full snapshot of every page, the project name, the remembered names and each remembered text
// file's mark and bytes. Every entry has a prefix, so a failed comparison shows which item
// differs.
std::vector<std::string> ProjectFilesTest::Everything() {
    auto& f = Form();
    std::vector<std::string> all = LockFields();
    for (const std::string& field : ToolsAndQuickStartFields()) all.push_back(field);
    all.push_back("messages=" + f.MemoMessages.Text());
    all.push_back("batch=" + f.MemoLockBatchFile.Text());
    all.push_back("notes=" + f.MemoNotes.Text());
    all.push_back("project=" + f.projectName);
    for (const std::string& name : f.rememberedFileNames) all.push_back("remembered=" + name);
    for (const auto& file : f.rememberedTextFiles)
        all.push_back(std::string(file.utf8Mark ? "utf8 mark" : "no mark") + ", last read or written=" + file.bytes);
    return all;
}

void ProjectFilesTest::FillProject() {
    auto& f = Form();
    FillLockPage();
    f.RadioGroupToolsLanguage.SetItemIndex(1);
    // The memo texts include lines that begin like keyed lines (L05, NT1), which must stay text.
    f.MemoMessages.SetText("L05 not the calling program\r\n\r\nlast log line");
    f.MemoLockBatchFile.SetText("@echo off\r\nTVQVL.EXE /Ax ");
    f.MemoToolsCode.SetText("sample\r\ncode\r\n");
    f.MemoNotes.SetText("note one\r\nNT1note two\r\n");
    f.EditQuickStartCallingProgram.SetText("C:\\Quick.exe");
    f.EditQuickStartURL.SetText("www.quick.com");
}

void ProjectFilesTest::FillLockPage() {
    auto& f = Form();
    f.EditLockCallingProgram.SetText("C:\\Apps\\Calc.exe");
    f.EditLockTitle.SetText("  Calc Pro  ");
    f.EditLockProductName.SetText("Calc");
    f.EditLockPrice.SetText("19.95");
    f.EditLockURL.SetText("www.example.com/buy");
    f.CheckBoxLockSecure.SetChecked(true);
    f.EditLockURLHelp.SetText("www.example.com/help");
    f.EditLockEmail.SetText("sales@example.com");
    f.EditLockContactName.SetText("Ann Lee");
    f.RadioGroupSplashScreen.SetItemIndex(1);
    f.EditLockSplashScreenDelay.SetText("2500");
    f.RadioGroupSplashShape.SetItemIndex(3);
    f.ComboBoxLockFormColor.SetItemIndex(2);   // "Teal"
    f.ComboBoxLockFontName.SetItemIndex(-1);
    // The index is cleared first, so the font name is typed text with no item chosen (index -1).
    f.ComboBoxLockFontName.SetText("Tahoma");  // typed, not in the list
    f.ComboBoxLockFontSize.SetItemIndex(1);    // "10"
    f.RadioGroupLockBevelInner.SetItemIndex(1);
    f.RadioGroupLockBevelOuter.SetItemIndex(2);
    f.RadioGroupLockBevelWidth.SetItemIndex(3);
    // The prefix, 1,500 characters and a trailing blank make one long line that must survive a
    // round trip as a single line.
    f.EditGeneratedLockParameters.SetText("TVQVL.EXE " + std::string(1500, 'x') + " ");
}

std::vector<std::string> ProjectFilesTest::LockFields() {
    auto& f = Form();
    auto text = [](const char* name, const qv::ui::Control& c) { return std::string(name) + "=" + c.Text(); };
    // The checkbox goes through index, so it is recorded as 0 or 1.
    auto index = [](const char* name, int i) { return std::string(name) + "=" + std::to_string(i); };
    return {
        text("calling", f.EditLockCallingProgram),  text("title", f.EditLockTitle),
        text("product", f.EditLockProductName),     text("price", f.EditLockPrice),
        text("url", f.EditLockURL),                 index("ssl", f.CheckBoxLockSecure.Checked()),
        text("help", f.EditLockURLHelp),            text("email", f.EditLockEmail),
        text("contact", f.EditLockContactName),     index("splash", f.RadioGroupSplashScreen.ItemIndex()),
        text("delay", f.EditLockSplashScreenDelay), index("image", f.RadioGroupImage.ItemIndex()),
        index("shape", f.RadioGroupSplashShape.ItemIndex()),
        text("color", f.ComboBoxLockFormColor),     index("colorIndex", f.ComboBoxLockFormColor.ItemIndex()),
        text("font", f.ComboBoxLockFontName),       index("fontIndex", f.ComboBoxLockFontName.ItemIndex()),
        text("size", f.ComboBoxLockFontSize),       index("sizeIndex", f.ComboBoxLockFontSize.ItemIndex()),
        index("inner", f.RadioGroupLockBevelInner.ItemIndex()),
        index("outer", f.RadioGroupLockBevelOuter.ItemIndex()),
        index("width", f.RadioGroupLockBevelWidth.ItemIndex()),
        text("generated", f.EditGeneratedLockParameters),
    };
}

std::vector<std::string> ProjectFilesTest::ToolsAndQuickStartFields() {
    auto& f = Form();
    return {
        "language=" + std::to_string(f.RadioGroupToolsLanguage.ItemIndex()),
        "code=" + f.MemoToolsCode.Text(),
        "crcFile=" + f.EditToolsFileName.Text(),
        "crc=" + f.EditToolsCRC.Text(),
        "qsCalling=" + f.EditQuickStartCallingProgram.Text(),
        "qsUrl=" + f.EditQuickStartURL.Text(),
    };
}

std::vector<std::string> ProjectFilesTest::BoxTexts() {
    std::vector<std::string> texts;
    // Joins each box as caption|text, so tests can compare all boxes as one vector.
    for (const ShownBox& box : Boxes().Boxes()) texts.push_back(box.caption + "|" + box.text);
    return texts;
}

// Splits only at CRLF; a lone CR or LF stays inside its line. For example, "a\r\n\r\nb" gives
// {"a", "", "b"}, "a\r\n" gives just {"a"}, and an empty string gives no lines.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    // Every line gets a CRLF, so JoinCrLf(SplitCrLf(t)) equals t only when t is empty or ends in
    // CRLF.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

LockedFile::LockedFile(const std::string& path)
    : handle_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                          nullptr)) {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << path;
}

LockedFile::~LockedFile() {
    // Only a handle that was actually opened is closed.
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

}  // namespace qvtest
