// A memo whose word wrap is switched gets a new edit window (the edit control fixes word
// wrap when it is created). The new window stays the same control for the main window: each
// font applied afterwards lays its page out as if the window had never been replaced, and
// it keeps its place in the tab order, its hint and the focus.
#include "support/Hints.h"
#include "support/LayoutChecks.h"
#include "support/MainWindowFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "resources/ResourceIds.h"

namespace qvtest {
namespace {

// Where each control of a page stands, in Z order, named by class and id.
std::vector<std::string> PlacesOn(HWND page) {
    std::vector<std::string> places;
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
        places.push_back(ClassOf(child) + " " + std::to_string(GetDlgCtrlID(child)) + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top));
    }
    return places;
}

int IdBeside(HWND window, UINT direction) {
    HWND beside = GetWindow(window, direction);
    return beside ? GetDlgCtrlID(beside) : 0;
}

class RecreatedMemoTest : public MainWindowTest {
protected:
    void ApplyFont(const qv::ui::FontChoice& font) {
        Boxes().ScriptFontDialog({font}, true);
        Form().RunCommand(IDM_ActionFont);
        PumpMessages();
    }
};

TEST_F(RecreatedMemoTest, AMemoMadeAnewKeepsItsLayoutTabOrderHintAndFocus) {
    struct Road {
        const char* name;
        int pageCommand;  // shows the page of the first memo
        std::function<std::vector<qv::ui::Memo*>()> memos;  // the first one has the focus
        std::function<void()> run;
        std::function<qv::ui::Control&()> focusAfter;
    };
    const std::string project = Folder() + "\\project.qvp";
    const Road roads[] = {
        {"Open Project", IDM_ActionLockBatchFile,
         [&] {
             auto& f = Form();
             return std::vector<qv::ui::Memo*>{&f.MemoLockBatchFile, &f.MemoMessages, &f.MemoNotes};
         },
         [&] {
             Boxes().AcceptFileDialog(project);
             Form().RunCommand(IDM_FileSaveAll1);
             Boxes().AcceptFileDialog(project);
             Form().RunCommand(IDM_FileOpenAll1);
         },
         [&]() -> qv::ui::Control& { return Form().MemoLockBatchFile; }},
        // The code memo is made without wrap from its template: the road keeps its window.
        {"Code on the Tools page", IDM_ActionTools,
         [&] { return std::vector<qv::ui::Memo*>{&Form().MemoToolsCode}; },
         [&] {
             Form().EditGeneratedLockParameters.SetText("TVQVL.EXE /PKillerApp.exe ");
             Form().ButtonToolsCode.Click();
         },
         [&]() -> qv::ui::Control& { return Form().ButtonToolsCode; }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Start();
        auto& f = Form();
        const std::vector<qv::ui::Memo*> memos = road.memos();
        const qv::ui::FontChoice started{f.windowFont.name, f.windowFont.size, f.windowFont.bold, f.windowFont.italic};
        const qv::ui::FontChoice larger{f.windowFont.name, 12, true};

        // Each memo's page as a font applied lays it out while the memos are the ones
        // created with the window.
        std::vector<std::vector<std::string>> expected;
        ApplyFont(larger);
        for (qv::ui::Memo* memo : memos) expected.push_back(PlacesOn(GetParent(memo->Handle())));
        ApplyFont(started);

        f.RunCommand(road.pageCommand);
        PumpMessages();
        qv::ui::Memo& focused = *memos.front();
        FocusOn(focused);
        std::vector<std::pair<int, int>> neighbours;
        for (qv::ui::Memo* memo : memos)
            neighbours.emplace_back(IdBeside(memo->Handle(), GW_HWNDPREV), IdBeside(memo->Handle(), GW_HWNDNEXT));

        road.run();
        PumpMessages();
        EXPECT_FALSE(focused.WordWrap());
        qv::ui::Control& focusAfter = road.focusAfter();
        EXPECT_EQ(GetFocus(), focusAfter.Handle());
        EXPECT_EQ(f.ActivePart(), focusAfter.Handle());

        ApplyFont(larger);
        for (std::size_t i = 0; i < memos.size(); ++i) {
            SCOPED_TRACE(GetDlgCtrlID(memos[i]->Handle()));
            EXPECT_EQ(PlacesOn(GetParent(memos[i]->Handle())), expected[i]);
            EXPECT_EQ(IdBeside(memos[i]->Handle(), GW_HWNDPREV), neighbours[i].first);
            EXPECT_EQ(IdBeside(memos[i]->Handle(), GW_HWNDNEXT), neighbours[i].second);
        }
        std::string hint = f.HintOf(focused);
        hint = hint.substr(0, hint.find('|'));
        ASSERT_FALSE(hint.empty());
        EXPECT_EQ(TooltipAt(f.Handle(), CentreOf(focused.Handle()), hint), hint);
        EXPECT_EQ(GetFocus(), focusAfter.Handle());
        Boxes().AllowUnscriptedBoxes(true);  // the closing question about the changed project
        CloseWindow();
        Boxes().AllowUnscriptedBoxes(false);
    }
}

}  // namespace
}  // namespace qvtest
