// Hints as the mouse brings them up: a control's own hint, and the hint of the page it
// lies on when it has none of its own.
#include "support/MainWindowFixture.h"
#include "support/Hints.h"

namespace qvtest {
namespace {

using qv::ui::Page;

TEST_F(MainWindowTest, TheLockBatchFilePageShowsItsHintWhereNoControlHasItsOwn) {
    WriteSetting("Options", "Quick Start", "0");
    Start();
    auto& f = Form();
    f.ActionLockBatchFileExecute();
    PumpMessages();
    HWND frame = f.Handle();
    HWND page = GetParent(f.MemoLockBatchFile.Handle());
    RECT pageBounds, memoBounds;
    GetWindowRect(page, &pageBounds);
    GetWindowRect(f.MemoLockBatchFile.Handle(), &memoBounds);
    const char* pageHint = "This is your Lock Batch File for TEST PURPOSES ONLY.";
    struct Case {
        const char* where;
        POINT point;
        const char* hint;
    };
    const Case cases[] = {
        {"the memo", CentreOf(f.MemoLockBatchFile.Handle()), pageHint},
        {"the Save button", CentreOf(f.ButtonLockBatchFileSave.Handle()), "Save this batch file to disk."},
        {"the page beside the memo", POINT{(pageBounds.left + memoBounds.left) / 2, CentreOf(page).y}, pageHint},
        {"the Clear button", CentreOf(f.ButtonLockBatchFileClear.Handle()), "Clear this batch file."},
    };
    ASSERT_LT(pageBounds.left + 1, memoBounds.left) << "no room beside the memo";
    for (const Case& c : cases) EXPECT_EQ(TooltipAt(frame, c.point, c.hint), c.hint) << c.where;
}

}  // namespace
}  // namespace qvtest
