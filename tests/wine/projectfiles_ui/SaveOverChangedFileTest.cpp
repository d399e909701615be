// A save that reuses a remembered name without a dialog never drops a line of the file
// as it is now: when the file has since been turned into one that holds lines the save
// does not write (a whole project with notes under a page's name, a line of an unknown
// key written by another program), the save asks for a name and the file stays as it is.
// A text page writes its memo over the whole file, so its save asks as soon as the file
// is no longer what the page last read from it or wrote to it.
#include "ProjectFilesFixture.h"

#include <functional>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::Page;

// The file's bytes, or "<no file>".
std::string BytesOrNone(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES ? ReadWholeFile(path) : "<no file>";
}

class SaveOverChangedFileTest : public ProjectFilesTest {
protected:
    // The whole project, with notes, saved through Save Project As under `file`.
    void SaveProjectAs(const std::string& file, const std::string& notes) {
        Form().MemoNotes.SetText(notes);
        Boxes().AcceptFileDialog(file);
        Run(IDM_FileSaveAll1);
    }
};

TEST_F(SaveOverChangedFileTest, ASaveWithoutADialogAsksForANameWhenTheFileNowHoldsLinesItDoesNotWrite) {
    const std::string file = Folder() + "\\my.qvp", chosen = Folder() + "\\chosen.qvp";

    struct Road {
        const char* what;
        Page page;                          // Page::None: the project roads
        std::function<void()> change;       // what the next save must write
        std::function<void()> save;
        const char* written;                // a line that only the changed window writes
        bool closes;
        const char* word;                   // the message line's word when the save asks
    };
    const auto ctrlS = [this] { PressKey('S', true); };
    const Road roads[] = {
        {"Save on the Lock page", Page::Lock, [this] { Form().EditLockTitle.SetText("changed"); }, ctrlS,
         "L06changed", false, kPageKeepsNotEveryLine},
        {"Save on the Tools page", Page::Tools, [this] { Form().RadioGroupToolsLanguage.SetItemIndex(3); }, ctrlS,
         "T063", false, kPageKeepsNotEveryLine},
        {"Save on the Quick Start page", Page::QuickStart, [this] { Form().EditQuickStartURL.SetText("changed"); },
         ctrlS, "Q04changed", false, kPageKeepsNotEveryLine},
        {"Save on the Messages page", Page::Messages, [this] { Form().MemoMessages.SetText("changed log\r\n"); },
         ctrlS, "changed log", false, kTextFileChanged},
        {"Save on the Lock Batch File page", Page::LockBatchFile,
         [this] { Form().MemoLockBatchFile.SetText("@ECHO changed\r\n"); }, ctrlS, "@ECHO changed", false,
         kTextFileChanged},
        {"Save on the Notes page", Page::Notes, [this] { Form().MemoNotes.SetText("changed note\r\n"); }, ctrlS,
         "changed note", false, kTextFileChanged},
        {"Save Project", Page::None, [this] { Form().MemoNotes.SetText("changed note"); },
         [this] { PressKey('P', true); }, "NT1changed note", false, kProjectKeepsNotEveryLine},
        {"Yes at closing", Page::None, [this] { Form().MemoNotes.SetText("changed note"); },
         [this] {
             Boxes().AnswerBox(BoxAnswer::Yes);
             CloseWindow();
         },
         "NT1changed note", true, kProjectKeepsNotEveryLine},
    };
    enum class Then { Written, Asked, AskedWithoutAWord };
    struct State {
        const char* what;
        std::function<void()> make;
        Then pageRoads, projectRoads;
    };
    const State states[] = {
        {"the file as this program wrote it", [] {}, Then::Written, Then::Written},
        {"the file turned into a whole project with notes",
         [&] { SaveProjectAs(file, "a note\r\n"); }, Then::Asked, Then::Written},
        {"a line of an unknown key added by another program",
         [&] { WriteWholeFile(file, ReadWholeFile(file) + "X99 another program's line\r\n"); },
         Then::Asked, Then::Asked},
        {"the file emptied by another program", [&] { WriteWholeFile(file, ""); }, Then::Written, Then::Written},
        {"the file gone", [&] { DeleteFileA(file.c_str()); }, Then::AskedWithoutAWord,
         Then::AskedWithoutAWord},
    };
    for (const Road& road : roads) {
        for (const State& state : states) {
            SCOPED_TRACE(std::string(road.what) + ", " + state.what);
            DeleteFileA(file.c_str());
            DeleteFileA(chosen.c_str());
            DeleteSettings();
            StartOnLockPage();
            FillProject();
            // The name is taken by a save through the dialog.
            if (road.page != Page::None) {
                ShowPage(road.page);
                Boxes().AcceptFileDialog(file);
                Run(IDM_FileSaveAs1);
            } else {
                SaveProjectAs(file, "first note\r\n");
            }
            state.make();
            const std::string before = BytesOrNone(file);
            road.change();
            if (road.page != Page::None) ShowPage(road.page);
            Boxes().Clear();

            const Then then = road.page != Page::None ? state.pageRoads : state.projectRoads;
            if (then != Then::Written) Boxes().AcceptFileDialog(chosen);
            road.save();

            const std::string saved = BytesOrNone(then == Then::Written ? file : chosen);
            EXPECT_NE(saved.find(std::string(road.written) + "\r\n"), std::string::npos) << saved;
            EXPECT_EQ(Boxes().FileDialogs().size(), then == Then::Written ? 0u : 1u);
            if (then != Then::Written) {
                EXPECT_EQ(BytesOrNone(file), before) << "the remembered file changed";
            }
            EXPECT_EQ(Form().Closed(), road.closes);
            if (!road.closes) {
                EXPECT_EQ(Form().LabelMessage.Text(), then == Then::Asked ? road.word : "");
            }
            Boxes().ExpectEveryAnswerUsed();
        }
    }
}

// A text page takes its file again at each Open and each save: Save goes on writing
// without a dialog over what the page itself wrote, UTF-8 mark included, asks once
// another program has written the file, and writes again after the page opened it anew.
TEST_F(SaveOverChangedFileTest, ATextPageTakesItsFileAgainAtEachOpenAndSave) {
    StartOnLockPage();
    auto& f = Form();
    const std::string file = Folder() + "\\page.txt", mark = "\xEF\xBB\xBF";
    struct Case { Page page; qv::ui::Memo* memo; };
    for (Case c : {Case{Page::Messages, &f.MemoMessages}, Case{Page::LockBatchFile, &f.MemoLockBatchFile},
                   Case{Page::Notes, &f.MemoNotes}}) {
        SCOPED_TRACE(static_cast<int>(c.page));
        ShowPage(c.page);
        WriteWholeFile(file, mark + "from disk\r\n");
        Boxes().Clear();
        Boxes().AcceptFileDialog(file);
        PressKey('O', true);
        ASSERT_EQ(c.memo->Text(), "from disk\r\n");
        for (const char* text : {"first", "second"}) {
            c.memo->SetText(text);
            PressKey('S', true);
            EXPECT_EQ(ReadWholeFile(file), mark + text);
        }
        EXPECT_EQ(Boxes().FileDialogs().size(), 1u);  // the Open's

        WriteWholeFile(file, "another program's text");
        c.memo->SetText("third");
        Boxes().CancelFileDialog();
        PressKey('S', true);
        EXPECT_EQ(Boxes().FileDialogs().size(), 2u);
        EXPECT_EQ(ReadWholeFile(file), "another program's text");
        EXPECT_EQ(f.LabelMessage.Text(), kTextFileChanged);

        Boxes().AcceptFileDialog(file);
        PressKey('O', true);
        EXPECT_EQ(f.LabelMessage.Text(), "");
        c.memo->SetText("fourth");
        PressKey('S', true);
        EXPECT_EQ(Boxes().FileDialogs().size(), 3u);
        EXPECT_EQ(ReadWholeFile(file), "fourth");
        Boxes().ExpectEveryAnswerUsed();
    }
    EXPECT_TRUE(Boxes().Boxes().empty());
}

// Yes at closing, when the save must ask for a name and the user cancels the dialog:
// nothing is written and the window stays open with the project, to be saved elsewhere
// or closed with No.
TEST_F(SaveOverChangedFileTest, CancellingTheSaveOnClosingKeepsTheWindowOpenWithTheProject) {
    const std::string file = Folder() + "\\my.qvp";
    struct Case {
        const char* what;
        std::function<void()> before;
        const char* word;
    };
    const Case cases[] = {
        {"the project's file holds an unknown key",
         [&] {
             SaveProjectAs(file, "first note\r\n");
             WriteWholeFile(file, ReadWholeFile(file) + "X99 another program's line\r\n");
         },
         kProjectKeepsNotEveryLine},
        {"no project name", [] {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(file.c_str());
        DeleteSettings();
        StartOnLockPage();
        FillProject();
        c.before();
        const std::string before = BytesOrNone(file);
        Form().MemoNotes.SetText("the only copy");
        Boxes().Clear();
        Boxes().AnswerBox(BoxAnswer::Yes);
        Boxes().CancelFileDialog();
        CloseWindow();
        ASSERT_FALSE(Form().Closed());
        EXPECT_EQ(Boxes().FileDialogs().size(), 1u);
        EXPECT_EQ(Form().MemoNotes.Text(), "the only copy");
        EXPECT_EQ(Form().LabelMessage.Text(), c.word);
        EXPECT_EQ(BytesOrNone(file), before);
        EXPECT_FALSE(ReadSetting("Options\\Windows", "WindowState"));  // settings are stored only by a close
        // The focus is on a visible control of the window.
        EXPECT_TRUE(GetFocus() && IsWindowVisible(GetFocus()) && IsChild(Form().Handle(), GetFocus()));

        // No closes it.
        Boxes().AnswerBox(BoxAnswer::No);
        CloseWindow();
        EXPECT_TRUE(Form().Closed());
        EXPECT_EQ(BytesOrNone(file), before);
    }
}

}  // namespace
}  // namespace qvtest
