// The window's place at start: a stored "Maximized" survives a box during creation, and
// wherever no stored placement applies the window stands centred on the desktop.
#include "support/MainWindowFixture.h"

#include <cstdlib>

#include "support/RealDialogs.h"

namespace qvtest {
namespace {

RECT NormalBounds(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    return placement.rcNormalPosition;
}

void ExpectCentredOnTheDesktop(const RECT& bounds) {
    RECT desktop;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    EXPECT_NEAR(bounds.left + bounds.right, desktop.left + desktop.right, 2);
    EXPECT_NEAR(bounds.top + bounds.bottom, desktop.top + desktop.bottom, 2);
}

struct CreationBox {
    const char* road;
    std::vector<std::string> arguments;
    const char* fontSize;  // null: not stored
};

TEST_F(MainWindowTest, AStoredMaximizedSurvivesABoxDuringCreation) {
    const CreationBox roads[] = {
        {"an argument that is refused", {"y.txt"}, nullptr},
        {"a font size that does not convert", {}, "12a"},
    };
    for (const CreationBox& road : roads) {
        SCOPED_TRACE(road.road);
        DeleteSettings();
        WriteSetting("Options", "Quick Start", "0");
        WriteSetting("Options\\Windows", "WindowState", "Maximized");
        if (road.fontSize) WriteSetting("Options\\Fonts", "FontSize", road.fontSize);
        {
            RealDialogs dialogs(Boxes(), IDOK);
            Start(road.arguments);
            EXPECT_EQ(dialogs.Closed().size(), 1u);
        }
        EXPECT_TRUE(IsZoomed(Form().Handle()));
        ExpectCentredOnTheDesktop(NormalBounds(Form().Handle()));
        CloseWindow();
        EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Maximized");
        form_.reset();
    }
}

TEST_F(MainWindowTest, WithoutAStoredPlacementTheWindowIsCentred) {
    struct Case {
        const char* road;
        const char* state;
        const char* fontSize;  // null: not stored
    };
    const Case cases[] = {
        {"lower-case normal", "normal", nullptr},
        {"minimised at start, normal at its first activation", "Minimized", nullptr},
        {"restored after a maximised start", "Maximized", nullptr},
        {"a creation error before the placement", "Normal", "12a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        DeleteSettings();
        WriteSetting("Options", "Quick Start", "0");
        WriteSetting("Options\\Windows", "WindowState", c.state);
        if (c.fontSize) WriteSetting("Options\\Fonts", "FontSize", c.fontSize);
        Boxes().AllowUnscriptedBoxes(true);
        Start();
        if (IsZoomed(Form().Handle())) {
            ShowWindow(Form().Handle(), SW_RESTORE);
            PumpMessages();
        }
        EXPECT_FALSE(IsIconic(Form().Handle()));
        RECT bounds;
        GetWindowRect(Form().Handle(), &bounds);
        ExpectCentredOnTheDesktop(bounds);
        form_.reset();
    }
}

}  // namespace
}  // namespace qvtest
