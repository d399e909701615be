// The File menu's project commands: New Project, Open Project, Save Project and Save
// Project As, and the projects named on the command line or saved on closing.
#include "ProjectFilesFixture.h"

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::Page;

// Each helper queues the file dialog's answer before it runs the command, because the command's
// dialog takes the answer queued at the time it opens.
class WholeProjectTest : public ProjectFilesTest {
protected:
    void SaveProjectAs(const std::string& file) {
        Boxes().AcceptFileDialog(file);
        Run(IDM_FileSaveAll1);
    }
    void OpenProject(const std::string& file) {
        Boxes().AcceptFileDialog(file);
        Run(IDM_FileOpenAll1);
    }
};

TEST_F(WholeProjectTest, AProjectComesBackLineForLine) {
    StartOnLockPage();
    auto& f = Form();
    FillProject();
    const auto lock = LockFields();
    std::string file = Folder() + "\\all.qvp";
    SaveProjectAs(file);
    EXPECT_EQ(f.projectName, file);

    const auto lines = SplitCrLf(ReadWholeFile(file));
    // Only the lines from the 21st on are compared here; the Lock fields before them are checked
    // through LockFields after the reopen.
    const std::vector<std::string> tail(lines.begin() + 20, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "T061", "MM1L05 not the calling program", "MM1", "MM1last log line", "LB1@echo off",
                        "LB1TVQVL.EXE /Ax ", "TC1sample", "TC1code", "NT1note one", "NT1NT1note two",
                        "Q03C:\\Quick.exe", "Q04www.quick.com"}));

    // New Project first, and a language other than the saved one at 592, so every value checked
    // below has to come from the file.
    Run(IDM_FileNewAll1);
    f.RadioGroupToolsLanguage.SetItemIndex(4);
    OpenProject(file);
    EXPECT_EQ(LockFields(), lock);
    EXPECT_EQ(f.RadioGroupToolsLanguage.ItemIndex(), 1);
    // Opening a project also stores its language in the settings, not only in the radio group.
    EXPECT_EQ(ReadSetting("Options", "Language"), "1");
    EXPECT_EQ(SplitCrLf(f.MemoMessages.Text()),
              (std::vector<std::string>{"L05 not the calling program", "", "last log line"}));
    EXPECT_EQ(SplitCrLf(f.MemoLockBatchFile.Text()), (std::vector<std::string>{"@echo off", "TVQVL.EXE /Ax "}));
    // Only the first key prefix of a line is taken off, so "NT1NT1note two" reads back as "NT1note
    // two".
    EXPECT_EQ(SplitCrLf(f.MemoNotes.Text()), (std::vector<std::string>{"note one", "NT1note two"}));
    EXPECT_EQ(f.MemoToolsCode.Text(), "");  // sample code is generated again, not read back
    EXPECT_EQ(f.EditQuickStartCallingProgram.Text(), "C:\\Quick.exe");
    EXPECT_EQ(f.EditQuickStartURL.Text(), "www.quick.com");
    EXPECT_EQ(f.projectName, file);
    EXPECT_TRUE(Boxes().Boxes().empty());

    // The memos are set up for project text: no word wrap, the batch file in Courier.
    EXPECT_FALSE(f.MemoMessages.WordWrap());
    EXPECT_FALSE(f.MemoLockBatchFile.WordWrap());
    EXPECT_FALSE(f.MemoNotes.WordWrap());
    EXPECT_EQ(f.MemoLockBatchFile.CurrentFont().name, "Courier");

    // Saved and opened again and again, nothing grows.
    Run(IDM_FileSaveProject);
    const std::string once = ReadWholeFile(file);
    for (int i = 0; i < 3; ++i) {
        OpenProject(file);
        Run(IDM_FileSaveProject);
    }
    EXPECT_EQ(ReadWholeFile(file), once);
    EXPECT_EQ(f.MemoMessages.LineCount(), 3);
    // Five dialogs in all: Save Project As, the first Open, and the three Opens of the loop; the
    // four Save Project runs add none.
    EXPECT_EQ(Boxes().FileDialogs().size(), 5u);  // Save Project wrote back without a dialog
}

TEST_F(WholeProjectTest, NewProjectResetsEveryPageButTheLanguage) {
    StartOnLockPage();
    auto& f = Form();
    FillProject();
    // Fields outside the project and the remembered names get values too, so that New's reset or
    // keeping of each one shows.
    f.EditToolsFileName.SetText("file.bin");
    f.EditToolsCRC.SetText("1234");
    f.SetMessageLine("ERROR: something");
    f.MemoWork.SetText("work");
    for (std::string& name : f.rememberedFileNames) name = "x.qvp";
    f.projectName = "p.qvp";
    Run(IDM_FileNewAll1);
    EXPECT_EQ(LockFields(), (std::vector<std::string>{
                                "calling=", "title=", "product=", "price=", "url=", "ssl=0", "help=", "email=",
                                "contact=", "splash=0", "delay=4000", "image=0", "shape=0", "color=",
                                "colorIndex=-1", "font=", "fontIndex=-1", "size=", "sizeIndex=-1", "inner=0",
                                "outer=0", "width=0", "generated="}));
    EXPECT_EQ(ToolsAndQuickStartFields(), (std::vector<std::string>{"language=1", "code=", "crcFile=", "crc=",
                                                                    "qsCalling=", "qsUrl="}));
    EXPECT_EQ(f.MemoMessages.Text() + f.MemoLockBatchFile.Text() + f.MemoNotes.Text(), "");
    EXPECT_EQ(f.LabelMessage.Text(), "");
    // The work memo is not part of a project, so New leaves it as it was.
    EXPECT_EQ(f.MemoWork.Text(), "work");
    EXPECT_EQ(f.projectName, "");
    for (const std::string& name : f.rememberedFileNames) EXPECT_EQ(name, "");
    // Save on any page, and Save Project, now ask for a name.
    ShowPage(Page::Notes);
    Boxes().CancelFileDialog();
    Run(IDM_FileSave1);
    Boxes().CancelFileDialog();
    Run(IDM_FileSaveProject);
    EXPECT_EQ(Boxes().FileDialogs().size(), 2u);
}

TEST_F(WholeProjectTest, SaveProjectAsksForANameUntilItHasAnExistingOne) {
    StartOnLockPage();
    // The project folder becomes the initial folder of the dialogs checked below.
    Form().projectFolder = "D:\\Projects";
    // No project name: the dialog with its presets; cancelling writes nothing.
    Boxes().CancelFileDialog();
    Run(IDM_FileSaveProject);
    Boxes().CancelFileDialog();
    Run(IDM_FileOpenAll1);
    // Both cancelled dialogs are counted: the cancelled Save Project wrote nothing, and the
    // cancelled Open Project changed nothing.
    ASSERT_EQ(Boxes().FileDialogs().size(), 2u);
    for (const auto& dialog : Boxes().FileDialogs()) {
        EXPECT_EQ(dialog.initialDir, "D:\\Projects");
        EXPECT_EQ(dialog.fileName, "Artificer.qvp");
        EXPECT_EQ(dialog.filter, "Artificer files (*.qvp)|*.qvp");
        EXPECT_EQ(dialog.filterIndex, 1);
    }
    EXPECT_TRUE(Boxes().FileDialogs()[0].save);
    EXPECT_FALSE(Boxes().FileDialogs()[1].save);
    EXPECT_EQ(Form().projectName, "");

    std::string file = Folder() + "\\p.qvp";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSaveProject);
    EXPECT_EQ(Form().projectName, file);
    Form().EditLockTitle.SetText("second");
    // With an existing project name, Save Project writes without a dialog, so the count stays at
    // the 3 reached at 678: two cancelled and one accepted.
    Run(IDM_FileSaveProject);  // written back at once
    EXPECT_EQ(Boxes().FileDialogs().size(), 3u);
    EXPECT_EQ(SplitCrLf(ReadWholeFile(file))[1], "L06second");
    // Deleted meanwhile: the dialog again.
    DeleteFileA(file.c_str());
    std::string other = Folder() + "\\q.qvp";
    Boxes().AcceptFileDialog(other);
    // The remembered name no longer exists, so Save Project asks again (the 4th dialog) and takes
    // the name chosen there.
    Run(IDM_FileSaveProject);
    EXPECT_EQ(Boxes().FileDialogs().size(), 4u);
    EXPECT_EQ(Form().projectName, other);
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(WholeProjectTest, OpenProjectOfAMissingFileSaysSoOnTheMessageLine) {
    StartOnLockPage();
    FillProject();
    // A project name is set, so that Everything covers it and a failed open is shown not to clear
    // it.
    Form().projectName = "C:\\before.qvp";
    const auto before = Everything();
    // A folder is no project file either.
    for (const std::string& name : {Folder() + "\\missing.qvp", Folder()}) {
        OpenProject(name);
        EXPECT_EQ(Form().LabelMessage.Text(), "File does not exist.");
        EXPECT_EQ(Everything(), before);
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// A page file opens as a project and is taken over (Save Project writes back each of its
// lines); a file with other lines too is applied without being taken over; text without
// a project line is refused (the table of open roads has the whole rule).
TEST_F(WholeProjectTest, APageFileOrPlainTextOpensAsAProject) {
    StartOnLockPage();
    auto& f = Form();
    std::string file = Folder() + "\\odd.qvp";
    // name is the project name expected after the open: the file's own name when the file is taken
    // over, and empty when it is only applied.
    struct Case { std::string content; std::string calling; std::string messages; std::string name; };
    // Any byte but a line break (and NUL, which is refused) is part of a value.
    const char binary[] = "\x01\x02\r\nMM1a\x7f" "b\r\nL05x\xffy\r\nmm1lower\r\nMM\r\nL0\r\nMM1c\r\n";
    const Case cases[] = {
        {"L05lock.exe\r\nL06t\r\n", "lock.exe", "", file},
        {std::string(binary, sizeof binary - 1), "x\xffy", "a\x7f" "b\r\nc\r\n", ""},
    };
    for (const Case& c : cases) {
        FillProject();
        WriteWholeFile(file, c.content);
        OpenProject(file);
        EXPECT_EQ(f.EditLockCallingProgram.Text(), c.calling);
        EXPECT_EQ(f.MemoMessages.Text(), c.messages);
        EXPECT_EQ(f.EditQuickStartURL.Text(), "");
        EXPECT_EQ(f.projectName, c.name);
        // Opening never writes the file it read.
        EXPECT_EQ(ReadWholeFile(file), c.content);
    }
    EXPECT_TRUE(Boxes().Boxes().empty());

    FillProject();
    const auto before = Everything();
    // Lines without any project key: the open is refused with a box, and the pages stay as they
    // were.
    WriteWholeFile(file, "just some\r\ntext\r\n");
    Boxes().AnswerBox(qv::ui::BoxAnswer::Ok);
    OpenProject(file);
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].text, "Cannot open file " + file + ": it holds no project lines.");
    EXPECT_EQ(Everything(), before);
}

TEST_F(WholeProjectTest, AFiftyMegabyteFileLoadsWhole) {
    StartOnLockPage();
    auto& f = Form();
    std::string file = Folder() + "\\big.qvp";
    std::string content = "L05big.exe\r\nMM1first\r\n";
    // Each filler line is 3 + 97 + 2 = 102 bytes; the loop below stops at the first size of
    // 52,428,800 (50 << 20) bytes or more.
    const std::string line = "XX1" + std::string(97, 'x') + "\r\n";
    content.reserve((50u << 20) + 64);
    while (content.size() < (50u << 20)) content += line;
    // Keys placed after the filler, one with a 100,000-character value, show that the whole file
    // was read and not just its start.
    content += "MM1last\r\nQ04www.big.com\r\nL06" + std::string(100000, 't') + "\r\n";
    WriteWholeFile(file, content);
    OpenProject(file);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "big.exe");
    EXPECT_EQ(f.MemoMessages.Text(), "first\r\nlast\r\n");
    EXPECT_EQ(f.EditQuickStartURL.Text(), "www.big.com");
    EXPECT_EQ(f.EditLockTitle.Text().size(), 100000u);
    // The same file on the Lock page takes the Lock keys only.
    f.EditLockCallingProgram.SetText("");
    f.EditQuickStartURL.SetText("");
    // Open on the Lock page reads the same file, but only the Lock keys are applied, so the
    // emptied Quick Start URL stays empty.
    ShowPage(Page::Lock);
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileOpen1);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "big.exe");
    EXPECT_EQ(f.EditQuickStartURL.Text(), "");
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// --- failures: the previous file and the open project are kept ---

TEST_F(WholeProjectTest, AFailedSaveKeepsThePreviousFileAndTheProjectName) {
    StartOnLockPage();
    FillProject();
    std::string file = Folder() + "\\p.qvp";
    SaveProjectAs(file);
    const std::string before = ReadWholeFile(file);
    Form().EditLockTitle.SetText("changed");
    std::string other = Folder() + "\\locked.qvp";
    WriteWholeFile(other, "other program's file");
    {
        // Both locks stay held until the scope ends, so the Save As to other and the Save Project
        // to file both fail, and each shows one box answered with Ok.
        LockedFile locked(other);
        Boxes().AnswerBox(BoxAnswer::Ok);
        SaveProjectAs(other);
        LockedFile lockedToo(file);
        Boxes().AnswerBox(BoxAnswer::Ok);
        Run(IDM_FileSaveProject);
    }
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Quorvane Artificer|Cannot create file " + other + ".",
                                                    "Quorvane Artificer|Cannot create file " + file + "."}));
    EXPECT_EQ(ReadWholeFile(other), "other program's file");
    EXPECT_EQ(ReadWholeFile(file), before);
    // The failed Save As to another name leaves the project name at the file that was last saved.
    EXPECT_EQ(Form().projectName, file);
}

TEST_F(WholeProjectTest, AnOpenThatFailsLeavesTheProjectAsItWas) {
    StartOnLockPage();
    FillProject();
    Form().projectName = "C:\\before.qvp";
    Form().rememberedFileNames[static_cast<std::size_t>(Page::Notes)] = "C:\\notes.txt";
    const auto before = Everything();
    std::string file = Folder() + "\\bad.qvp";
    struct Case { std::string content; std::string message; bool lock; };
    const Case cases[] = {
        {"L05new.exe\r\nMM1new log\r\nT06\r\nQ03new\r\n", "'' is not a valid integer value.", false},
        {"L05new.exe\r\nL27-1\r\n", "'-' is not a valid integer value.", false},
        {"L05new.exe\r\n", "Cannot open file " + file + ".", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        WriteWholeFile(file, c.content);
        // The boxes are cleared for each case, so BoxTexts holds only this case's box.
        Boxes().Clear();
        {
            // The lock is made only for the case that needs one, and it is released at the end of
            // the scope, before the checks.
            std::unique_ptr<LockedFile> locked;
            if (c.lock) locked = std::make_unique<LockedFile>(file);
            Boxes().AnswerBox(BoxAnswer::Ok);
            OpenProject(file);
        }
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Quorvane Artificer|" + c.message}));
        EXPECT_EQ(Everything(), before);
    }
}

TEST_F(WholeProjectTest, TheHourglassShowsWhileSavingAndTheCursorComesBackAfterAFailure) {
    StartOnLockPage();
    // Records the cursor that shows while each box or dialog is up.
    class CursorWatch : public qv::ui::Interaction {
    public:
        explicit CursorWatch(ScriptedInteraction& inner) : inner_(inner) {}
        qv::ui::BoxAnswer ShowBox(HWND owner, const qv::ui::BoxRequest& request) override {
            cursors.push_back(GetCursor());
            return inner_.ShowBox(owner, request);
        }
        bool RunFileDialog(HWND owner, const qv::ui::FileDialogRequest& request, std::string& chosen) override {
            cursors.push_back(GetCursor());
            return inner_.RunFileDialog(owner, request, chosen);
        }
        bool RunFontDialog(HWND owner, qv::ui::FontDialogRequest& request) override {
            return inner_.RunFontDialog(owner, request);
        }
        HDC RunPrintDialog(HWND owner) override { return inner_.RunPrintDialog(owner); }
        void RunPrintSetupDialog(HWND owner) override { inner_.RunPrintSetupDialog(owner); }
        std::vector<HCURSOR> cursors;

    private:
        ScriptedInteraction& inner_;
    } watch(Boxes());
    qv::ui::InstallInteraction(&watch);
    HCURSOR arrow = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    HCURSOR wait = LoadCursorA(nullptr, MAKEINTRESOURCEA(32514));   // IDC_WAIT
    SetCursor(arrow);
    std::string file = Folder() + "\\p.qvp";
    // The file must exist to be locked; while the lock is held, both the write and the read of it
    // fail.
    WriteWholeFile(file, "");
    {
        LockedFile locked(file);
        Boxes().AcceptFileDialog(file);
        Boxes().AnswerBox(BoxAnswer::Ok);
        Run(IDM_FileSaveProject);  // the dialog, then a failed write
        Boxes().AcceptFileDialog(file);
        Boxes().AnswerBox(BoxAnswer::Ok);
        Run(IDM_FileOpenAll1);  // the dialog, then a failed read
    }
    // The scripted interaction is put back, so no later box goes through watch, which is destroyed
    // when this test ends.
    qv::ui::InstallInteraction(&Boxes());
    // Save Project's dialog runs under the hourglass; each error box comes after the
    // cursor was restored.
    EXPECT_EQ(watch.cursors, (std::vector<HCURSOR>{wait, arrow, arrow, arrow}));
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(BoxTexts().size(), 2u);
}

}  // namespace
}  // namespace qvtest
