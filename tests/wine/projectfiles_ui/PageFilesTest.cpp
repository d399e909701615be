// The File menu's page commands: New, Open..., Save and Save As... on the page showing.
#include "ProjectFilesFixture.h"

#include <functional>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::BoxKind;
using qv::ui::Page;

// The Lock page's file right after New, with every field at its reset value: CRLF-ended keyed
// lines in the order the page writes them. It is compared whole, so a change in any key, value or
// order fails the tests that use it.
const char* const kResetLockFile =
    "L05\r\nL06\r\nL07\r\nL08\r\nL09\r\nL10\r\nL11\r\nL180\r\nL190\r\nL200\r\nL214000\r\nL22\r\n"
    "L23\r\nL24\r\nL25\r\nL260\r\nL270\r\nL280\r\nL30\r\nL320\r\n";

// What the message line says after a field page's Open took only a part of a file.

std::string Remembered(qv::ui::TFormQuorvaneArtificer& form, Page page) {
    // Reads the remembered file name that the form keeps for each page, indexed by the Page value.
    // An empty name sends Save to the Save As dialog.
    return form.rememberedFileNames[static_cast<std::size_t>(page)];
}

// The page is filled before New, so the file can match kResetLockFile only if New reset every
// field the page writes.
TEST_F(ProjectFilesTest, ResetLockPageIsSavedAsTheTwentyKeyedLines) {
    StartOnLockPage();
    ShowPage(Page::Lock);
    FillLockPage();
    Run(IDM_FileNew1);
    // AcceptFileDialog queues the answer for the next file dialog, so it must come before the
    // command that opens the dialog.
    std::string file = Folder() + "\\reset.qvp";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSaveAs1);
    EXPECT_EQ(ReadWholeFile(file), kResetLockFile);
    EXPECT_EQ(Remembered(Form(), Page::Lock), file);
    // A clean Save As shows no message box at all.
    EXPECT_TRUE(Boxes().Boxes().empty());
}

TEST_F(ProjectFilesTest, LockPageComesBackFromItsFile) {
    StartOnLockPage();
    ShowPage(Page::Lock);
    FillLockPage();
    const auto saved = LockFields();
    std::string file = Folder() + "\\lock.qvp";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSaveAs1);
    Run(IDM_FileNew1);
    // Asserted rather than expected: if New changed nothing, the later equality after Open would
    // prove nothing.
    ASSERT_NE(LockFields(), saved);
    EXPECT_EQ(Remembered(Form(), Page::Lock), "");
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileOpen1);
    EXPECT_EQ(LockFields(), saved);
    EXPECT_EQ(Remembered(Form(), Page::Lock), file);
    // The generated command line of 1,500 characters stays one line of the file.
    EXPECT_EQ(SplitCrLf(ReadWholeFile(file)).size(), 20u);
}

// Covers the two field pages besides Lock. Tools writes a T06 line with the language index (2
// gives T062) and one TC1 line for each memo line, so the empty middle line becomes a bare TC1.
// Quick Start writes Q03 and Q04 with leading and trailing blanks kept.
TEST_F(ProjectFilesTest, ToolsAndQuickStartPagesComeBackFromTheirFiles) {
    StartOnLockPage();
    auto& f = Form();
    ShowPage(Page::Tools);
    f.RadioGroupToolsLanguage.SetItemIndex(2);
    f.MemoToolsCode.SetText("first\r\n\r\nthird");
    std::string tools = Folder() + "\\tools.qvp";
    Boxes().AcceptFileDialog(tools);
    Run(IDM_FileSaveAs1);
    EXPECT_EQ(ReadWholeFile(tools), "T062\r\nTC1first\r\nTC1\r\nTC1third\r\n");

    ShowPage(Page::QuickStart);
    f.EditQuickStartCallingProgram.SetText("C:\\q.exe");
    f.EditQuickStartURL.SetText(" www.q.com ");
    std::string quick = Folder() + "\\quick.qvp";
    Boxes().AcceptFileDialog(quick);
    Run(IDM_FileSaveAs1);
    EXPECT_EQ(ReadWholeFile(quick), "Q03C:\\q.exe\r\nQ04 www.q.com \r\n");

    // New on the Tools page keeps the language; New on one page leaves the others.
    f.EditToolsFileName.SetText("x.bin");
    // EditToolsFileName was filled while Quick Start was showing, so clearing it proves New acts
    // on the Tools page's fields, not only on the visible memo.
    ShowPage(Page::Tools);
    Run(IDM_FileNew1);
    EXPECT_EQ(f.RadioGroupToolsLanguage.ItemIndex(), 2);
    EXPECT_EQ(f.MemoToolsCode.Text(), "");
    EXPECT_EQ(f.EditToolsFileName.Text(), "");
    EXPECT_EQ(f.EditQuickStartURL.Text(), " www.q.com ");
    ShowPage(Page::QuickStart);
    Run(IDM_FileNew1);
    EXPECT_EQ(f.EditQuickStartCallingProgram.Text(), "");

    // Index 0 is set before the Open, so reading 2 afterwards proves the file's T062 line was
    // applied.
    f.RadioGroupToolsLanguage.SetItemIndex(0);
    ShowPage(Page::Tools);
    Boxes().AcceptFileDialog(tools);
    Run(IDM_FileOpen1);
    EXPECT_EQ(f.RadioGroupToolsLanguage.ItemIndex(), 2);
    EXPECT_EQ(ReadSetting("Options", "Language"), "2");  // the click stored the language
    // Three lines, with the empty one kept, confirm that the TC1 lines round-trip exactly.
    EXPECT_EQ(f.MemoToolsCode.LineCount(), 3);
    EXPECT_EQ(SplitCrLf(f.MemoToolsCode.Text()), (std::vector<std::string>{"first", "", "third"}));
    // Opened again, the sample code is appended after the code the memo holds.
    Boxes().AcceptFileDialog(tools);
    Run(IDM_FileOpen1);
    // The second Open adds the file's three lines to the three already there, giving 6.
    EXPECT_EQ(f.MemoToolsCode.LineCount(), 6);

    ShowPage(Page::QuickStart);
    Boxes().AcceptFileDialog(quick);
    Run(IDM_FileOpen1);
    EXPECT_EQ(f.EditQuickStartCallingProgram.Text(), "C:\\q.exe");
    EXPECT_EQ(f.EditQuickStartURL.Text(), " www.q.com ");
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "");  // reading Q03 copies nothing to the Lock page
}

// Covers the text pages (Messages, LockBatchFile, Notes), whose files are the memo text byte for
// byte. The sample texts cover a keyed-looking line that must stay plain text, a trailing line
// break, and an empty memo that gives an empty file.
TEST_F(ProjectFilesTest, TextPagesAreStoredAsExactlyTheMemoText) {
    StartOnLockPage();
    struct Case { Page page; qv::ui::Memo* memo; };
    auto& f = Form();
    for (Case c : {Case{Page::Messages, &f.MemoMessages}, Case{Page::LockBatchFile, &f.MemoLockBatchFile},
                   Case{Page::Notes, &f.MemoNotes}}) {
        for (const std::string text : {"one\r\n\r\nL05 three", "ends with a break\r\n", ""}) {
            SCOPED_TRACE(static_cast<int>(c.page));
            SCOPED_TRACE(text);
            ShowPage(c.page);
            c.memo->SetText(text);
            std::string file = Folder() + "\\page.txt";
            Boxes().AcceptFileDialog(file);
            Run(IDM_FileSaveAs1);
            EXPECT_EQ(ReadWholeFile(file), text);
            Run(IDM_FileNew1);
            EXPECT_EQ(c.memo->Text(), "");
            // Putting other text in first shows that Open replaces the memo's content instead of
            // appending to it.
            c.memo->SetText("to be replaced\r\n");
            Boxes().AcceptFileDialog(file);
            Run(IDM_FileOpen1);
            EXPECT_EQ(c.memo->Text(), text);
            EXPECT_EQ(Remembered(f, c.page), file);
        }
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// Both dialogs of every page start in the form's project folder with filter index 1. The proposed
// names are fixed per page, and on Notes, Open proposes a different name from Save As.
TEST_F(ProjectFilesTest, DialogsStartInTheProjectFolderWithThePagesNameAndFilter) {
    StartOnLockPage();
    const std::string project = "D:\\Projects";
    Form().projectFolder = project;
    struct Case { Page page; const char* saveAs; const char* open; const char* filter; };
    const Case cases[] = {
        {Page::Lock, "QuorvaneLock.qvp", "QuorvaneLock.qvp", "Quorvane Project files (*.qvp)|*.qvp"},
        {Page::Messages, "QuorvaneMessages.qvp", "QuorvaneMessages.qvp", "Quorvane Project files (*.qvp)|*.qvp"},
        {Page::LockBatchFile, "TVQVLOCK.BAT", "TVQVLOCK.BAT", "Batch files (*.bat)|*.bat"},
        {Page::Tools, "QuorvaneTools.qvp", "QuorvaneTools.qvp", "Quorvane Project files (*.qvp)|*.qvp"},
        {Page::QuickStart, "QuorvaneQuickStart.qvp", "QuorvaneQuickStart.qvp", "Quorvane Project files (*.qvp)|*.qvp"},
        {Page::Notes, "QuorvaneNotes.txt", "Artificer.txt", "Text files (*.txt)|*.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saveAs);
        // A remembered file does not change what Save As and Open propose.
        Form().rememberedFileNames[static_cast<std::size_t>(c.page)] = Folder() + "\\elsewhere.qvp";
        ShowPage(c.page);
        // Clearing the recorded dialogs makes indexes 0 and 1 below exactly this page's Save As
        // and Open.
        Boxes().Clear();
        Boxes().CancelFileDialog();
        Run(IDM_FileSaveAs1);
        Boxes().CancelFileDialog();
        Run(IDM_FileOpen1);
        ASSERT_EQ(Boxes().FileDialogs().size(), 2u);
        const auto& save = Boxes().FileDialogs()[0];
        const auto& open = Boxes().FileDialogs()[1];
        EXPECT_TRUE(save.save);
        EXPECT_FALSE(open.save);
        EXPECT_EQ(save.initialDir, project);
        EXPECT_EQ(open.initialDir, project);
        EXPECT_EQ(save.fileName, c.saveAs);
        EXPECT_EQ(open.fileName, c.open);
        EXPECT_EQ(save.filter, c.filter);
        EXPECT_EQ(open.filter, c.filter);
        EXPECT_EQ(save.filterIndex, 1);
        EXPECT_EQ(open.filterIndex, 1);
    }
    // The page dialogs are their own: the window's shared dialogs are not touched.
    EXPECT_EQ(Form().OpenDialog1.filter, "");
    EXPECT_EQ(Form().SaveDialog1.filter, "");
}

// Save goes straight to the remembered file only while it exists on disk. With no remembered name,
// or a remembered file that has been deleted, it falls back to the Save As dialog.
TEST_F(ProjectFilesTest, SaveAsksForANameUnlessTheRememberedFileExists) {
    StartOnLockPage();
    auto& f = Form();
    ShowPage(Page::Notes);
    f.MemoNotes.SetText("first");
    // No remembered name: the Save As dialog, with the page's default name.
    std::string file = Folder() + "\\notes.txt";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSave1);
    ASSERT_EQ(Boxes().FileDialogs().size(), 1u);
    EXPECT_EQ(Boxes().FileDialogs()[0].fileName, "QuorvaneNotes.txt");
    EXPECT_EQ(ReadWholeFile(file), "first");
    // Remembered and present: written at once, replacing the content.
    f.MemoNotes.SetText("second");
    Run(IDM_FileSave1);
    // Still one dialog: this Save wrote the existing remembered file without asking.
    EXPECT_EQ(Boxes().FileDialogs().size(), 1u);
    EXPECT_EQ(ReadWholeFile(file), "second");
    // Remembered but deleted meanwhile: the dialog again; cancelling writes nothing.
    ASSERT_TRUE(DeleteFileA(file.c_str()));
    Boxes().CancelFileDialog();
    Run(IDM_FileSave1);
    EXPECT_EQ(Boxes().FileDialogs().size(), 2u);
    EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
    // A cancelled dialog leaves the remembered name as it was, even though that file no longer
    // exists.
    EXPECT_EQ(Remembered(f, Page::Notes), file);
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// A page's Open of a whole project (all files share the *.qvp filter) takes the page's
// lines but not the file: Save asks for a name instead of writing the page over it.
TEST_F(ProjectFilesTest, APageOpenOfAWholeProjectLeavesTheFileToASaveAs) {
    // FillProject and Save All produce a file that holds the lines of every page. Each field page
    // then opens it, and its Open must drop the remembered name so that a later Save cannot
    // overwrite the whole project with one page's lines.
    StartOnLockPage();
    auto& f = Form();
    FillProject();
    const std::string file = Folder() + "\\whole.qvp";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSaveAll1);
    const std::string whole = ReadWholeFile(file);
    // Each case pairs a page with a field that its Open must set from the whole file and the value
    // expected there.
    struct Case { Page page; const char* defaultName; std::function<std::string()> field; std::string value; };
    const Case cases[] = {
        {Page::Lock, "QuorvaneLock.qvp", [&] { return f.EditLockPrice.Text(); }, "19.95"},
        {Page::Tools, "QuorvaneTools.qvp", [&] { return std::to_string(f.RadioGroupToolsLanguage.ItemIndex()); }, "1"},
        {Page::QuickStart, "QuorvaneQuickStart.qvp", [&] { return f.EditQuickStartURL.Text(); }, "www.quick.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultName);
        PressKey('N', true);  // New Project
        ShowPage(c.page);
        // A remembered file that exists is planted to show that the Open clears the name.
        // Otherwise Save would write to before.qvp without a dialog.
        f.rememberedFileNames[static_cast<std::size_t>(c.page)] = Folder() + "\\before.qvp";
        WriteWholeFile(Folder() + "\\before.qvp", "before");
        Boxes().Clear();
        Boxes().AcceptFileDialog(file);
        PressKey('O', true);
        EXPECT_EQ(c.field(), c.value);
        EXPECT_EQ(f.LabelMessage.Text(), kPageKeepsNotEveryLine);
        EXPECT_EQ(Remembered(f, c.page), "");
        // Only the Lock page takes the L05 line. After New Project, the other pages' Opens leave
        // the calling program empty.
        EXPECT_EQ(f.EditLockCallingProgram.Text(), c.page == Page::Lock ? "C:\\Apps\\Calc.exe" : "");
        // The whole file's MM1 message lines are never taken by a field page's Open.
        EXPECT_EQ(f.MemoMessages.Text(), "");

        // Save asks; cancelled, both files stay as they were.
        Boxes().CancelFileDialog();
        PressKey('S', true);
        // Two dialogs since Clear: the Open and this Save, which asked because the name was
        // dropped.
        ASSERT_EQ(Boxes().FileDialogs().size(), 2u);
        EXPECT_TRUE(Boxes().FileDialogs()[1].save);
        EXPECT_EQ(Boxes().FileDialogs()[1].fileName, c.defaultName);
        EXPECT_EQ(ReadWholeFile(file), whole);
        EXPECT_EQ(ReadWholeFile(Folder() + "\\before.qvp"), "before");
        // A Save As to the file the user picks replaces it with the page file.
        Boxes().AcceptFileDialog(file);
        PressKey('S', true);
        EXPECT_EQ(Remembered(f, c.page), file);
        const std::vector<std::string> pageLines = SplitCrLf(ReadWholeFile(file));
        // The page file is a strict subset. It has fewer lines, and each of them occurs as a
        // CRLF-ended line of the whole project.
        EXPECT_LT(pageLines.size(), SplitCrLf(whole).size());
        for (const std::string& line : pageLines) EXPECT_NE(whole.find(line + "\r\n"), std::string::npos) << line;
        // Restores the whole project so the next case opens the same content.
        WriteWholeFile(file, whole);
    }
    EXPECT_TRUE(Boxes().Boxes().empty());

    // On a text page the keyed lines are shown as text, and the file is the page's.
    WriteWholeFile(file, "L05a.exe\r\nMM1log\r\n");
    ShowPage(Page::Messages);
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileOpen1);
    EXPECT_EQ(f.MemoMessages.Text(), "L05a.exe\r\nMM1log\r\n");
    EXPECT_EQ(Remembered(f, Page::Messages), file);
}

// A text page holds the whole file it opens: the word that an earlier Open on a field page
// left on the message line, about a part of a file, goes.
TEST_F(ProjectFilesTest, ATextPagesOpenClearsTheWordAboutAPartOfAFile) {
    // Each pass first makes a Lock Open of a keyed file set kPageKeepsNotEveryLine. The text
    // page's Open that follows must then empty the label and remember its file.
    StartOnLockPage();
    auto& f = Form();
    const std::string whole = Folder() + "\\whole.qvp", text = Folder() + "\\text.txt";
    WriteWholeFile(whole, "L05a.exe\r\nMM1log\r\n");
    WriteWholeFile(text, "plain\r\n");
    for (Page page : {Page::Messages, Page::LockBatchFile, Page::Notes}) {
        SCOPED_TRACE(static_cast<int>(page));
        ShowPage(Page::Lock);
        Boxes().AcceptFileDialog(whole);
        Run(IDM_FileOpen1);
        ASSERT_EQ(f.LabelMessage.Text(), kPageKeepsNotEveryLine);
        ShowPage(page);
        Boxes().AcceptFileDialog(text);
        Run(IDM_FileOpen1);
        EXPECT_EQ(Remembered(f, page), text);
        EXPECT_EQ(f.LabelMessage.Text(), "");
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// Pins down how a Lock Open parses lines, using the keys whose fields are checked below (L05
// calling program, L07 product name, L18 splash screen, L20 splash shape, L23 colour, L24 font
// name, L32 secure). Fields with no line in the file, such as the title, keep their values.
TEST_F(ProjectFilesTest, ReadingTakesKeysExactlyAndAppliesEachLine) {
    StartOnLockPage();
    auto& f = Form();
    ShowPage(Page::Lock);
    f.EditLockTitle.SetText("kept");
    f.EditLockProductName.SetText("to be emptied");
    std::string file = Folder() + "\\rules.qvp";
    WriteWholeFile(file,
                   "l05lower\r\n"      // lower-case key: ignored
                   "L0\r\n\r\nL\n"     // short and empty lines, a lone LF
                   "L05first\r"        // a lone CR ends a line too
                   "L05  last  \r\n"   // the last occurrence wins; blanks are kept
                   "L07\r\n"           // the key alone empties the field
                   "L1810\r\n"         // only the first digit counts
                   "L207\r\n"          // beyond the last item: the last
                   "L23Money Green\r\n"
                   "L24arial\r\n"      // not an item (items compare exactly): text kept, none chosen
                   "L32\r\n");         // the key alone ticks
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileOpen1);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "  last  ");
    EXPECT_EQ(f.EditLockTitle.Text(), "kept");
    EXPECT_EQ(f.EditLockProductName.Text(), "");
    // L1810 gives index 1, because only its first digit is read.
    EXPECT_EQ(f.RadioGroupSplashScreen.ItemIndex(), 1);
    // L207 asks for a position past the shape group's items, so the last index, 3, is chosen.
    EXPECT_EQ(f.RadioGroupSplashShape.ItemIndex(), 3);
    EXPECT_EQ(f.ComboBoxLockFormColor.Text(), "Money Green");
    // "Money Green" matches an item exactly, so it is chosen at index 1.
    EXPECT_EQ(f.ComboBoxLockFormColor.ItemIndex(), 1);
    EXPECT_EQ(f.ComboBoxLockFontName.Text(), "arial");
    EXPECT_EQ(f.ComboBoxLockFontName.ItemIndex(), -1);
    EXPECT_TRUE(f.CheckBoxLockSecure.Checked());
    EXPECT_TRUE(Boxes().Boxes().empty());

    struct Case { const char* line; bool ticked; };
    // With these values, "0" and "00" clear the box, while "1", "x" and the earlier bare L32 tick
    // it.
    for (Case c : {Case{"L320", false}, Case{"L321", true}, Case{"L32x", true}, Case{"L3200", false}}) {
        // Each case starts from the opposite state, so the check proves that the line changed the
        // box.
        f.CheckBoxLockSecure.SetChecked(!c.ticked);
        WriteWholeFile(file, std::string(c.line) + "\r\n");
        Boxes().AcceptFileDialog(file);
        Run(IDM_FileOpen1);
        EXPECT_EQ(f.CheckBoxLockSecure.Checked(), c.ticked) << c.line;
    }
}

// The queued Ok answers the Information box. The page text and the remembered name must both
// survive the failed Open.
TEST_F(ProjectFilesTest, OpenOfAMissingFileSaysSoAndChangesNothing) {
    StartOnLockPage();
    ShowPage(Page::Notes);
    Form().MemoNotes.SetText("notes");
    Form().rememberedFileNames[static_cast<std::size_t>(Page::Notes)] = "C:\\before.txt";
    Boxes().AcceptFileDialog(Folder() + "\\missing.txt");
    Boxes().AnswerBox(BoxAnswer::Ok);
    Run(IDM_FileOpen1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Information|File does not exist."}));
    EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Information);
    EXPECT_EQ(Form().MemoNotes.Text(), "notes");
    EXPECT_EQ(Remembered(Form(), Page::Notes), "C:\\before.txt");
}

// With printFlag set, FileSaveAs1Accept composes the page's text into MemoWork instead of a file.
// The handlers are called directly with the dialog's file name preset, so no dialog is involved.
TEST_F(ProjectFilesTest, PrintingComposesIntoTheWorkMemoAndWritesNothing) {
    StartOnLockPage();
    auto& f = Form();
    std::string file = Folder() + "\\print.qvp";
    f.projectFiles->FileSaveAs1Dialog.fileName = file;
    f.printFlag = true;

    ShowPage(Page::Lock);
    f.projectFiles->FileNew1Execute();
    // A New on the Lock page followed by a print composes the same text as the reset Lock file in
    // the first test.
    f.projectFiles->FileSaveAs1Accept();
    EXPECT_EQ(f.MemoWork.Text(), kResetLockFile);

    ShowPage(Page::Tools);
    f.RadioGroupToolsLanguage.SetItemIndex(1);
    f.MemoToolsCode.SetText("code");
    f.projectFiles->FileSaveAs1Accept();
    // Language index 1 gives T061, next to the T062 written for index 2 earlier.
    EXPECT_EQ(f.MemoWork.Text(), "T061\r\nTC1code\r\n");

    ShowPage(Page::Notes);
    f.MemoNotes.SetText("a\r\nb");
    f.projectFiles->FileSaveAs1Accept();
    EXPECT_EQ(f.MemoWork.Text(), "a\r\nb");

    f.printFlag = false;
    // The preset path was never created, and no page remembered a name while printing.
    EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
    for (const std::string& name : f.rememberedFileNames) EXPECT_EQ(name, "");
}

// --- failures: the previous file and the page are kept ---

TEST_F(ProjectFilesTest, AFailedSaveKeepsThePreviousFileWhole) {
    // While another handle holds the target exclusively, Save reports an error box and the earlier
    // file content is left intact.
    StartOnLockPage();
    auto& f = Form();
    ShowPage(Page::Lock);
    FillLockPage();
    std::string file = Folder() + "\\lock.qvp";
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileSaveAs1);
    const std::string before = ReadWholeFile(file);
    f.EditLockCallingProgram.SetText("changed.exe");
    {
        // The inner scope closes the lock before the file is read back for comparison.
        LockedFile locked(file);
        Boxes().AnswerBox(BoxAnswer::Ok);
        Run(IDM_FileSave1);
    }
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Quorvane Artificer|Cannot create file " + file + "."}));
    EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Error);
    EXPECT_EQ(ReadWholeFile(file), before);

    // A folder as the file name: reported the same way, the remembered name kept.
    std::string folder = Folder() + "\\sub";
    CreateDirectoryA(folder.c_str(), nullptr);
    Boxes().Clear();
    Boxes().AcceptFileDialog(folder);
    Boxes().AnswerBox(BoxAnswer::Ok);
    Run(IDM_FileSaveAs1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Quorvane Artificer|Cannot create file " + folder + "."}));
    EXPECT_EQ(Remembered(f, Page::Lock), file);
    // No temporary file is left beside the target.
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((Folder() + "\\*").c_str(), &found);
    int entries = 0;
    do {
        if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..") ++entries;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // Only the two entries the test made are found, so the failed saves left no other file in the
    // folder.
    EXPECT_EQ(entries, 2);  // lock.qvp and sub
}

TEST_F(ProjectFilesTest, AnOpenThatFailsLeavesThePageAndItsNameAsTheyWere) {
    // Each failing Open leaves every Lock field and the remembered name unchanged, even though the
    // bad file's earlier lines (and, in the first case, later ones) are valid.
    StartOnLockPage();
    auto& f = Form();
    ShowPage(Page::Lock);
    FillLockPage();
    const auto before = LockFields();
    f.rememberedFileNames[static_cast<std::size_t>(Page::Lock)] = "C:\\before.qvp";
    struct Case { std::string content; std::string message; bool lock; };
    const Case cases[] = {
        {"L05new.exe\r\nL06new\r\nL18x\r\nL07later\r\n", "'x' is not a valid integer value", false},
        {"L05new.exe\r\nL26\r\n", "'' is not a valid integer value", false},
        {"L05new.exe\r\n", "Cannot open file %s", true},
    };
    std::string file = Folder() + "\\bad.qvp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        WriteWholeFile(file, c.content);
        Boxes().Clear();
        {
            std::unique_ptr<LockedFile> locked;
            // The lock is taken only for the third case and is released when the block ends,
            // before the file is rewritten.
            if (c.lock) locked = std::make_unique<LockedFile>(file);
            Boxes().AcceptFileDialog(file);
            Boxes().AnswerBox(BoxAnswer::Ok);
            Run(IDM_FileOpen1);
        }
        std::string message = c.message;
        if (auto at = message.find("%s"); at != std::string::npos) message.replace(at, 2, file);
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Quorvane Artificer|" + message + "."}));
        EXPECT_EQ(LockFields(), before);
        EXPECT_EQ(Remembered(f, Page::Lock), "C:\\before.qvp");
    }
}

TEST_F(ProjectFilesTest, BinaryAndOddFilesLoadCleanlyAndStayUntouched) {
    // Bytes outside plain text are carried through unchanged. The Lock page reads the keyed lines
    // that begin at a line start, and the Notes page shows the whole file as it is.
    StartOnLockPage();
    auto& f = Form();
    std::string file = Folder() + "\\odd.qvp";
    const std::string binary = "L06\xe9t\xe9\r\nL05abc\x01" "def\r\n\xff\xfe\x01\r\n\x7f\x7f\x7fL30 9\r\n";
    WriteWholeFile(file, binary);
    ShowPage(Page::Lock);
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileOpen1);
    EXPECT_EQ(f.EditLockCallingProgram.Text(), "abc\x01" "def");
    EXPECT_EQ(f.EditLockTitle.Text(), "\xe9t\xe9");
    EXPECT_EQ(f.EditLockPrice.Text(), "");  // "\x7f\x7f\x7fL30 9" is no L30 line
    ShowPage(Page::Notes);
    Boxes().AcceptFileDialog(file);
    Run(IDM_FileOpen1);
    EXPECT_EQ(f.MemoNotes.Text(), binary);
    // Opening it twice leaves the file on disk byte for byte as written.
    EXPECT_EQ(ReadWholeFile(file), binary);
    EXPECT_TRUE(Boxes().Boxes().empty());
}

}  // namespace
}  // namespace qvtest
