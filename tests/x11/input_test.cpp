// Real X input reaches the desktop as a PM user expects: the wheel scrolls
// the help text under the pointer three lines a notch, the middle button is
// no first button, the first click on an inactive window is delivered, Home,
// End and the keypad arrive as the keys they are, and a minimised main
// window still takes F3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "x_session.h"

namespace {

// Where desktop pixel (x, y) (origin lower left) shows in the window, at the
// zoom the window has now (a whole zoom, centred; the window starts at one
// that fits).
std::string At(const xtest::XServer& server, const std::string& window, int x, int y) {
    const auto [w, h] = server.WindowSize(window);
    const int zoom = std::max(1, std::min(w / 640, h / 480));
    const int left = (w - 640 * zoom) / 2, top = (h - 480 * zoom) / 2;
    return std::to_string(left + x * zoom + zoom / 2) + " " +
           std::to_string(top + (479 - y) * zoom + zoom / 2);
}

class RealInput : public xtest::XTest {
protected:
    RealInput() : XTest({"xdotool"}, false) {}
};

// The help window (shown at 316,120, 320 x 298 on the 640 x 480 desktop)
// holds topic 513, longer than its client: a notch is three line steps of
// the help window's own scrolling, each a WinScrollWindow and the slider set.
TEST_F(RealInput, TheWheelScrollsTheHelpTextUnderThePointer) {
    xtest::Program run(server(), {});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    server().Shell("xdotool key alt+h Return");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSendMsg(hwnd:19, SBM_SETSCROLLBAR") >= 1; }))
        << "help is open";
    server().Shell("sleep 0.2");
    const int before = run.Count("WinScrollWindow(");

    server().Shell("xdotool mousemove --window " + window + " " + At(server(), window, 460, 250) +
                   " click 5");
    EXPECT_TRUE(xtest::Eventually([&] { return run.Count("WinScrollWindow(") == before + 3; }));
    EXPECT_TRUE(xtest::Eventually([&] { return run.Count("WinSendMsg(hwnd:19, SBM_SETPOS, 3, 0)") == 1; }));
    // Over the main window, which has no scroll bar: nothing moves.
    server().Shell("xdotool mousemove --window " + window + " " + At(server(), window, 150, 250) +
                   " click 5");
    server().Shell("sleep 0.3");
    EXPECT_EQ(run.Count("WinScrollWindow("), before + 3);
    // Back up over the help window's scroll bar itself.
    server().Shell("xdotool mousemove --window " + window + " " + At(server(), window, 624, 250) +
                   " click 4");
    EXPECT_TRUE(xtest::Eventually([&] { return run.Count("WinSendMsg(hwnd:19, SBM_SETPOS, 0, 0)") == 1; }));
    EXPECT_EQ(run.Count("WinScrollWindow("), before + 6);

    // The middle button is button 3, which nothing here takes: pressed on
    // the Preference menu's title it opens no menu.
    const int readied = run.Count("WinSendMsg(hwnd:10, MM_SETITEMATTR, ");
    server().Shell("xdotool mousemove --window " + window + " " + At(server(), window, 45, 362) + " click 2");
    server().Shell("sleep 0.3");
    EXPECT_EQ(run.Count("WinSendMsg(hwnd:10, MM_SETITEMATTR, "), readied);
    // Button 1 there, the main window still inactive behind help: the one
    // press activates it and opens the menu.
    server().Shell("xdotool click 1");
    EXPECT_TRUE(
        xtest::Eventually([&] { return run.Count("WinSendMsg(hwnd:10, MM_SETITEMATTR, ") == readied + 4; }));
    server().Shell("xdotool key Escape");
    server().Shell("sleep 0.2");
    ExitWithF3(run);  // help still open
}

// Home, End and the keypad's Home and End (Num Lock off) move the Restore
// list's selection; the restore retitles the main window after the choice.
TEST_F(RealInput, HomeEndAndTheKeypadArriveAsTheirKeys) {
    xtest::Program run(server(), {});
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << run.Err();
    struct Case {
        const char* keys;
        const char* title;
    } cases[] = {
        {"End", "Varnek - Forest Green"},
        {"End Up", "Varnek - Ocean Blue"},
        {"KP_End", "Varnek - Forest Green"},
        {"KP_End KP_Home", "Varnek - Default"},
        {"KP_End KP_Up KP_Up", "Varnek - Desert Sand"},
    };
    int dialogs = 0;
    for (const Case& c : cases) {
        server().Shell("xdotool key ctrl+r");
        ++dialogs;  // the list of six names is filled when the dialog comes up
        ASSERT_TRUE(xtest::Eventually([&] { return run.Containing("LM_INSERTITEM") == 6 * dialogs; }))
            << c.keys;
        const int titled = run.Containing(std::string("WinSetWindowText(hwnd:5, \"") + c.title + "\")");
        server().Shell(std::string("xdotool key ") + c.keys + " Return");
        EXPECT_TRUE(xtest::Eventually([&] {
            return run.Containing(std::string("WinSetWindowText(hwnd:5, \"") + c.title + "\")") == titled + 1;
        })) << c.keys;
        ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinDlgBox(") == dialogs; })) << c.keys;
    }
    ExitWithF3(run);
}

// Minimised from its system menu, the main window is still the active one
// and takes its Exit key.
TEST_F(RealInput, AMinimisedMainWindowStillTakesF3) {
    xtest::Program run(server(), {});
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << run.Err();
    server().Shell("xdotool key alt+space");
    server().Shell("sleep 0.2");
    server().Shell("xdotool key n");
    server().Shell("sleep 0.3");
    EXPECT_TRUE(run.Running());
    ExitWithF3(run);
}

}  // namespace
