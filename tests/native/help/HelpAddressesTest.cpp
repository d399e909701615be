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
        // Number, percent and question signs are escaped: the first would start the
        // fragment, the second an escape, the third the query.
        {"E:\\Kit #2\\100%", "file:///E:/Kit%20%232/100%25/help/contents.html"},
        {"D:\\app dir#1%x", "file:///D:/app%20dir%231%25x/help/contents.html"},
        {"E:\\a%20b c", "file:///E:/a%2520b%20c/help/contents.html"},
        {"E:\\why?\\", "file:///E:/why%3F//help/contents.html"},
        // Characters that no address path holds; a ":" past the drive too.
        {"F:\\\"q\"<>[]^`{|}\\a:b", "file:///F:/%22q%22%3C%3E%5B%5D%5E%60%7B%7C%7D/a%3Ab/help/contents.html"},
        {"G:\\t\tab\x7F", "file:///G:/t%09ab%7F/help/contents.html"},
        // What a path may hold stays: the unreserved marks, sub-delimiters, "@", "/".
        {"H:\\a-b._~!$&'()*+,;=@/c", "file:///H:/a-b._~!$&'()*+,;=@/c/help/contents.html"},
        // ANSI characters stay as they are, as Windows writes them.
        {"C:\\M\xFCller", "file:///C:/M\xFCller/help/contents.html"},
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

TEST(HelpAddresses, DefaultBrowserGetsTheAddressInPlaceOfItsPlaceholders) {
    const std::string address = "file:///D:/app%20dir%231%25x/help/contents.html#URL";
    struct Case {
        const char* command;
        std::string line;
    };
    const Case cases[] = {
        // Wine's own default: the quotes around the placeholder stay.
        {"\"C:\\windows\\system32\\winebrowser.exe\" \"%1\"",
         "\"C:\\windows\\system32\\winebrowser.exe\" \"" + address + "\""},
        {"browser.exe -osint -url %1", "browser.exe -osint -url " + address},
        {"b.exe %1 --again=\"%1\"", "b.exe " + address + " --again=\"" + address + "\""},
        // Without a placeholder the address comes after one blank.
        {"\"C:\\web browser\\b.exe\"", "\"C:\\web browser\\b.exe\" " + address},
        {"C:\\Program Files\\Web\\b.exe", "C:\\Program Files\\Web\\b.exe " + address},
        // As the shell fills them for one document: %L is the document too, %* and %2 to
        // %9 are the further arguments, of which there are none.
        {"\"browser.exe\" \"%L\"", "\"browser.exe\" \"" + address + "\""},
        {"browser.exe %l", "browser.exe " + address},
        {"browser.exe %1 %*", "browser.exe " + address + " "},
        {"browser.exe \"%L\" %2 %3 %4 %5 %6 %7 %8 %9", "browser.exe \"" + address + "\"        "},
        {"browser.exe -url=%1%2", "browser.exe -url=" + address},
        // Only the further arguments: no place for the document, so it goes after a blank.
        {"browser.exe %*", "browser.exe  " + address},
        // Environment references, a lone "%" and "%0" are not placeholders here.
        {"%ProgramFiles%\\b.exe \"%1\"", "%ProgramFiles%\\b.exe \"" + address + "\""},
        {"b.exe 100% %0 %", "b.exe 100% %0 % " + address},
    };
    for (const Case& c : cases) EXPECT_EQ(qv::help::DefaultBrowserCommandLine(c.command, address), c.line) << c.command;
    // A placeholder that the address itself holds is not replaced again.
    EXPECT_EQ(qv::help::DefaultBrowserCommandLine("b.exe %1 %L", "x%1%L%*y"), "b.exe x%1%L%*y x%1%L%*y");
}

}  // namespace
