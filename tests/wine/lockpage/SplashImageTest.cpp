// The image choice of the splash screen: its boxes, the shared open and save dialogs
// and the byte-for-byte copy into the images folder.
#include <string>
#include <vector>

#include "core/AppError.h"
#include "support/MainWindowFixture.h"
#include "workbench/ui/LockPageHandlers.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::BoxKind;

// Two filters, JPEG first, so filter index 1 is JPEG.
constexpr const char* kFilter = "JPEG files (*.jpg)|*.jpg|Bitmap files (*.bmp)|*.bmp";
constexpr const char* kChooseText =
    "Select the image to appear in the Splash Screen. The program looks in the subdirectory IMAGES for "
    "SPLASH.JPG and if not found then SPLASH.BMP and if not found then uses the default image.";

// Bytes of every value, longer than one copy chunk.
std::string ImageBytes(std::size_t size) {
    // Byte i is the low eight bits of (i * 7919) >> 3; for example, i = 1 gives 989, whose low
    // byte is 221, so the data holds bytes of many values, which a text-mode copy would alter.
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
    return bytes;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class SplashImageTest : public MainWindowTest {
protected:
    // The Quick Start page is off, the splash screen option is set to index 1, and the Images
    // folder is made ready before each test.
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSetting("Options", "Quick Start", "0");
        Start();
        Form().RadioGroupSplashScreen.SetItemIndex(1);
        CreateDirectoryA(ImagesFolder().c_str(), nullptr);
    }
    std::string ImagesFolder() { return Form().currentFolder + "\\Images"; }
    // "Default" and then "Choose" again, clicked as the user would.
    void SelectChoose() {
        Form().RadioGroupImage.SetItemIndex(0);
        // The click is sent as BM_CLICK to a part of the radio group, so the choice goes through
        // the same handler as a user's click.
        SendMessageA(Form().RadioGroupImage.Parts()[2], BM_CLICK, 0, 0);
        PumpMessages();
    }
};

TEST_F(SplashImageTest, ChoosingAnImageCopiesItIntoTheImagesFolder) {
    auto& f = Form();
    const std::string source = Folder() + "\\photo.bmp";
    const std::string bytes = ImageBytes(150000);
    WriteWholeFile(source, bytes);
    const std::string target = ImagesFolder() + "\\SPLASH.bmp";
    // A larger file already in place shows that the copy both overwrites it and shortens it to the
    // source length.
    WriteWholeFile(target, std::string(200000, 'x'));  // replaced without a question
    // The save dialog is shared and preset with another filter and index, and the checks below
    // show that the image choice sets its own filter again.
    f.SaveDialog1.filter = "Text files (*.txt)|*.txt";
    f.SaveDialog1.filterIndex = 2;
    // The queued answers are used in order: OK to the first box, the source in the open dialog, OK
    // to the second box, then the target in the save dialog.
    Boxes().AnswerBox(BoxAnswer::Ok);
    Boxes().AcceptFileDialog(source);
    Boxes().AnswerBox(BoxAnswer::Ok);
    Boxes().AcceptFileDialog(target);

    f.RadioGroupImage.SetItemIndex(1);
    PumpMessages();

    ASSERT_EQ(Boxes().Boxes().size(), 2u);
    for (const ShownBox& box : Boxes().Boxes()) {
        EXPECT_EQ(box.kind, BoxKind::Information);
        EXPECT_EQ(box.caption, "Information");
    }
    EXPECT_EQ(Boxes().Boxes()[0].text, kChooseText);
    EXPECT_NE(Boxes().Boxes()[1].text.find("IMAGES"), std::string::npos) << Boxes().Boxes()[1].text;

    const auto& dialogs = Boxes().FileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].fileName, "SPLASH.JPG");
    EXPECT_EQ(dialogs[0].filter, kFilter);
    EXPECT_EQ(dialogs[0].filterIndex, 1);
    EXPECT_TRUE(dialogs[1].save);
    EXPECT_EQ(dialogs[1].initialDir, ImagesFolder());
    // The proposed save name keeps the source's extension as written, ".bmp" in lower case.
    EXPECT_EQ(dialogs[1].fileName, "SPLASH.bmp");
    EXPECT_EQ(dialogs[1].filter, kFilter);
    EXPECT_EQ(dialogs[1].filterIndex, 1);

    EXPECT_EQ(ReadWholeFile(target), bytes);
    EXPECT_EQ(ReadWholeFile(source), bytes);
    EXPECT_EQ(f.StatusBar1.SimpleText(), "");
    EXPECT_EQ(f.RadioGroupImage.ItemIndex(), 1);
}

TEST_F(SplashImageTest, TheProposedNameKeepsTheSourceExtensionAndCancelledDialogsCopyNothing) {
    struct Case { std::string source; bool openAccepted; std::string proposed; };
    // "dir.d\\picture" has a dot only in its folder name and gives "SPLASH", so the extension is
    // taken from the file name alone; the last case cancels the open dialog.
    const Case cases[] = {
        {Folder() + "\\logo.JPG", true, "SPLASH.JPG"},
        {Folder() + "\\photo.bmp", true, "SPLASH.bmp"},
        {Folder() + "\\dir.d\\picture", true, "SPLASH"},
        {"", false, ""},
    };
    auto& f = Form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Boxes().Clear();
        Boxes().AnswerBox(BoxAnswer::Ok);
        if (c.openAccepted) {
            Boxes().AcceptFileDialog(c.source);
            Boxes().AnswerBox(BoxAnswer::Ok);
        }
        // The cancel answers the open dialog when no source was queued, and the save dialog
        // otherwise.
        Boxes().CancelFileDialog();

        SelectChoose();

        const auto& dialogs = Boxes().FileDialogs();
        ASSERT_EQ(dialogs.size(), c.openAccepted ? 2u : 1u);
        EXPECT_EQ(Boxes().Boxes().size(), c.openAccepted ? 2u : 1u);
        if (c.openAccepted) {
            EXPECT_EQ(dialogs[1].fileName, c.proposed);
        }
        EXPECT_EQ(f.StatusBar1.SimpleText(), "");
        // The image choice stays on "Choose" even when a dialog is cancelled.
        EXPECT_EQ(f.RadioGroupImage.ItemIndex(), 1);
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((ImagesFolder() + "\\*").c_str(), &found);
    int files = 0;
    if (search != INVALID_HANDLE_VALUE) {
        do files += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // No file in the Images folder after all four cases, so a cancelled dialog copies nothing.
    EXPECT_EQ(files, 0);
}

TEST_F(SplashImageTest, AMissingSourceEndsInTheDefaultErrorBox) {
    auto& f = Form();
    const std::string source = Folder() + "\\missing.jpg";
    const std::string target = ImagesFolder() + "\\SPLASH.jpg";
    Boxes().AnswerBox(BoxAnswer::Ok);
    Boxes().AcceptFileDialog(source);
    Boxes().AnswerBox(BoxAnswer::Ok);
    Boxes().AcceptFileDialog(target);
    Boxes().AnswerBox(BoxAnswer::Ok);

    SelectChoose();

    ASSERT_EQ(Boxes().Boxes().size(), 3u);
    EXPECT_EQ(Boxes().Boxes()[2].kind, BoxKind::Error);
    // The third box is the error for the missing source, raised after both dialogs were accepted.
    EXPECT_EQ(Boxes().Boxes()[2].text, "Cannot open file " + source + ".");
    // The status set when the copy started is left as it was when the copy fails.
    EXPECT_EQ(f.StatusBar1.SimpleText(), "Copying file...");
    EXPECT_FALSE(Exists(target));
}

TEST_F(SplashImageTest, NothingIsAskedWhileAProjectIsBeingOpened) {
    auto& f = Form();
    // While loadingFlag is set, the choice shows no boxes or dialogs and leaves the status as it
    // was.
    f.loadingFlag = true;
    SelectChoose();
    f.loadingFlag = false;
    EXPECT_TRUE(Boxes().Boxes().empty());
    EXPECT_TRUE(Boxes().FileDialogs().empty());
    EXPECT_EQ(f.StatusBar1.SimpleText(), "");
}

TEST_F(SplashImageTest, CopyFileFailuresNameTheFileAndKeepTheStatus) {
    const std::string source = Folder() + "\\splash.jpg";
    WriteWholeFile(source, ImageBytes(1000));
    // A file that someone is writing cannot be the source: writers are refused.
    const std::string beingWritten = Folder() + "\\busy.jpg";
    WriteWholeFile(beingWritten, "x");
    // The writer handle shares both reading and writing, so only the copy's own sharing rules can
    // make its open of the source fail.
    HANDLE writer = CreateFileA(beingWritten.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);

    struct Case { std::string source, target, error; };
    const Case cases[] = {
        {Folder() + "\\none.jpg", ImagesFolder() + "\\a.jpg", "Cannot open file " + Folder() + "\\none.jpg"},
        {beingWritten, ImagesFolder() + "\\b.jpg", "Cannot open file " + beingWritten},
        {source, Folder() + "\\NoSuchFolder\\c.jpg", "Cannot create file " + Folder() + "\\NoSuchFolder\\c.jpg"},
    };
    auto& f = Form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        f.SetStatus("");
        try {
            f.lockPage->CopyFile(c.source, c.target);
            // This is reached only if CopyFile returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const qv::AppError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        EXPECT_EQ(f.StatusBar1.SimpleText(), "Copying file...");
        // No failing case leaves a partial target behind.
        EXPECT_FALSE(Exists(c.target));
    }
    CloseHandle(writer);

    // Both files are closed afterwards, also after a failure: the source can be removed
    // and the target rewritten.
    const std::string target = ImagesFolder() + "\\d.jpg";
    f.lockPage->CopyFile(source, target);
    EXPECT_EQ(f.StatusBar1.SimpleText(), "Done");
    EXPECT_EQ(ReadWholeFile(target), ImageBytes(1000));
    EXPECT_TRUE(DeleteFileA(target.c_str()));
    EXPECT_TRUE(DeleteFileA(source.c_str()));
}

TEST_F(SplashImageTest, ASourceThatOthersReadIsCopied) {
    const std::string source = Folder() + "\\shared.jpg";
    WriteWholeFile(source, ImageBytes(5000));
    // The reader handle shares only reading, so the copy succeeds only if it opens the source for
    // reading alone and shares reading.
    HANDLE reader = CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    const std::string target = ImagesFolder() + "\\SPLASH.jpg";
    Form().lockPage->CopyFile(source, target);
    CloseHandle(reader);
    EXPECT_EQ(ReadWholeFile(target), ImageBytes(5000));
    // An empty source gives an empty target.
    WriteWholeFile(source, "");
    // Copying an empty source still creates the target, and the target is empty, replacing the
    // earlier copy.
    Form().lockPage->CopyFile(source, target);
    EXPECT_EQ(ReadWholeFile(target), "");
}

}  // namespace
}  // namespace qvtest
