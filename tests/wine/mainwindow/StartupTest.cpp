// Start-up of the main window: settings read with their defaults, the first-run rule,
// placement, fonts, command-line arguments.
#include "support/MainWindowFixture.h"

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

using qv::ui::Page;

TEST_F(MainWindowTest, FirstStartWithAnEmptyRegistry) {
    Start();
    auto& form = Form();
    std::string expected = "%systemroot%" + Folder().substr(2);
    for (const char* name : {"PathApp", "InitialDir", "CurrentDir", "PathProject"})
        EXPECT_EQ(ReadSetting("Path", name), expected) << name;
    EXPECT_EQ(form.applicationFolder, Folder());
    EXPECT_EQ(form.projectFolder, Folder());
    EXPECT_EQ(ReadSetting("Options", "Language"), "4");
    EXPECT_EQ(form.RadioGroupToolsLanguage.ItemIndex(), 4);
    for (const char* name : {"FontSize", "FontName"}) EXPECT_FALSE(ReadSetting("Options\\Fonts", name)) << name;
    EXPECT_FALSE(ReadSetting("Options", "WebBrowser"));
    EXPECT_FALSE(ReadSetting("Options\\Windows", "Top"));
    EXPECT_EQ(form.StatusBar1.SimpleText(), "Ready");
    // The Lock page is brought up first, then the Quick Start page (the flag defaults to true).
    EXPECT_EQ(form.ActivePage(), Page::QuickStart);
    EXPECT_TRUE(form.EditQuickStartCallingProgram.Focused());
    EXPECT_TRUE(ViewItemChecked(IDM_ActionQuickStart));
    EXPECT_FALSE(ViewItemChecked(IDM_ActionPageLock));
    EXPECT_TRUE(Boxes().Boxes().empty());
}

}  // namespace
}  // namespace qvtest
