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

// What opening a project named on the command line says stays on the message line
// after start-up, with the start-up page on or off; the project stays empty.
TEST_F(CommandLineCloseTest, TheWordAboutACommandLineProjectIsInViewAfterStartUp) {
    const std::string partial = Folder() + "\\partial.qvp";
    WriteWholeFile(partial, "L05app.exe\r\nX99 a comment\r\n");
    struct Case { std::string file; std::string word; std::string calling; };
    const Case cases[] = {
        {Folder() + "\\missing.qvp", "File does not exist.", ""},
        {partial, "The file holds lines a project does not keep; Save Project asks for a file name.", "app.exe"},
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
