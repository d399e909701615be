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

// The text with each "<NUL>" made a NUL byte.
std::string WithNul(std::string text) {
    for (std::size_t at; (at = text.find("<NUL>")) != std::string::npos;) text.replace(at, 5, 1, '\0');
    return text;
}

TEST_F(OpenedFilesTest, AUtf8FileKeepsItsFirstLineAndUtf16OrNulTextIsRefusedUntouchedOnEveryPage) {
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
    const std::string contents[] = {
        Utf16(project, false, true),
        Utf16(project, true, true),
        Utf16(project, false, false),
        WithNul("L05app<NUL>.exe\r\nL06title\r\n"),
        WithNul("L05app.exe\r\nL06a<NUL>b\r\nNT1note\r\n"),
        WithNul("\xEF\xBB\xBFline1\r\nline2 <NUL> after\r\nline3"),
        WithNul("NT1note\r\nL05app.exe<NUL>"),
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

TEST_F(OpenedFilesTest, AProjectWithANulOnTheCommandLineIsRefusedBeforeAnythingChanges) {
    const std::string file = Folder() + "\\with nul byte.qvp";
    WriteWholeFile(file, WithNul("L05app.exe\r\nL06a<NUL>b\r\nMM1log\r\n"));
    StartOnLockPage({file});
    const std::string word = "Cannot open file " + file + ": it is not single-byte text.";
    EXPECT_TRUE(Boxes().Boxes().empty());
    auto& f = Form();
    EXPECT_EQ(f.LabelMessage.Text(), word);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "");
    EXPECT_EQ(f.EditLockTitle.Text(), "");
    EXPECT_EQ(SplitCrLf(f.MemoMessages.Text()), std::vector<std::string>{"ERROR: " + file + ": " + word});
    EXPECT_EQ(f.projectName, "");
    EXPECT_FALSE(f.loadingFlag);
}

// A file that switches a choice back and forth sets it once, to its last value: the
// image choice's picture selection runs once, not once for every switch to "Choose".
TEST_F(OpenedFilesTest, AChoiceSwitchedBackAndForthInAFileIsClickedOnceWithItsLastValue) {
    StartOnLockPage();
    auto& f = Form();
    const std::string file = Folder() + "\\switching.qvp";
    WriteWholeFile(file, "L191\r\nL181\r\nL190\r\nL05app.exe\r\nL191\r\nL180\r\nL181\r\nL200\r\nL203\r\n");
    for (bool project : {false, true}) {
        SCOPED_TRACE(project ? "Open Project" : "Lock page Open");
        PressKey('N', true);  // New Project: "Default", "No"
        ShowPage(Page::Lock);
        Boxes().Clear();
        Boxes().AcceptFileDialog(file);
        Boxes().AnswerBox(BoxAnswer::Ok);  // the picture prompt
        Boxes().CancelFileDialog();        // the picture's open dialog
        PressKey(project ? VK_F11 : 'O', true);
        EXPECT_EQ(Boxes().Boxes().size(), 1u);
        EXPECT_EQ(Boxes().FileDialogs().size(), 2u);
        EXPECT_EQ(f.RadioGroupImage.ItemIndex(), 1);
        EXPECT_EQ(f.RadioGroupSplashScreen.ItemIndex(), 1);
        EXPECT_TRUE(f.EditLockSplashScreenDelay.Enabled());  // the display choice's click ran
        EXPECT_EQ(f.RadioGroupSplashShape.ItemIndex(), 3);
        EXPECT_EQ(f.EditLockCallingProgram.Text(), "app.exe");
    }
}

// An error that is not one of the program's own stops the applying of an opened file
// (here the picture's dialog fails): the name taken over for the file is given up, so
// that no save writes the part that was applied over the whole file.
TEST_F(OpenedFilesTest, AnErrorThatStopsTheApplyingGivesUpTheFilesName) {
    StartOnLockPage();
    auto& f = Form();
    const std::string file = Folder() + "\\stopped.qvp";
    const std::string content = "L05app.exe\r\nL191\r\nL06title\r\nMM1log\r\n";
    WriteWholeFile(file, content);
    const std::string failure = "the dialog failed";
    for (bool project : {false, true}) {
        SCOPED_TRACE(project ? "Open Project" : "Lock page Open");
        PressKey('N', true);
        ShowPage(Page::Lock);
        Boxes().Clear();
        Boxes().AcceptFileDialog(file);
        Boxes().AnswerBox(BoxAnswer::Ok);  // the picture prompt
        Boxes().FailFileDialog(failure);
        Boxes().AnswerBox(BoxAnswer::Ok);  // the application's default error box
        PressKey(project ? VK_F11 : 'O', true);
        ASSERT_EQ(BoxTexts().size(), 2u);
        EXPECT_EQ(BoxTexts()[1], "Quorvane Artificer|" + failure + ".");
        EXPECT_EQ(f.EditLockCallingProgram.Text(), "app.exe");
        EXPECT_EQ(f.projectName, "");
        EXPECT_EQ(f.rememberedFileNames[static_cast<std::size_t>(Page::Lock)], "");
        // The save asks for a name; cancelled, the file stays whole.
        Boxes().CancelFileDialog();
        PressKey(project ? 'P' : 'S', true);
        ASSERT_EQ(Boxes().FileDialogs().size(), 3u);
        EXPECT_TRUE(Boxes().FileDialogs()[2].save);
        EXPECT_EQ(ReadWholeFile(file), content);
    }
}

// Each open road of each file: a file that holds no project line is refused with
// nothing changed; a file that the road's save would not write back line for line is
// applied, its name is not taken over and the message line says why; a file that this
// program saved is taken over, and the save writes back the same bytes without asking.
TEST_F(OpenedFilesTest, AFileIsTakenOverOnlyWhenTheSaveWritesBackEveryLineOfIt) {
    enum class Road { LockPageOpen, OpenProject, CommandLine };
    enum class Outcome { Refused, Applied, TakenOver };
    const std::string pageWord = kPageKeepsNotEveryLine;
    const std::string projectWord = kProjectKeepsNotEveryLine;

    // The files, as the window itself writes them.
    StartOnLockPage();
    auto& f = Form();
    const std::string fresh = JoinCrLf(Everything());
    FillProject();
    f.MemoToolsCode.Clear();  // Open Project does not read sample code back
    const std::string scratch = Folder() + "\\scratch.qvp";
    Boxes().AcceptFileDialog(scratch);
    Run(IDM_FileSaveAll1);
    const std::string savedProject = ReadWholeFile(scratch);
    ShowPage(Page::Lock);
    Boxes().AcceptFileDialog(scratch);
    Run(IDM_FileSaveAs1);
    const std::string savedLock = ReadWholeFile(scratch);
    // The Messages page saves its log beside the projects, under the same filter.
    f.MemoMessages.SetText("Generating the Lock Parameters\r\nTVQVL.EXE /Ax \r\nDone");
    ShowPage(Page::Messages);
    Boxes().AcceptFileDialog(scratch);
    Run(IDM_FileSaveAs1);
    const std::string messagesLog = ReadWholeFile(scratch);
    ASSERT_EQ(messagesLog, "Generating the Lock Parameters\r\nTVQVL.EXE /Ax \r\nDone");
    std::string binary;
    for (int i = 0; i < 600; ++i) binary += static_cast<char>(1 + i % 255);

    struct Case { const char* what; std::string onPage, asProject; Outcome outcome; };
    const Case cases[] = {
        {"a file this program saved", savedLock, savedProject, Outcome::TakenOver},
        {"the Messages page's log", messagesLog, messagesLog, Outcome::Refused},
        {"a binary file", binary, binary, Outcome::Refused},
        {"no line of a project key", "l05app.exe\r\nL0\r\nX99\r\n", "l05app.exe\r\nL0\r\nX99\r\n", Outcome::Refused},
        {"a Lock file with an X99 line", savedLock + "X99 a comment\r\n", savedLock + "X99 a comment\r\n",
         Outcome::Applied},
        {"a Lock file with a blank line", "\r\n" + savedLock, "\r\n" + savedLock, Outcome::Applied},
        {"a key given twice", savedLock + "L05D:\\Other.exe\r\n", savedLock + "L05D:\\Other.exe\r\n", Outcome::Applied},
    };
    const std::string file = Folder() + "\\opened.qvp";
    for (Road road : {Road::LockPageOpen, Road::OpenProject, Road::CommandLine}) {
        const bool onPage = road == Road::LockPageOpen;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (onPage ? ", Lock page Open" : road == Road::OpenProject ? ", Open Project" : ", command line"));
            const std::string content = onPage ? c.onPage : c.asProject;
            WriteWholeFile(file, content);
            std::string before = fresh;
            Boxes().Clear();
            if (c.outcome == Outcome::Refused && road != Road::CommandLine) Boxes().AnswerBox(BoxAnswer::Ok);
            if (road == Road::CommandLine) {
                DeleteSettings();
                StartOnLockPage({file});
            } else {
                PressKey('N', true);
                FillProject();
                Form().projectName = Folder() + "\\before.qvp";
                for (std::string& name : Form().rememberedFileNames) name = Folder() + "\\before.qvp";
                WriteWholeFile(Folder() + "\\before.qvp", "before");
                before = JoinCrLf(Everything());
                ShowPage(Page::Lock);
                Form().SetMessageLine("an earlier word");
                Boxes().AcceptFileDialog(file);
                PressKey(onPage ? 'O' : VK_F11, true);
            }
            auto& w = Form();  // the command line starts a window of its own
            const std::string& name = onPage ? w.rememberedFileNames[static_cast<std::size_t>(Page::Lock)] : w.projectName;
            switch (c.outcome) {
            case Outcome::Refused: {
                const std::string word = "Cannot open file " + file + ": it holds no project lines.";
                if (road == Road::CommandLine) {
                    // Start-up goes on: no box, the word in the log and on the message line.
                    EXPECT_TRUE(Boxes().Boxes().empty());
                    EXPECT_EQ(w.LabelMessage.Text(), word);
                    EXPECT_EQ(SplitCrLf(w.MemoMessages.Text()), std::vector<std::string>{"ERROR: " + file + ": " + word});
                    w.MemoMessages.Clear();
                } else {
                    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Quorvane Artificer|" + word});
                }
                EXPECT_EQ(JoinCrLf(Everything()), before);
                break;
            }
            case Outcome::Applied:
                EXPECT_TRUE(Boxes().Boxes().empty());
                EXPECT_EQ(w.EditLockTitle.Text(), "  Calc Pro  ");
                EXPECT_EQ(name, "");
                EXPECT_EQ(w.LabelMessage.Text(), onPage ? pageWord : projectWord);
                // The save asks for a name; cancelled, the file stays whole.
                Boxes().CancelFileDialog();
                PressKey(onPage ? 'S' : 'P', true);
                ASSERT_FALSE(Boxes().FileDialogs().empty());
                EXPECT_TRUE(Boxes().FileDialogs().back().save);
                break;
            case Outcome::TakenOver:
                EXPECT_TRUE(Boxes().Boxes().empty());
                EXPECT_EQ(name, file);
                EXPECT_EQ(w.LabelMessage.Text(), "");
                WriteWholeFile(file, "");
                const std::size_t dialogs = Boxes().FileDialogs().size();
                PressKey(onPage ? 'S' : 'P', true);
                EXPECT_EQ(Boxes().FileDialogs().size(), dialogs);  // no Save As asked
                EXPECT_EQ(ReadWholeFile(file), content);
                continue;
            }
            EXPECT_EQ(ReadWholeFile(file), content);
        }
    }
}

// A plain-text page gives back the bytes it opened, a UTF-8 byte-order mark included;
// the memo shows the text after the mark. New forgets the mark.
TEST_F(OpenedFilesTest, APlainTextPageSavesBackTheUtf8MarkItOpened) {
    StartOnLockPage();
    auto& f = Form();
    struct Case { Page page; qv::ui::Memo* memo; qv::ui::Button* save; };
    const std::string text = "Caf\xC3\xA9 au lait\r\n\xE2\x82\xAC 3\r\nlast line";
    const std::string file = Folder() + "\\utf8.txt", other = Folder() + "\\other.txt";
    for (Case c : {Case{Page::Messages, &f.MemoMessages, &f.ButtonMessagesSave},
                   Case{Page::LockBatchFile, &f.MemoLockBatchFile, &f.ButtonLockBatchFileSave},
                   Case{Page::Notes, &f.MemoNotes, &f.ButtonNotesSave}}) {
        SCOPED_TRACE(static_cast<int>(c.page));
        ShowPage(c.page);
        WriteWholeFile(file, "\xEF\xBB\xBF" + text);
        Boxes().AcceptFileDialog(file);
        PressKey('O', true);
        EXPECT_EQ(c.memo->Text(), text);
        WriteWholeFile(file, "");
        PressKey('S', true);
        EXPECT_EQ(ReadWholeFile(file), "\xEF\xBB\xBF" + text);
        // The mark belongs to the page's text: a Save As keeps it too.
        Boxes().AcceptFileDialog(other);
        Run(IDM_FileSaveAs1);
        EXPECT_EQ(ReadWholeFile(other), "\xEF\xBB\xBF" + text);
        // And so does the page's own Save button (which ends every line).
        Boxes().AcceptFileDialog(other);
        c.save->Click();
        EXPECT_EQ(ReadWholeFile(other), "\xEF\xBB\xBF" + text + "\r\n");
        // A file without a mark is saved without one.
        WriteWholeFile(file, text);
        Boxes().AcceptFileDialog(file);
        PressKey('O', true);
        PressKey('S', true);
        EXPECT_EQ(ReadWholeFile(file), text);
        // New forgets the mark.
        WriteWholeFile(file, "\xEF\xBB\xBF" + text);
        Boxes().AcceptFileDialog(file);
        PressKey('O', true);
        Run(IDM_FileNew1);
        c.memo->SetText("new text");
        Boxes().AcceptFileDialog(other);
        PressKey('S', true);
        EXPECT_EQ(ReadWholeFile(other), "new text");
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// New Project and Open Project forget every text page's UTF-8 mark: text typed after
// them is saved as ANSI text, with no mark in front of it.
TEST_F(OpenedFilesTest, NewProjectAndOpenProjectForgetTheUtf8MarksOfTheTextPages) {
    StartOnLockPage();
    const std::string marked = Folder() + "\\marked.txt", project = Folder() + "\\project.qvp";
    const std::string saved = Folder() + "\\saved.txt";
    WriteWholeFile(marked, "\xEF\xBB\xBFmarked text");
    WriteWholeFile(project, "L05app.exe\r\nNT1note\r\n");
    struct Case { Page page; int viewCommand; };
    for (bool openProject : {false, true}) {
        for (Case c : {Case{Page::Messages, IDM_ActionMessages}, Case{Page::LockBatchFile, IDM_ActionLockBatchFile},
                       Case{Page::Notes, IDM_ActionPageNotes}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.page)) + (openProject ? ", Open Project" : ", New Project"));
            Run(c.viewCommand);
            Boxes().AcceptFileDialog(marked);
            PressKey('O', true);
            if (openProject) {
                Boxes().AcceptFileDialog(project);
                PressKey(VK_F11, true);
            } else {
                PressKey('N', true);
            }
            Run(c.viewCommand);  // the page's memo takes the keys
            for (char ch : std::string("typed")) SendMessageA(GetFocus(), WM_CHAR, static_cast<WPARAM>(ch), 1);
            Boxes().AcceptFileDialog(saved);
            PressKey('S', true);
            const std::string bytes = ReadWholeFile(saved);
            EXPECT_NE(bytes.find("typed"), std::string::npos) << bytes;
            EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF")) << bytes;
        }
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

}  // namespace
}  // namespace qvtest
