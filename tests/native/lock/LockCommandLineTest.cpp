/*
 * Tests how BuildLockCommandLine turns a LockPage into "TVQVL.EXE " followed by switches, each a
 * slash, a letter and a value, then one blank. It also covers SelectDesignItems, which resolves
 * the three design combos, the design lists whose positions become the /F digits, and
 * LockGenerationLogLines, which reports a finished line. Each parameterized case fills a default
 * page through a lambda and compares the result byte for byte. The case name becomes the test
 * name.
 */
#include "workbench/model/lock/LockCommandLine.h"

#include <gtest/gtest.h>

#include <functional>

#include "workbench/model/lock/LockDesignLists.h"

namespace {

using qv::LockPage;

// name is used as the gtest test name, so it must be unique in the table and made only of letters,
// digits and underscores.
struct CommandLineCase {
    const char* name;
    std::function<void(LockPage&)> fill;
    const char* expected;
};

// Failures print the case name rather than the lambda.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

// An empty field writes no switch, but a single blank is not empty and is written. /P keeps only
// the first 15 characters, blanks included. /N, /O and /T turn blanks, not tabs, into underscores.
// /H, /M and /$ copy the text unchanged, quotes and slashes included. The registration address is
// written as /Q when secure is set and /U otherwise, and secure alone writes nothing.
const CommandLineCase kCommandLineCases[] = {
    {"NothingFilled", [](LockPage&) {}, "TVQVL.EXE "},
    {"OnlyCallingProgram", [](LockPage& p) { p.callingProgram = "APP.EXE"; }, "TVQVL.EXE /PAPP.EXE "},
    {"CallingProgramCutTo15", [](LockPage& p) { p.callingProgram = "ABCDEFGHIJKLMNOPQRST"; },
     "TVQVL.EXE /PABCDEFGHIJKLMNO "},
    {"CallingProgramKeepsBlanks", [](LockPage& p) { p.callingProgram = "My App.exe"; }, "TVQVL.EXE /PMy App.exe "},
    {"CallingProgramOfOneBlank", [](LockPage& p) { p.callingProgram = " "; }, "TVQVL.EXE /P  "},
    {"ContactBlanksAsUnderscores", [](LockPage& p) { p.contactName = "two words"; }, "TVQVL.EXE /Ntwo_words "},
    {"HelpAddressKeepsBlanks", [](LockPage& p) { p.urlHelp = "two words"; }, "TVQVL.EXE /Htwo words "},
    {"ProductNameBlanksAsUnderscores", [](LockPage& p) { p.productName = "My Tool"; }, "TVQVL.EXE /OMy_Tool "},
    {"TitleOfThreeBlanks", [](LockPage& p) { p.title = "   "; }, "TVQVL.EXE /T___ "},
    {"TabsStayInTitle", [](LockPage& p) { p.title = "a\tb c"; }, "TVQVL.EXE /Ta\tb_c "},
    {"EmailAsItIs", [](LockPage& p) { p.email = "a b@x.com"; }, "TVQVL.EXE /Ma b@x.com "},
    {"QuotesApostrophesSlashesUnchanged", [](LockPage& p) { p.urlHelp = "a\"b'c/d"; }, "TVQVL.EXE /Ha\"b'c/d "},
    {"Price", [](LockPage& p) { p.price = "12.50"; }, "TVQVL.EXE /$12.50 "},
    {"PriceOfOneBlankIsWritten", [](LockPage& p) { p.price = " "; }, "TVQVL.EXE /$  "},
    {"SplashDelay4000", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "4000"; }, "TVQVL.EXE /S "},
    {"SplashDelay2500", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "2500"; }, "TVQVL.EXE /S2500 "},
    {"SplashDelay0400", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = "0400"; }, "TVQVL.EXE /S0400 "},
    {"SplashDelay4000WithBlankIsNotExact", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = " 4000"; },
     "TVQVL.EXE /S 4000 "},
    {"SplashDelayEmpty", [](LockPage& p) { p.splashScreen = 1; p.splashDelay = ""; }, "TVQVL.EXE /S "},
    {"SplashNarrow", [](LockPage& p) { p.splashScreen = 1; p.splashShape = 1; }, "TVQVL.EXE /S /V "},
    {"SplashWide", [](LockPage& p) { p.splashScreen = 1; p.splashShape = 2; }, "TVQVL.EXE /S /W "},
    {"SplashRound", [](LockPage& p) { p.splashScreen = 1; p.splashShape = 3; }, "TVQVL.EXE /S /X "},
    {"SplashRectangleWritesNoShape", [](LockPage& p) { p.splashScreen = 1; p.splashShape = 0; }, "TVQVL.EXE /S "},
    {"SplashNoWritesNeitherDelayNorShape",
     [](LockPage& p) { p.splashScreen = 0; p.splashShape = 3; p.splashDelay = "2500"; }, "TVQVL.EXE "},
    {"RegistrationAddressWithoutSsl", [](LockPage& p) { p.url = "buy.example.com"; },
     "TVQVL.EXE /Ubuy.example.com "},
    {"RegistrationAddressWithSsl", [](LockPage& p) { p.url = "buy.example.com"; p.secure = true; },
     "TVQVL.EXE /Qbuy.example.com "},
    {"SslWithoutAddressWritesNothing", [](LockPage& p) { p.secure = true; }, "TVQVL.EXE "},
    {"DesignAllZeroWritesNoF",
     [](LockPage& p) { p.formColorIndex = 0; p.fontNameIndex = 0; p.fontSizeIndex = 0; }, "TVQVL.EXE "},
    {"DesignTeal", [](LockPage& p) { p.formColorIndex = 2; p.formColor = "Teal"; }, "TVQVL.EXE /F200000 "},
    {"DesignLargeBevelWidth", [](LockPage& p) { p.bevelWidth = 3; }, "TVQVL.EXE /F000003 "},
    {"DesignAllSix",
     [](LockPage& p) {
         // /F carries six digits: form color index, font name index, font size index, inner bevel,
         // outer bevel and bevel width. Here 7, 6, 2, 1, 2, 3 give "762123". All zero writes no
         // /F, and an index of -1 counts as 0, so the unselected case yields "000200".
         p.formColorIndex = 7; p.fontNameIndex = 6; p.fontSizeIndex = 2;
         p.bevelInner = 1; p.bevelOuter = 2; p.bevelWidth = 3;
     },
     "TVQVL.EXE /F762123 "},
    {"DesignUnselectedComboCountsAsFirst", [](LockPage& p) { p.fontSizeIndex = -1; p.bevelInner = 2; },
     "TVQVL.EXE /F000200 "},
    {"AllSwitchesInOrder",
     [](LockPage& p) {
         // This case fixes the switch order: F, $, S with its shape, H, M, N, O, P, Q or U, and T
         // last. Every switch is followed by one blank, including the last.
         p.callingProgram = "KillerApp.exe"; p.title = "Killer Demo"; p.productName = "Killer App";
         p.price = "19.95"; p.url = "shop.example.com"; p.secure = true; p.urlHelp = "help.example.com";
         p.email = "sales@example.com"; p.contactName = "Jo Smith"; p.splashScreen = 1;
         // With splash on, /S takes the delay text unless it is exactly "4000" or empty. " 4000"
         // is written, blank and all, because the comparison is on the exact text. Shapes 1, 2 and
         // 3 add /V, /W and /X, and shape 0 adds nothing. With splash off, neither the delay nor
         // the shape is written.
         p.splashDelay = "2500"; p.splashShape = 2; p.formColorIndex = 1; p.bevelOuter = 1;
     },
     "TVQVL.EXE /F100010 /$19.95 /S2500 /W /Hhelp.example.com /Msales@example.com /NJo_Smith /OKiller_App "
     "/PKillerApp.exe /Qshop.example.com /TKiller_Demo "},
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// Each case starts from a default page, so only the fields its lambda sets can differ from
// "TVQVL.EXE ".
TEST_P(CommandLine, IsBuiltByteForByte) {
    LockPage page;
    GetParam().fill(page);
    EXPECT_EQ(qv::BuildLockCommandLine(page), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, testing::ValuesIn(kCommandLineCases),
                         [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

// On a default page the color and size combos have no selection. Each such combo gets index 0 and
// its first item's text, a combo that already has a selection keeps it, and the call returns true
// because something changed.
TEST(SelectDesignItems, SelectsTheFirstItemOfEveryComboWithoutSelection) {
    LockPage page;
    page.fontNameIndex = 3;
    page.fontName = "Impact";
    EXPECT_TRUE(qv::SelectDesignItems(page));
    EXPECT_EQ(page.formColorIndex, 0);
    EXPECT_EQ(page.formColor, "Button Face Gray");
    EXPECT_EQ(page.fontNameIndex, 3);
    EXPECT_EQ(page.fontName, "Impact");
    EXPECT_EQ(page.fontSizeIndex, 0);
    EXPECT_EQ(page.fontSize, "8");
}

// With all three combos selected nothing changes and the call returns false.
TEST(SelectDesignItems, ChangesNothingWhenEveryComboHasASelection) {
    LockPage page;
    page.formColorIndex = 1;
    page.formColor = "Money Green";
    page.fontNameIndex = 0;
    page.fontName = "MS Sans Serif";
    page.fontSizeIndex = 2;
    page.fontSize = "12";
    LockPage before = page;
    EXPECT_FALSE(qv::SelectDesignItems(page));
    EXPECT_EQ(page.formColor, before.formColor);
    EXPECT_EQ(page.fontName, before.fontName);
    EXPECT_EQ(page.fontSize, before.fontSize);
}

// A typed text selects the item it names in any letter case, as auto-complete would; a
// text that names no item leaves a box without selection to take its first item.
TEST(SelectDesignItems, ATypedTextSelectsTheItemItNamesInAnyCase) {
    const struct {
        const char* typed;
        int selected;  // the box's selection before
        // The combo's index expected afterwards.
        int expectedIndex;
        const char* expectedText;
    } colors[] = {
        {"Teal", -1, 2, "Teal"},
        {"tEaL", -1, 2, "Teal"},
        {"INVISIBLE", -1, 7, "Invisible"},
        {"sky blue", 1, 3, "Sky Blue"},          // a selection that the typed text replaced
        {"Mauve", -1, 0, "Button Face Gray"},    // names no item
        {"Tea", -1, 0, "Button Face Gray"},      // a beginning is not a name
        {" Teal", -1, 0, "Button Face Gray"},    // nor a name with a blank before it
        {"Teal ", -1, 0, "Button Face Gray"},
        {"", -1, 0, "Button Face Gray"},
    };
    // Each row starts from a fresh page. A typed text that matches a whole item in any letter case
    // takes that item's index and list spelling, even over an existing selection: "sky blue" with
    // selection 1 ends at 3.
    for (const auto& row : colors) {
        SCOPED_TRACE(std::string("\"") + row.typed + "\"");
        LockPage page;
        page.formColor = row.typed;
        page.formColorIndex = row.selected;
        qv::SelectDesignItems(page);
        EXPECT_EQ(page.formColorIndex, row.expectedIndex);
        EXPECT_EQ(page.formColor, row.expectedText);
    }
    // Every box: the font name and size too, and the "/F" digits follow.
    LockPage page;
    // All three combos resolve from their texts in one call. The second call finds every combo
    // selected and returns false.
    page.formColor = "teal";
    page.fontName = "VERDANA";
    page.fontSize = "12";
    EXPECT_TRUE(qv::SelectDesignItems(page));
    EXPECT_EQ(page.fontName, "Verdana");
    EXPECT_EQ(page.fontSizeIndex, 2);
    EXPECT_FALSE(qv::SelectDesignItems(page));
    // BuildLockCommandLine resolves typed texts without a prior SelectDesignItems call: "tEaL"
    // becomes color digit 2 and "georgia" becomes font digit 6.
    LockPage typed;
    typed.formColor = "tEaL";
    typed.fontName = "georgia";
    typed.fontSize = "14";
    EXPECT_EQ(qv::BuildLockCommandLine(typed), "TVQVL.EXE /F260000 ");
}

// Pins the list positions that the /F digits and the splash settings rely on.
TEST(DesignLists, HoldTheItemsInTheirOrder) {
    EXPECT_EQ(qv::kLockFormColors[2], "Teal");
    EXPECT_EQ(qv::kLockFormColors[7], "Invisible");
    EXPECT_EQ(qv::kLockFontNames[0], "MS Sans Serif");
    EXPECT_EQ(qv::kLockFontNames[6], "Georgia");
    EXPECT_EQ(qv::kLockFontSizes[1], "10");
    EXPECT_EQ(qv::kLockBevelStyles[3], "Space");
    EXPECT_EQ(qv::kLockBevelWidths[3], "Large");
    EXPECT_EQ(qv::kLockSplashShapes[qv::kLockSplashRound], "Round");
    EXPECT_EQ(qv::kLockSplashDisplays[qv::kLockSplashYes], "Yes");
    EXPECT_EQ(qv::kLockSplashImages[1], "Choose");
}

// Builds a line of exactly length characters. The 12-character prefix, then x characters, then the
// closing blank: for 255 that is 12 + 242 + 1. length must be at least 13.
std::string CommandLineOfLength(std::size_t length) {
    std::string line = "TVQVL.EXE /T";
    line.append(length - line.size() - 1, 'x');
    return line + " ";
}

// Three lines: the clipboard statement, the byte count (10 characters for "TVQVL.EXE " plus 10 for
// "/PAPP.EXE " gives 20), and the line itself.
TEST(GenerationLogLines, ReportTheCommandLineAndItsLength) {
    EXPECT_EQ(qv::LockGenerationLogLines("TVQVL.EXE /PAPP.EXE ", true),
              (std::vector<std::string>{
                  "LOCK: Generated the Lock Parameters. They are currently in the clipboard.",
                  "LOCK: The Lock Parameters are 20 bytes in length.",
                  "LOCK: The Lock Parameters are: TVQVL.EXE /PAPP.EXE ",
              }));
}

// A false clipboard result replaces only the first line.
TEST(GenerationLogLines, SayTheCommandLineIsNotInTheClipboardWhenItCouldNotBePutThere) {
    EXPECT_EQ(qv::LockGenerationLogLines("TVQVL.EXE /PAPP.EXE ", false),
              (std::vector<std::string>{
                  "LOCK WARNING: Generated the Lock Parameters, but the clipboard could not be opened. They are "
                  "not in the clipboard.",
                  "LOCK: The Lock Parameters are 20 bytes in length.",
                  "LOCK: The Lock Parameters are: TVQVL.EXE /PAPP.EXE ",
              }));
}

// The length warning is added as a fourth line only from 256 characters up; at 255 there are still
// three lines.
TEST(GenerationLogLines, WarnOnlyAbove255Characters) {
    const std::string warning =
        "LOCK WARNING: The Lock Parameters are too long and may cause problems. You will have to split them up "
        "in your program via concatenation.";
    auto at255 = qv::LockGenerationLogLines(CommandLineOfLength(255), true);
    ASSERT_EQ(at255.size(), 3u);
    EXPECT_EQ(at255[1], "LOCK: The Lock Parameters are 255 bytes in length.");
    auto at256 = qv::LockGenerationLogLines(CommandLineOfLength(256), true);
    ASSERT_EQ(at256.size(), 4u);
    EXPECT_EQ(at256[1], "LOCK: The Lock Parameters are 256 bytes in length.");
    EXPECT_EQ(at256[3], warning);
}

}  // namespace
