// The default error box quotes the value it complains about readably, whatever the value
// holds, from the registry at start-up; a page file holding a NUL is refused by name.
#include "support/MainWindowFixture.h"

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::BoxAnswer;
using qv::ui::BoxKind;

TEST_F(MainWindowTest, ARegistryValueThatDoesNotConvertIsQuotedShortAndReadable) {
    struct Case { std::string stored; std::string box; };
    const std::string huge = "12" + std::string(100 * 1024, '7') + "x";
    const Case cases[] = {
        {"12a", "'12a' is not a valid integer value."},
        {huge, "'12" + std::string(48, '7') + "..." + std::string(49, '7') + "x' is not a valid integer value."},
        {"1\t2\r\n", "'1<TAB>2<CR><LF>' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        DeleteSettings();
        Boxes().Clear();
        WriteSetting("Options\\Fonts", "FontSize", c.stored);
        Boxes().AnswerBox(BoxAnswer::Ok);
        Start();
        ASSERT_EQ(Boxes().Boxes().size(), 1u);
        EXPECT_EQ(Boxes().Boxes()[0].text, c.box);
        EXPECT_EQ(Boxes().Boxes()[0].kind, BoxKind::Error);
        form_.reset();
    }
}

// Single-byte text holds no NUL: such a choice line never reaches the conversion, the
// whole file is refused by name.
TEST_F(MainWindowTest, AChoiceLineHoldingANulByteIsRefusedWithTheFilesName) {
    WriteSetting("Options", "Quick Start", "0");
    Start();
    const std::string file = Folder() + "\\choice.qvp";
    WriteWholeFile(file, std::string("L05new.exe\r\nL18\0\r\n", 18));
    Form().ShowPage(qv::ui::Page::Lock);
    Boxes().AcceptFileDialog(file);
    Boxes().AnswerBox(BoxAnswer::Ok);
    SendMessageA(Form().Handle(), WM_COMMAND, MAKEWPARAM(IDM_FileOpen1, 0), 0);
    PumpMessages();
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].text, "Cannot open file " + file + ": it is not single-byte text.");
    EXPECT_EQ(Form().EditLockCallingProgram.Text(), "");
}

}  // namespace
}  // namespace qvtest
