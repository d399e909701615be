// What opening a page file or a whole project takes from the file, through the
// window's shortcuts: a step that fails while the values are applied loses nothing on
// the next save, and a file that is not single-byte text is refused before anything
// changes.
#include "ProjectFilesFixture.h"

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::Page;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class OpenedFilesTest : public ProjectFilesTest {
protected:
    // The image prompts of the "Choose" image choice, with a copy target that cannot be
    // created; the copy's error box is answered too.
    std::string ScriptFailingImageCopy() {
        const std::string picture = Folder() + "\\logo.jpg";
        WriteWholeFile(picture, "JFIF picture bytes");
        const std::string target = Folder() + "\\no such folder\\SPLASH.jpg";
        Boxes().AnswerBox(BoxAnswer::Ok);
        Boxes().AcceptFileDialog(picture);
        Boxes().AnswerBox(BoxAnswer::Ok);
        Boxes().AcceptFileDialog(target);
        Boxes().AnswerBox(BoxAnswer::Ok);
        return "Quorvane Artificer|Cannot create file " + target + ".";
    }
};

TEST_F(OpenedFilesTest, AnImageCopyThatFailsDuringAProjectOpenLosesNothingOnTheNextSave) {
    StartOnLockPage();
    FillProject();
    Form().MemoToolsCode.Clear();  // Open Project does not read sample code back
    const std::string file = Folder() + "\\whole.qvp";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSaveAll1);
    // The project chose its own splash image.
    const std::string saved = Replaced(ReadWholeFile(file), "\r\nL190\r\n", "\r\nL191\r\n");
    WriteWholeFile(file, saved);

    PressKey('N', true);  // New Project
    Boxes().Clear();
    Boxes().AcceptFileDialog(file);
    const std::string copyError = ScriptFailingImageCopy();
    PressKey(VK_F11, true);  // Open Project
    ASSERT_EQ(BoxTexts().size(), 3u);
    EXPECT_EQ(BoxTexts().back(), copyError);
    // Every line after the failed copy is applied too.
    auto& f = Form();
    EXPECT_EQ(f.RadioGroupImage.ItemIndex(), 1);
    EXPECT_EQ(f.RadioGroupSplashShape.ItemIndex(), 3);
    EXPECT_EQ(f.EditLockPrice.Text(), "19.95");
    EXPECT_TRUE(f.CheckBoxLockSecure.Checked());
    EXPECT_EQ(f.EditGeneratedLockParameters.Text().size(), 1511u);
    EXPECT_EQ(f.RadioGroupToolsLanguage.ItemIndex(), 1);
    EXPECT_EQ(f.MemoNotes.Text(), "note one\r\nNT1note two\r\n");
    EXPECT_EQ(f.EditQuickStartURL.Text(), "www.quick.com");
    EXPECT_EQ(f.projectName, file);

    PressKey('P', true);  // Save Project writes back at once
    EXPECT_EQ(ReadWholeFile(file), saved);
    EXPECT_EQ(Boxes().FileDialogs().size(), 3u);
}

TEST_F(OpenedFilesTest, AnImageCopyThatFailsDuringALockPageOpenLosesNothingOnTheNextSave) {
    StartOnLockPage();
    ShowPage(Page::Lock);
    FillLockPage();
    const std::string file = Folder() + "\\lock.qvp";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSaveAs1);
    const std::string saved = Replaced(ReadWholeFile(file), "\r\nL190\r\n", "\r\nL191\r\n");
    WriteWholeFile(file, saved);

    Run(IDM_FileNew1);
    Boxes().Clear();
    Boxes().AcceptFileDialog(file);
    const std::string copyError = ScriptFailingImageCopy();
    PressKey('O', true);  // Open on the Lock page
    ASSERT_EQ(BoxTexts().size(), 3u);
    EXPECT_EQ(BoxTexts().back(), copyError);
    EXPECT_EQ(Form().EditLockPrice.Text(), "19.95");

    PressKey('S', true);  // Save writes back at once
    EXPECT_EQ(ReadWholeFile(file), saved);
    EXPECT_EQ(Boxes().FileDialogs().size(), 3u);
}

// UTF-16 text as a Unicode editor writes it: little- or big-endian, with or without its
// byte-order mark.
std::string Utf16(const std::string& text, bool bigEndian, bool mark) {
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char c : text) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

TEST_F(OpenedFilesTest, AUtf8FileKeepsItsFirstLineAndUtf16FilesAreRefusedUntouchedOnEveryPage) {
    StartOnLockPage();
    auto& f = Form();
    const std::string file = Folder() + "\\unicode.qvp";
    // A UTF-8 byte-order mark is passed over: the first line keeps its key.
    WriteWholeFile(file, "\xEF\xBB\xBFL05app.exe\r\nL06Caf\xC3\xA9\r\nNT1note\r\n");
    Boxes().AcceptFileDialog(file);
    PressKey(VK_F11, true);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "app.exe");
    EXPECT_EQ(f.EditLockTitle.Text(), "Caf\xC3\xA9");
    EXPECT_EQ(f.MemoNotes.Text(), "note\r\n");
    EXPECT_EQ(f.projectName, file);
    ShowPage(Page::Lock);
    f.EditLockCallingProgram.SetText("");
    Boxes().AcceptFileDialog(file);
    PressKey('O', true);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "app.exe");
    ShowPage(Page::Notes);
    Boxes().AcceptFileDialog(file);
    PressKey('O', true);
    EXPECT_EQ(f.MemoNotes.Text(), "L05app.exe\r\nL06Caf\xC3\xA9\r\nNT1note\r\n");
    EXPECT_TRUE(Boxes().Boxes().empty());

    // Text that is not single-byte changes nothing: not the pages, not the project name,
    // not the remembered file names, so no later save writes over the file.
    FillProject();
    f.projectName = "C:\\before.qvp";
    for (std::string& name : f.rememberedFileNames) name = "C:\\before page.qvp";
    const auto before = Everything();
    const std::string project = "L05app.exe\r\nL06title\r\nNT1note\r\nQ03C:\\q.exe\r\n";
    const std::string refused = "Quorvane Artificer|Cannot open file " + file + ": it is not single-byte text.";
    const char nul[] = "L05app\0.exe\r\nL06title\r\n";
    const std::string kNulInFirstLine(nul, sizeof nul - 1);
    const std::string contents[] = {
        Utf16(project, false, true),
        Utf16(project, true, true),
        Utf16(project, false, false),
        kNulInFirstLine,
    };
    for (const std::string& content : contents) {
        WriteWholeFile(file, content);
        for (Page page : {Page::Lock, Page::Tools, Page::QuickStart, Page::Messages, Page::LockBatchFile,
                          Page::Notes, Page::None}) {
            SCOPED_TRACE(static_cast<int>(page));
            Boxes().Clear();
            Boxes().AcceptFileDialog(file);
            Boxes().AnswerBox(BoxAnswer::Ok);
            if (page == Page::None) {
                PressKey(VK_F11, true);
            } else {
                ShowPage(page);
                PressKey('O', true);
            }
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{refused});
            EXPECT_EQ(Everything(), before);
            EXPECT_EQ(ReadWholeFile(file), content);
        }
    }
}

}  // namespace
}  // namespace qvtest
