// Projects named on the command line, and the save offered on closing.
#include "ProjectFilesFixture.h"

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::BoxKind;

class CommandLineCloseTest : public ProjectFilesTest {};

TEST_F(CommandLineCloseTest, TheLastProjectOnTheCommandLineIsTheOneOpen) {
    std::string first = Folder() + "\\first.qvp", second = Folder() + "\\second.QvP";
    WriteWholeFile(first, "L05first.exe\r\nL06first title\r\nMM1first log\r\nNT1first note\r\n");
    WriteWholeFile(second, "L05second.exe\r\nMM1second log\r\n");
    StartOnLockPage({first, second});
    auto& f = Form();
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "second.exe");
    EXPECT_EQ(f.EditLockTitle.Text(), "");  // each opening starts from New Project
    EXPECT_EQ(f.MemoMessages.Text(), "second log\r\n");
    EXPECT_EQ(f.MemoNotes.Text(), "");
    EXPECT_EQ(f.projectName, second);
    EXPECT_FALSE(f.loadingFlag);
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(CommandLineCloseTest, ChoosingAnImageAsksOnlyWhenOpenedFromTheMenu) {
    std::string file = Folder() + "\\image.qvp";
    WriteWholeFile(file, "L05app.exe\r\nL191\r\n");
    StartOnLockPage({file});
    EXPECT_EQ(Form().RadioGroupImage.ItemIndex(), 1);
    EXPECT_TRUE(Boxes().Boxes().empty());
    EXPECT_TRUE(Boxes().FileDialogs().empty());

    // From the menu the image selection runs in the middle of the reading.
    Run(IDM_FileNewAll1);
    Boxes().AcceptFileDialog(file);  // Open Project's dialog
    Boxes().AnswerBox(BoxAnswer::Ok);
    Boxes().CancelFileDialog();      // the picture's open dialog
    Run(IDM_FileOpenAll1);
    EXPECT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().FileDialogs().size(), 2u);
    EXPECT_EQ(Form().RadioGroupImage.ItemIndex(), 1);
    EXPECT_EQ(Form().EditLockCallingProgram.Text(), "app.exe");
    // Opened again while "Choose" is already selected: no click, no prompt.
    Form().projectFiles->FileOpen1Dialog.fileName = file;
    Form().ShowPage(qv::ui::Page::Lock);
    Form().projectFiles->FileOpen1Accept();
    EXPECT_EQ(Boxes().Boxes().size(), 1u);
}

TEST_F(CommandLineCloseTest, ClosingWithACommandLineSavesTheProjectOnYes) {
    std::string file = Folder() + "\\closing.qvp";
    WriteWholeFile(file, "L05app.exe\r\nL22TVQVL.EXE /Aapp.exe \r\n");
    StartOnLockPage({file});
    Form().MemoNotes.SetText("written on closing");
    Boxes().AnswerBox(BoxAnswer::Yes);
    CloseWindow();
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Question);
    EXPECT_EQ(Boxes().Boxes()[0].text, "Do you want to save the current project before closing the application?");
    EXPECT_EQ(SplitCrLf(ReadWholeFile(file)).back(), "Q04");
    EXPECT_NE(ReadWholeFile(file).find("\r\nNT1written on closing\r\n"), std::string::npos);
    EXPECT_TRUE(Boxes().FileDialogs().empty());
}

// Cancelling that dialog keeps the window open (SaveOverChangedFileTest).
TEST_F(CommandLineCloseTest, ClosingWithoutAProjectNameAsksWhere) {
    StartOnLockPage();
    Form().EditGeneratedLockParameters.SetText("TVQVL.EXE /Ax ");
    std::string file = Folder() + "\\chosen.qvp";
    Boxes().AnswerBox(BoxAnswer::Yes);
    Boxes().AcceptFileDialog(file);
    CloseWindow();
    EXPECT_EQ(SplitCrLf(ReadWholeFile(file))[11], "L22TVQVL.EXE /Ax ");
    EXPECT_TRUE(Form().Closed());
    EXPECT_TRUE(ReadSetting("Options\\Windows", "WindowState"));
}

TEST_F(CommandLineCloseTest, ASaveOnClosingThatFailsKeepsTheWindowOpenToSaveElsewhere) {
    std::string file = Folder() + "\\closing.qvp";
    WriteWholeFile(file, "L05app.exe\r\nL22TVQVL.EXE /Aapp.exe \r\n");
    StartOnLockPage({file});
    Form().MemoNotes.SetText("the only copy");
    {
        LockedFile locked(file);
        Boxes().AnswerBox(BoxAnswer::Yes);
        Boxes().AnswerBox(BoxAnswer::Ok);
        CloseWindow();
    }
    EXPECT_EQ(Boxes().Boxes().size(), 2u);
    EXPECT_EQ(Boxes().Boxes().back().text, "Cannot create file " + file + ".");
    ASSERT_FALSE(Form().Closed());
    EXPECT_EQ(Form().MemoNotes.Text(), "the only copy");
    EXPECT_FALSE(ReadSetting("Options\\Windows", "WindowState"));  // settings are stored only by a close
    EXPECT_EQ(ReadWholeFile(file), "L05app.exe\r\nL22TVQVL.EXE /Aapp.exe \r\n");

    // Saved elsewhere, the window then closes.
    std::string elsewhere = Folder() + "\\elsewhere.qvp";
    Boxes().AcceptFileDialog(elsewhere);
    Run(IDM_FileSaveAll1);
    EXPECT_NE(ReadWholeFile(elsewhere).find("\r\nNT1the only copy\r\n"), std::string::npos);
    Boxes().AnswerBox(BoxAnswer::No);
    CloseWindow();
    EXPECT_TRUE(Form().Closed());
    EXPECT_TRUE(ReadSetting("Options\\Windows", "WindowState"));
}

// Every project named on the command line gets its turn and its word: a file that does
// not exist and a file that is refused (no project line, a choice that does not convert)
// are each told in the message log, the latest word stays on the message line, no box
// holds up start-up, and the next file still opens.
TEST_F(CommandLineCloseTest, EveryProjectOnTheCommandLineGetsItsTurnAndItsWord) {
    const std::string good = Folder() + "\\good.qvp", other = Folder() + "\\other.qvp";
    const std::string noProject = Folder() + "\\noproj.qvp", badChoice = Folder() + "\\badchoice.qvp";
    const std::string missing = Folder() + "\\missing.qvp", partial = Folder() + "\\partial.qvp";
    WriteWholeFile(good, "L05good.exe\r\nMM1good log\r\n");
    WriteWholeFile(other, "L05other.exe\r\n");
    WriteWholeFile(noProject, "a message log saved as .qvp\r\nwith no project line\r\n");
    WriteWholeFile(badChoice, "L05bad.exe\r\nL19x\r\n");
    WriteWholeFile(partial, "L05partial.exe\r\nX99 a comment\r\n");
    const std::string notExisting = "File does not exist.";
    const std::string noProjectLines = "Cannot open file " + noProject + ": it holds no project lines.";
    const std::string notAChoice = "'x' is not a valid integer value.";
    const std::string partialNote = kProjectKeepsNotEveryLine;
    struct Case {
        std::vector<std::string> arguments;
        std::string calling, project;  // what is open afterwards
        std::vector<std::string> log;
        std::string messageLine;
    };
    const Case cases[] = {
        {{noProject, good}, "good.exe", good, {"good log", "ERROR: " + noProject + ": " + noProjectLines}, noProjectLines},
        {{missing, noProject}, "", "",
         {"ERROR: " + missing + ": " + notExisting, "ERROR: " + noProject + ": " + noProjectLines}, noProjectLines},
        {{good, noProject, missing}, "good.exe", good,
         {"good log", "ERROR: " + noProject + ": " + noProjectLines, "ERROR: " + missing + ": " + notExisting},
         notExisting},
        {{missing, good}, "good.exe", good, {"good log", "ERROR: " + missing + ": " + notExisting}, notExisting},
        {{badChoice, other}, "other.exe", other, {"ERROR: " + badChoice + ": " + notAChoice}, notAChoice},
        // A word about an open project is replaced by the next open, one about a file
        // that did not open is not.
        {{missing, partial}, "partial.exe", "", {"ERROR: " + missing + ": " + notExisting}, partialNote},
        {{partial, other}, "other.exe", other, {}, ""},
        {{missing, partial, other}, "other.exe", other, {"ERROR: " + missing + ": " + notExisting}, notExisting},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& argument : c.arguments) trace += argument.substr(Folder().size() + 1) + " ";
        SCOPED_TRACE(trace);
        DeleteSettings();
        Boxes().Clear();
        StartOnLockPage(c.arguments);
        auto& f = Form();
        EXPECT_TRUE(Boxes().Boxes().empty());
        EXPECT_EQ(f.EditLockCallingProgram.Text(), c.calling);
        EXPECT_EQ(f.projectName, c.project);
        EXPECT_EQ(SplitCrLf(f.MemoMessages.Text()), c.log);
        EXPECT_EQ(f.LabelMessage.Text(), c.messageLine);
        EXPECT_TRUE(IsWindowVisible(f.LabelMessage.Handle()));
        EXPECT_FALSE(f.loadingFlag);
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Ready");
        EXPECT_EQ(f.ActivePage(), qv::ui::Page::Lock);
        EXPECT_TRUE(f.EditLockCallingProgram.Focused());
        form_.reset();
    }
}

// What opening a project named on the command line says stays on the message line
// after start-up, with the start-up page on or off; the project stays empty.
TEST_F(CommandLineCloseTest, TheWordAboutACommandLineProjectIsInViewAfterStartUp) {
    const std::string partial = Folder() + "\\partial.qvp";
    WriteWholeFile(partial, "L05app.exe\r\nX99 a comment\r\n");
    struct Case { std::string file; std::string word; std::string calling; };
    const Case cases[] = {
        {Folder() + "\\missing.qvp", "File does not exist.", ""},
        {partial, kProjectKeepsNotEveryLine, "app.exe"},
    };
    for (bool startUpPage : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file + (startUpPage ? ", start-up page on" : ", start-up page off"));
            DeleteSettings();
            WriteSetting("Options", "Quick Start", startUpPage ? "1" : "0");
            Start({c.file});
            auto& f = Form();
            EXPECT_EQ(f.ActivePage(), startUpPage ? qv::ui::Page::QuickStart : qv::ui::Page::Lock);
            EXPECT_TRUE(IsWindowVisible(f.LabelMessage.Handle()));
            EXPECT_EQ(f.LabelMessage.Text(), c.word);
            EXPECT_EQ(f.EditLockCallingProgram.Text(), c.calling);
            EXPECT_EQ(f.projectName, "");
            EXPECT_TRUE(Boxes().Boxes().empty());
        }
    }
}

}  // namespace
}  // namespace qvtest
