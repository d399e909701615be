// The window's place at start: a stored "Maximized" survives a box during creation,
// wherever no stored placement applies the window stands centred on the desktop, and a
// stored placement off the screen or larger than it lands on the work area.
#include "support/MainWindowFixture.h"

#include <cstdlib>

#include "support/RealDialogs.h"
#include "workbench/ui/WindowPlacement.h"

namespace qvtest {
namespace {

// Reads the restored rectangle from the window placement, not the current bounds, so a maximised
// window still reports where it would stand once restored. The length field must be set before
// GetWindowPlacement fills the structure.
RECT NormalBounds(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    return placement.rcNormalPosition;
}

// Compares sums of opposite edges instead of midpoints, so no halving is needed and a tolerance of
// 2 covers a one-pixel rounding. For example, a work area of 0..1024 and bounds of 112..912 both
// sum to 1024.
void ExpectCentredOnTheDesktop(const RECT& bounds) {
    RECT desktop;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    EXPECT_NEAR(bounds.left + bounds.right, desktop.left + desktop.right, 2);
    EXPECT_NEAR(bounds.top + bounds.bottom, desktop.top + desktop.bottom, 2);
}

// Each entry is one route into a box during creation: the arguments given to Start, and a font
// size to store (null stores none).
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
    // Each road starts from deleted settings with Quick Start off and Maximized stored, so the box
    // is the only difference between them.
    for (const CreationBox& road : roads) {
        SCOPED_TRACE(road.road);
        DeleteSettings();
        WriteSetting("Options", "Quick Start", "0");
        WriteSetting("Options\\Windows", "WindowState", "Maximized");
        if (road.fontSize) WriteSetting("Options\\Fonts", "FontSize", road.fontSize);
        {
            // The dialogs object lives only in this block, and only while Start runs. It answers
            // IDOK, and exactly one box must have closed.
            RealDialogs dialogs(Boxes(), IDOK);
            Start(road.arguments);
            EXPECT_EQ(dialogs.Closed().size(), 1u);
        }
        // After the box, the window is still maximised and its restored rectangle stands centred.
        EXPECT_TRUE(IsZoomed(Form().Handle()));
        ExpectCentredOnTheDesktop(NormalBounds(Form().Handle()));
        // The close writes the settings back; the stored state must still read Maximized, not what
        // the box left behind.
        CloseWindow();
        EXPECT_EQ(ReadSetting("Options\\Windows", "WindowState"), "Maximized");
        // Destroys the form so the next road starts a new window from its own settings.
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
        // The "12a" case shows an error box that no script answers, so unscripted boxes are
        // allowed for every case.
        Boxes().AllowUnscriptedBoxes(true);
        Start();
        // A start that ends maximised is restored first, so GetWindowRect measures the restored
        // rectangle for the centring check.
        if (IsZoomed(Form().Handle())) {
            ShowWindow(Form().Handle(), SW_RESTORE);
            PumpMessages();
        }
        // The case stored as Minimized must not still be iconic here.
        EXPECT_FALSE(IsIconic(Form().Handle()));
        RECT bounds;
        GetWindowRect(Form().Handle(), &bounds);
        ExpectCentredOnTheDesktop(bounds);
        form_.reset();
    }
}

// The work area of the monitor nearest the window. MONITOR_DEFAULTTONEAREST still yields a monitor
// when the stored placement puts the window off every screen.
RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

TEST_F(MainWindowTest, AStoredPlacementOffTheScreenLandsOnTheWorkAreaAndOneOnItIsAppliedExactly) {
    enum class Lands { Exactly, AtTopLeft, AtBottomRight, FillingTheWorkArea };
    struct Case {
        const char* top;
        const char* left;
        // One number is written to all four size values: 760 fits on the screen, and 100000 is
        // larger than any work area.
        const char* size;  // the stored Width, Height, ClientWidth and ClientHeight
        Lands lands;
    };
    const Case cases[] = {
        {"100", "50", "760", Lands::Exactly},
        {"0", "0", "760", Lands::Exactly},
        {"150", "400", "760", Lands::Exactly},
        {"-5000", "-5000", "760", Lands::AtTopLeft},
        {"5000", "5000", "760", Lands::AtBottomRight},
        {"900", "1100", "760", Lands::AtBottomRight},
        {"100", "50", "100000", Lands::FillingTheWorkArea},
        {"60", "124", "100000", Lands::FillingTheWorkArea},
        {"-5000", "5000", "100000", Lands::FillingTheWorkArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("top ") + c.top + ", left " + c.left + ", sizes " + c.size);
        DeleteSettings();
        WriteSetting("Options", "Quick Start", "0");
        WriteSetting("Options\\Windows", "WindowState", "Normal");
        WriteSetting("Options\\Windows", "Top", c.top);
        WriteSetting("Options\\Windows", "Left", c.left);
        for (const char* name : {"Width", "Height", "ClientWidth", "ClientHeight"})
            WriteSetting("Options\\Windows", name, c.size);
        Start();
        HWND window = Form().Handle();
        RECT bounds;
        GetWindowRect(window, &bounds);
        const RECT work = WorkAreaOf(window);
        const qv::ui::WindowPlacement placement(window);
        // A window forced to fill the work area cannot keep a 760 client size, so only the other
        // outcomes check it.
        if (c.lands != Lands::FillingTheWorkArea) {
            // The stored client size is kept wherever the window lands.
            EXPECT_EQ(placement.ClientWidth(), 760);
            EXPECT_EQ(placement.ClientHeight(), 760);
        }
        // Picks the edges to compare. A top and left of -5000 pin the left and top edges to the
        // work area; 5000, or 900 and 1100 with a width of 760, pin the right and bottom edges.
        switch (c.lands) {
        case Lands::Exactly:
            EXPECT_EQ(bounds.left, atoi(c.left));
            EXPECT_EQ(bounds.top, atoi(c.top));
            break;
        case Lands::AtTopLeft:
            EXPECT_EQ(bounds.left, work.left);
            EXPECT_EQ(bounds.top, work.top);
            break;
        case Lands::AtBottomRight:
            EXPECT_EQ(bounds.right, work.right);
            EXPECT_EQ(bounds.bottom, work.bottom);
            break;
        case Lands::FillingTheWorkArea:
            EXPECT_TRUE(EqualRect(&bounds, &work)) << bounds.left << "," << bounds.top << " " << bounds.right << ","
                                                   << bounds.bottom;
            break;
        }
        RECT inside;
        // The intersection equals the bounds only when the bounds lie wholly inside the work area.
        IntersectRect(&inside, &bounds, &work);
        EXPECT_TRUE(EqualRect(&inside, &bounds)) << "not wholly inside the work area";
        // The close stores where the window really stands.
        CloseWindow();
        // Width and height are stored as right minus left and bottom minus top of the rectangle
        // measured at start.
        EXPECT_EQ(ReadSetting("Options\\Windows", "Top"), std::to_string(bounds.top));
        EXPECT_EQ(ReadSetting("Options\\Windows", "Left"), std::to_string(bounds.left));
        EXPECT_EQ(ReadSetting("Options\\Windows", "Width"), std::to_string(bounds.right - bounds.left));
        EXPECT_EQ(ReadSetting("Options\\Windows", "Height"), std::to_string(bounds.bottom - bounds.top));
        form_.reset();
    }
}

}  // namespace
}  // namespace qvtest
