// The X window names the program: found by its title and class, titled
// after the main frame as it changes, with the program's icon.
#include <gtest/gtest.h>

#include "x_session.h"

namespace {

class Identity : public ::testing::Test {
protected:
    void SetUp() override {
        std::string missing;
        if (xtest::Missing({"xdotool", "xprop", "openbox"}, &missing)) GTEST_SKIP() << missing << " is not installed";
        ASSERT_TRUE(server_.Started());
    }
    xtest::XServer server_{true};
};

TEST_F(Identity, FoundByNameAndClassWithTheProgramsIcon) {
    xtest::Program run(server_, {});
    const std::string window = xtest::VarnekWindow(server_);
    ASSERT_FALSE(window.empty()) << run.Err();
    EXPECT_EQ(server_.Shell("xdotool search --name '^Varnek$'"), window);
    EXPECT_EQ(server_.Shell("xdotool search --classname '^varnek$'"), window);
    EXPECT_EQ(server_.Shell("xprop -id " + window + " WM_CLASS"), "WM_CLASS(STRING) = \"varnek\", \"Varnek\"");
    const std::string icon = server_.Shell("xprop -id " + window + " _NET_WM_ICON | head -1");
    EXPECT_NE(icon.find("Icon (32 x 32)"), std::string::npos) << icon;
    // The window manager gave it the keyboard: F3 reaches the program.
    server_.Shell("xdotool key F3");
    EXPECT_EQ(run.Wait(10000), 0) << run.Err();
}

TEST_F(Identity, TitleFollowsTheMainFrame) {
    xtest::Program run(server_, {});
    const std::string window = xtest::VarnekWindow(server_);
    ASSERT_FALSE(window.empty()) << run.Err();
    EXPECT_EQ(server_.Shell("xdotool getwindowname " + window), "Varnek");
    // Restore the second preference: the frame is retitled after it.
    server_.Shell("xdotool key ctrl+r");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSetWindowPos(") >= 1; })) << "the dialog is up";
    server_.Shell("xdotool key Down Return");
    EXPECT_TRUE(xtest::Eventually([&] { return server_.Shell("xdotool getwindowname " + window) == "Varnek - Night Work"; }))
        << server_.Shell("xdotool getwindowname " + window);
    EXPECT_EQ(server_.Shell("xdotool search --name 'Night Work'"), window);
    server_.Shell("xdotool key F3");
    EXPECT_EQ(run.Wait(10000), 0) << run.Err();
}

}  // namespace
