// Real X input reaches the desktop as a PM user expects: the wheel scrolls
// the help text under the pointer three lines a notch, the middle button is
// no first button, the first click on an inactive window is delivered, Home,
// End and the keypad arrive as the keys they are, and a minimised main
// window still takes F3.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "x_session.h"

namespace {

// Where desktop pixel (x, y) (origin lower left) shows in the window, at the
// zoom the window has now (a whole zoom, centred; the window starts at one
// that fits).
std::string At(const xtest::XServer& server, const std::string& window, int x, int y) {
    std::istringstream in(server.Shell("xdotool getwindowgeometry --shell " + window));
    int w = 640, h = 480;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("WIDTH=", 0) == 0) w = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) h = std::stoi(line.substr(7));
    }
    int zoom = std::max(1, std::min(w / 640, h / 480));
    const int left = (w - 640 * zoom) / 2, top = (h - 480 * zoom) / 2;
    return std::to_string(left + x * zoom + zoom / 2) + " " + std::to_string(top + (479 - y) * zoom + zoom / 2);
}

int Containing(const xtest::Program& run, const std::string& text) {
    int n = 0;
    for (const std::string& line : run.Trace()) n += line.find(text) != std::string::npos;
    return n;
}

class RealInput : public ::testing::Test {
protected:
    void SetUp() override {
        std::string missing;
        if (xtest::Missing({"xdotool"}, &missing)) GTEST_SKIP() << missing << " is not installed";
        ASSERT_TRUE(server_.Started());
    }
    xtest::XServer server_{false};
};

// The help window (shown at 316,120, 320 x 298 on the 640 x 480 desktop)
// holds topic 513, longer than its client: a notch is three line steps of
// the help window's own scrolling, each a WinScrollWindow and the slider set.
TEST_F(RealInput, TheWheelScrollsTheHelpTextUnderThePointer) {
    xtest::Program run(server_, {});
    const std::string window = xtest::VarnekWindow(server_);
    ASSERT_FALSE(window.empty()) << run.Err();
    server_.Shell("xdotool key alt+h Return");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSendMsg(hwnd:19, SBM_SETSCROLLBAR") >= 1; }))
        << "help is open";
    server_.Shell("sleep 0.2");
    const int before = run.Count("WinScrollWindow(");

    server_.Shell("xdotool mousemove --window " + window + " " + At(server_, window, 460, 250) + " click 5");
    EXPECT_TRUE(xtest::Eventually([&] { return run.Count("WinScrollWindow(") == before + 3; }));
    EXPECT_TRUE(xtest::Eventually([&] { return run.Count("WinSendMsg(hwnd:19, SBM_SETPOS, 3, 0)") == 1; }));
    // Over the main window, which has no scroll bar: nothing moves.
    server_.Shell("xdotool mousemove --window " + window + " " + At(server_, window, 150, 250) + " click 5");
    server_.Shell("sleep 0.3");
    EXPECT_EQ(run.Count("WinScrollWindow("), before + 3);
    // Back up over the help window's scroll bar itself.
    server_.Shell("xdotool mousemove --window " + window + " " + At(server_, window, 624, 250) + " click 4");
    EXPECT_TRUE(xtest::Eventually([&] { return run.Count("WinSendMsg(hwnd:19, SBM_SETPOS, 0, 0)") == 1; }));
    EXPECT_EQ(run.Count("WinScrollWindow("), before + 6);

    // The middle button is button 3, which nothing here takes: pressed on
    // the Preference menu's title it opens no menu.
    const int readied = run.Count("WinSendMsg(hwnd:10, MM_SETITEMATTR, ");
    server_.Shell("xdotool mousemove --window " + window + " " + At(server_, window, 45, 362) + " click 2");
    server_.Shell("sleep 0.3");
    EXPECT_EQ(run.Count("WinSendMsg(hwnd:10, MM_SETITEMATTR, "), readied);
    // Button 1 there, the main window still inactive behind help: the one
    // press activates it and opens the menu.
    server_.Shell("xdotool click 1");
    EXPECT_TRUE(xtest::Eventually([&] { return run.Count("WinSendMsg(hwnd:10, MM_SETITEMATTR, ") == readied + 4; }));
    server_.Shell("xdotool key Escape");
    server_.Shell("sleep 0.2");
    server_.Shell("xdotool key F3");  // the main window's Exit, help still open
    EXPECT_EQ(run.Wait(10000), 0) << run.Err();
}

// Home, End and the keypad's Home and End (Num Lock off) move the Restore
// list's selection; the restore retitles the main window after the choice.
TEST_F(RealInput, HomeEndAndTheKeypadArriveAsTheirKeys) {
    xtest::Program run(server_, {});
    ASSERT_FALSE(xtest::VarnekWindow(server_).empty()) << run.Err();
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
        server_.Shell("xdotool key ctrl+r");
        ++dialogs;  // the list of six names is filled when the dialog comes up
        ASSERT_TRUE(xtest::Eventually([&] { return Containing(run, "LM_INSERTITEM") == 6 * dialogs; })) << c.keys;
        const int titled = Containing(run, std::string("WinSetWindowText(hwnd:5, \"") + c.title + "\")");
        server_.Shell(std::string("xdotool key ") + c.keys + " Return");
        EXPECT_TRUE(xtest::Eventually([&] {
            return Containing(run, std::string("WinSetWindowText(hwnd:5, \"") + c.title + "\")") == titled + 1;
        })) << c.keys;
        ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinDlgBox(") == dialogs; })) << c.keys;
    }
    server_.Shell("xdotool key F3");
    EXPECT_EQ(run.Wait(10000), 0) << run.Err();
}

// Minimised from its system menu, the main window is still the active one
// and takes its Exit key.
TEST_F(RealInput, AMinimisedMainWindowStillTakesF3) {
    xtest::Program run(server_, {});
    ASSERT_FALSE(xtest::VarnekWindow(server_).empty()) << run.Err();
    server_.Shell("xdotool key alt+space");
    server_.Shell("sleep 0.2");
    server_.Shell("xdotool key n");
    server_.Shell("sleep 0.3");
    EXPECT_TRUE(run.Running());
    server_.Shell("xdotool key F3");
    EXPECT_EQ(run.Wait(10000), 0) << run.Err();
}

}  // namespace
