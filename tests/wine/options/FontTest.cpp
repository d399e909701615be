// The Options menu's Font command: only Apply sets and stores the window's font; the
// dialog remembers the last choice from one opening to the next.
#include "support/MainWindowFixture.h"

#include <dlgs.h>

#include <algorithm>

#include "resources/ResourceIds.h"
#include "support/RealDialogs.h"

namespace qvtest {
namespace {

using qv::ui::FontChoice;

FontChoice Font(const char* name, int size, bool bold = false, bool italic = false, bool underline = false) {
    FontChoice font;
    font.name = name;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
    return font;
}

void ExpectFont(const FontChoice& actual, const FontChoice& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.size, expected.size);
    EXPECT_EQ(actual.bold, expected.bold);
    EXPECT_EQ(actual.italic, expected.italic);
    EXPECT_EQ(actual.underline, expected.underline);
    EXPECT_EQ(actual.strikeout, expected.strikeout);
}

TEST_F(MainWindowTest, ApplySetsTheWindowsFontAndItsOwnFontCopiesAndStoresIt) {
    Start();
    auto& form = Form();
    const qv::ui::FontSpec notesFont = form.MemoNotes.CurrentFont();
    Boxes().ScriptFontDialog({Font("Arial", 10, false, true)}, false);
    PressKey('F', true, true);

    ASSERT_EQ(Boxes().FontDialogs().size(), 1u);
    const auto& request = Boxes().FontDialogs()[0];
    EXPECT_EQ(request.minSize, 8);
    EXPECT_EQ(request.maxSize, 12);
    ExpectFont(request.font, Font("MS Sans Serif", 8));

    const qv::ui::FontSpec& font = form.windowFont;
    EXPECT_EQ(font.name, "Arial");
    EXPECT_EQ(font.size, 10);
    EXPECT_TRUE(font.italic);
    EXPECT_FALSE(font.bold);
    EXPECT_EQ(form.EditLockCallingProgram.CurrentFont(), font);
    EXPECT_EQ(form.ButtonOK.CurrentFont(), font);
    for (const qv::ui::Control* memo : {&form.MemoMessages, &form.MemoLockBatchFile}) {
        EXPECT_TRUE(memo->HasOwnFont());
        EXPECT_EQ(memo->CurrentFont(), font);
    }
    qv::ui::FontSpec messageFont = font;
    messageFont.color = qv::ui::kMaroon;
    EXPECT_EQ(form.LabelMessage.CurrentFont(), messageFont);
    EXPECT_EQ(form.MemoNotes.CurrentFont(), notesFont);  // a font of its own stays

    EXPECT_EQ(ReadSetting("Options\\Fonts", "FontName"), "Arial");
    EXPECT_EQ(ReadSetting("Options\\Fonts", "FontSize"), "10");
    EXPECT_EQ(ReadSetting("Options\\Fonts", "FontStyleItalic"), "-1");
    for (const char* name : {"FontStyleBold", "FontStyleUnderline", "FontStyleStrikeout"})
        EXPECT_EQ(ReadSetting("Options\\Fonts", name), "0") << name;

    // The next start reads the stored font back.
    CloseWindow();
    Start();
    EXPECT_EQ(Form().windowFont.name, "Arial");
    EXPECT_EQ(Form().windowFont.size, 10);
    EXPECT_TRUE(Form().windowFont.italic);
}

TEST_F(MainWindowTest, OkWithoutApplyChangesNothingButTheNextOpeningShowsTheChoice) {
    Start();
    const qv::ui::FontSpec before = Form().windowFont;
    Boxes().ScriptFontDialog({}, true, Font("Arial", 12, true));
    Form().RunCommand(IDM_ActionFont);
    EXPECT_EQ(Form().windowFont, before);
    EXPECT_EQ(Form().MemoMessages.CurrentFont(), before);
    EXPECT_FALSE(ReadSetting("Options\\Fonts", "FontSize"));
    EXPECT_FALSE(ReadSetting("Options\\Fonts", "FontName"));

    Boxes().ScriptFontDialog({}, false);
    Form().RunCommand(IDM_ActionFont);
    ASSERT_EQ(Boxes().FontDialogs().size(), 2u);
    ExpectFont(Boxes().FontDialogs()[1].font, Font("Arial", 12, true));
}

TEST_F(MainWindowTest, EachApplyCountsAndTheLastAppliedFontOpensTheNextDialogAfterCancel) {
    Start();
    Boxes().ScriptFontDialog({Font("Arial", 12, true), Font("Courier New", 9, false, false, true)}, false);
    Form().RunCommand(IDM_ActionFont);
    EXPECT_EQ(Form().windowFont.name, "Courier New");
    EXPECT_EQ(Form().windowFont.size, 9);
    EXPECT_FALSE(Form().windowFont.bold);
    EXPECT_TRUE(Form().windowFont.underline);
    EXPECT_EQ(ReadSetting("Options\\Fonts", "FontSize"), "9");
    EXPECT_EQ(ReadSetting("Options\\Fonts", "FontStyleBold"), "0");
    EXPECT_EQ(ReadSetting("Options\\Fonts", "FontStyleUnderline"), "-1");

    Boxes().ScriptFontDialog({}, false);
    Form().RunCommand(IDM_ActionFont);
    ASSERT_EQ(Boxes().FontDialogs().size(), 2u);
    ExpectFont(Boxes().FontDialogs()[1].font, Font("Courier New", 9, false, false, true));
}

// The face that a control's font is drawn with: for a face the system lacks, the one it
// uses instead.
std::string DrawnFace(HWND control) {
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof face, face);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return face;
}

// A vertical face ("@" and a face name, as the screen lists one for a font that also lays
// text sideways) for this process while it lives: a copy of Wine's small bitmap font under
// such a name, so that the font dialog has one to leave out on any machine.
class VerticalFace {
public:
    static constexpr const char* kName = "@Qvane Face";  // as long as the name it replaces

    explicit VerticalFace(const std::string& folder) : file_(folder + "\\vertical.fon") {
        std::string font = ReadWholeFile(QV_WINE_SMALL_FONT);
        const std::string upright = "Small Fonts";
        for (std::size_t at = font.find(upright); at != std::string::npos; at = font.find(upright, at))
            font.replace(at, upright.size(), kName);
        WriteWholeFile(file_, font);
        added_ = AddFontResourceExA(file_.c_str(), FR_PRIVATE, nullptr);
    }
    ~VerticalFace() {
        if (added_) RemoveFontResourceExA(file_.c_str(), FR_PRIVATE, nullptr);
    }
    VerticalFace(const VerticalFace&) = delete;
    VerticalFace& operator=(const VerticalFace&) = delete;

    // Whether the screen lists the face, as the font dialog enumerates faces.
    static bool Listed() {
        LOGFONTA every{};
        every.lfCharSet = DEFAULT_CHARSET;
        bool listed = false;
        HDC screen = GetDC(nullptr);
        EnumFontFamiliesExA(screen, &every, Note, reinterpret_cast<LPARAM>(&listed), 0);
        ReleaseDC(nullptr, screen);
        return listed;
    }

private:
    static int CALLBACK Note(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM listed) {
        if (lstrcmpA(font->lfFaceName, kName) == 0) *reinterpret_cast<bool*>(listed) = true;
        return 1;
    }

    std::string file_;
    int added_ = 0;
};

// The real font dialog opens on the face the window is drawn with, selected in its face
// box, never on the first face of its list (a vertical "@" face where the screen lists
// one), and lists no vertical face, though the screen lists one.
TEST_F(MainWindowTest, TheRealFontDialogOpensOnTheWindowsOwnFace) {
    VerticalFace vertical(Folder());
    ASSERT_TRUE(VerticalFace::Listed());
    Start();
    std::string selected, shown;
    std::vector<std::string> faces;
    {
        RealDialogs dialogs(Boxes(), IDCANCEL, [&](HWND dialog) {
            HWND box = GetDlgItem(dialog, cmb1);
            selected = qv::ui::ComboItemText(box, static_cast<int>(SendMessageA(box, CB_GETCURSEL, 0, 0)));
            shown = WindowText(box);
            for (int i = 0, count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0)); i < count; ++i)
                faces.push_back(qv::ui::ComboItemText(box, i));
        });
        Form().RunCommand(IDM_ActionFont);
        ASSERT_EQ(dialogs.Closed().size(), 1u);
    }
    const std::string windowFace = DrawnFace(Form().EditLockCallingProgram.Handle());
    ASSERT_FALSE(windowFace.empty());
    EXPECT_EQ(selected, windowFace);
    EXPECT_EQ(shown, windowFace);
    for (const std::string& face : faces) EXPECT_NE(face.front(), '@') << face;
    // Cancel changed nothing.
    EXPECT_EQ(Form().windowFont.name, "MS Sans Serif");
    EXPECT_FALSE(ReadSetting("Options\\Fonts", "FontName"));
}

}  // namespace
}  // namespace qvtest
