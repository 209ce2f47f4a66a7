// The window manager's close is the main frame's Close, or only brings a
// modal box forward; the window destroyed under the program or its X server
// going away ends it cleanly.
#include <gtest/gtest.h>

#include <algorithm>

#include "x_session.h"

namespace {

class Closing : public xtest::XTest {
protected:
    Closing() : XTest({"xdotool", "wmctrl"}, true) {}
    // Closes the window as its close button would: through the window
    // manager, once it manages the window.
    void WindowManagerClose() {
        EXPECT_TRUE(xtest::Eventually(
            [&] { return server().Shell("wmctrl -l").find("Varnek") != std::string::npos; }));
        server().Shell("wmctrl -c Varnek");
    }
};

bool Asked(const xtest::Program& run, const std::string& question) {
    const auto trace = run.Trace();
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) {
        return l.rfind("WinMessageBox(", 0) == 0 && l.find(question) != std::string::npos;
    });
}

TEST_F(Closing, WithHelpOpenRunsTheCloseRoadWithItsQuestion) {
    xtest::Program run(server(), {});
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << run.Err();
    const std::string before = server().Shell("cat " + run.Path("work/varnek.ini") + " | md5sum");
    // Delete the first preference, leaving the list unsaved, then open help.
    server().Shell("xdotool key ctrl+d");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSetWindowPos(") >= 1; }));
    server().Shell("xdotool key space Return");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinDlgBox(") == 1; }));
    server().Shell("xdotool key alt+h Return");
    ASSERT_TRUE(xtest::Eventually(
        [&] { return run.Count("WinCreateStdWindow(HWND_DESKTOP, 0x00000000, 0x006B, \"HelpText\"") == 1; }));

    WindowManagerClose();
    // The question waits for its answer (help closing alone would not ask):
    // No, typed until the box has come up and taken it.
    server().Shell("sleep 0.3");
    EXPECT_TRUE(run.Running());
    EXPECT_TRUE(xtest::Eventually([&] {
        server().Shell("xdotool key n");
        return run.Wait(300) >= 0;
    }));
    EXPECT_EQ(run.Wait(0), 0) << run.Err();
    EXPECT_TRUE(Asked(run, "Save preference list changes?"));
    EXPECT_EQ(server().Shell("cat " + run.Path("work/varnek.ini") + " | md5sum"), before) << "answered No";
}

TEST_F(Closing, WhileAModalDialogIsUpOnlyBringsItForward) {
    xtest::Program run(server(), {});
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << run.Err();
    server().Shell("xdotool key alt+p a");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSetWindowPos(") >= 1; })) << "Save As is up";
    WindowManagerClose();
    server().Shell("sleep 0.5");
    EXPECT_TRUE(run.Running());
    EXPECT_EQ(run.Count("WinDlgBox("), 0) << "the dialog was not ended by the close";
    // It still has the keyboard: a name typed there and Esc end it as the user chose.
    server().Shell("xdotool type Evening");
    server().Shell("xdotool key Escape");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinDlgBox(") == 1; }));
    EXPECT_EQ(run.Trace().back().rfind("WinDlgBox(", 0), 0u);
    WindowManagerClose();
    EXPECT_EQ(run.Wait(10000), 0) << "with nothing unsaved the close ends the program: " << run.Err();
}

// What is left when the window goes: exit 1, a line that says so, no X error.
void ExpectCleanEnd(xtest::Program& run) {
    EXPECT_EQ(run.Wait(10000), 1) << run.Err();
    const std::string err = run.Err();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.find("X Error"), std::string::npos) << err;
    EXPECT_EQ(err.find("XIO"), std::string::npos) << err;
}

TEST_F(Closing, WindowDestroyedByAnotherClientEndsCleanly) {
    xtest::Program run(server(), {});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    server().Shell("xdotool windowclose " + window);
    ExpectCleanEnd(run);
}

TEST_F(Closing, XServerGoingAwayEndsCleanly) {
    xtest::Program run(server(), {});
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << run.Err();
    server().Kill();
    ExpectCleanEnd(run);
}

}  // namespace
