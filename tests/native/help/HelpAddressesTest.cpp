// The help page addresses and the help browser's command line.
#include <gtest/gtest.h>

#include <string>

#include "workbench/model/help/HelpAddresses.h"

namespace {

using qv::help::HelpPagesOf;

TEST(HelpAddresses, CommandLineForAFolderWithBlanksReadsInFull) {
    const auto pages = HelpPagesOf("D:\\Dev Kit\\Bin");
    EXPECT_EQ(qv::help::HelpBrowserCommandLine(pages.contents, pages),
              "TVBROWSE.EXE /FTervBrowser V1.0 /Sfile:///D:/Dev%20Kit/Bin/help/contents.html "
              "/Cfile:///D:/Dev%20Kit/Bin/help/contents.html /Ifile:///D:/Dev%20Kit/Bin/help/index.html "
              "/Hfile:///D:/Dev%20Kit/Bin/help/help.html");
}

TEST(HelpAddresses, StartAddressGoesAfterSAndTheLocalPagesStay) {
    const auto pages = HelpPagesOf("C:\\Kit");
    const std::string web = qv::help::WebHelpAddress();
    EXPECT_EQ(qv::help::HelpBrowserCommandLine(web, pages),
              "TVBROWSE.EXE /FTervBrowser V1.0 /S" + web +
                  " /Cfile:///C:/Kit/help/contents.html /Ifile:///C:/Kit/help/index.html"
                  " /Hfile:///C:/Kit/help/help.html");
}

TEST(HelpAddresses, ContentsAddressOfVariousFolders) {
    struct Case {
        const char* folder;
        const char* contents;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Kit", "file:///C:/Program%20Files/Kit/help/contents.html"},
        // A drive root keeps its "\", which turns into a doubled "/".
        {"C:\\", "file:///C://help/contents.html"},
        // Number and percent signs pass unescaped; an already escaped blank is not touched again.
        {"E:\\Kit #2\\100%", "file:///E:/Kit%20#2/100%/help/contents.html"},
        {"E:\\a%20b c", "file:///E:/a%20b%20c/help/contents.html"},
        // Every occurrence, doubled blanks and backslashes included.
        {"\\\\server\\share  x", "file://///server/share%20%20x/help/contents.html"},
        {"", "file:////help/contents.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(HelpPagesOf(c.folder).contents, c.contents) << c.folder;
}

TEST(HelpAddresses, IndexHelpOnHelpAndFieldAddresses) {
    const auto pages = HelpPagesOf("D:\\Dev Kit\\Bin");
    EXPECT_EQ(pages.index, "file:///D:/Dev%20Kit/Bin/help/index.html");
    EXPECT_EQ(pages.helpOnHelp, "file:///D:/Dev%20Kit/Bin/help/help.html");
    EXPECT_EQ(qv::help::FieldHelpAddress(pages, "#URL"), "file:///D:/Dev%20Kit/Bin/help/contents.html#URL");
}

TEST(HelpAddresses, WebHelpIsOnTheMakersHost) {
    EXPECT_EQ(qv::help::WebHelpAddress(), "http://www.tervan-software.example/Help/TervBrowser/index.html");
}

}  // namespace
