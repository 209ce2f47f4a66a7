// The X window names the program: found by its title and class, titled
// after the main frame as it changes (or after the main dialog of a program
// that has no other), with the program's icon.
#include <gtest/gtest.h>

#include "x_session.h"

namespace {

class Identity : public xtest::XTest {
protected:
    Identity() : XTest({"xdotool", "xprop"}, true) {}
};

TEST_F(Identity, FoundByNameAndClassWithTheProgramsIcon) {
    xtest::Program run(server(), {});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    EXPECT_EQ(server().Shell("xdotool search --name '^Varnek$'"), window);
    EXPECT_EQ(server().Shell("xdotool search --classname '^varnek$'"), window);
    EXPECT_EQ(server().Shell("xprop -id " + window + " WM_CLASS"),
              "WM_CLASS(STRING) = \"varnek\", \"Varnek\"");
    const std::string icon = server().Shell("xprop -id " + window + " _NET_WM_ICON | head -1");
    EXPECT_NE(icon.find("Icon (32 x 32)"), std::string::npos) << icon;
    // The window manager gave it the keyboard: F3 reaches the program.
    ExitWithF3(run);
}

TEST_F(Identity, TitleFollowsTheMainFrame) {
    xtest::Program run(server(), {});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    EXPECT_EQ(server().Shell("xdotool getwindowname " + window), "Varnek");
    // Restore the second preference: the frame is retitled after it.
    server().Shell("xdotool key ctrl+r");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSetWindowPos(") >= 1; })) << "the dialog is up";
    server().Shell("xdotool key Down Return");
    EXPECT_TRUE(xtest::Eventually([&] {
        return server().Shell("xdotool getwindowname " + window) == "Varnek - Night Work";
    })) << server().Shell("xdotool getwindowname " + window);
    EXPECT_EQ(server().Shell("xdotool search --name 'Night Work'"), window);
    ExitWithF3(run);
}

TEST_F(Identity, AProgramWhoseMainWindowIsADialogIsTitledAfterIt) {
    xtest::Program varnek(server(), {});
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << varnek.Err();
    xtest::Program panel(varnek, "pmcontrol", {});
    const std::string window = xtest::ProgramWindow(server(), "pmcontrol");
    ASSERT_FALSE(window.empty()) << panel.Err();
    EXPECT_TRUE(xtest::Eventually([&] {
        return server().Shell("xdotool getwindowname " + window) == "Control Panel";
    })) << server().Shell("xdotool getwindowname " + window);
    EXPECT_EQ(server().Shell("xprop -id " + window + " WM_CLASS"),
              "WM_CLASS(STRING) = \"pmcontrol\", \"Pmcontrol\"");
    // The window manager's close ends it as its Close button would.
    server().Shell("xdotool windowactivate --sync " + window + " key alt+F4");
    EXPECT_EQ(panel.Wait(10000), 0) << panel.Err();
    ExitWithF3(varnek);
}

}  // namespace
