// The Control Panel open under a window manager while a restore is typed in
// a terminal: its preview shows the restored scheme, Apply (Enter) with no
// edit puts nothing back, and an edit made in it survives the next restore.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "x_pixels.h"
#include "x_session.h"

namespace {

constexpr std::uint32_t kOceanBackground = 0x1E5A8C;   // "Ocean Blue" Background: 30 90 140
constexpr std::uint32_t kForestBackground = 0x2F4F2F;  // "Forest Green" Background: 47 79 47
constexpr std::uint32_t kForestTitle = 0x2E5E2A;       // "Forest Green" ActiveTitle: 46 94 42
constexpr std::uint32_t kPurple = 0x800080;            // the palette's last colour, End picks it
// A spot of the preview's own desktop in the panel's X window at zoom 1
// (the X window shows the whole desktop, 640 x 480, top-left origin).
constexpr int kPreviewX = 330, kPreviewY = 205;

class ControlFollow : public xtest::XTest {
protected:
    ControlFollow() : XTest({"xdotool", "xwininfo", "wmctrl"}, true) {}

    long Count(const std::string& window, std::uint32_t rgb) {
        return xtest::Grab(server(), window).value_or(xtest::Pixels{}).Count(rgb);
    }
    // What the preview's desktop shows; 0xFFFFFFFF when it cannot be read.
    std::uint32_t Preview(const std::string& window) {
        const auto pixels = xtest::Grab(server(), window);
        return pixels && pixels->width > kPreviewX && pixels->height > kPreviewY
                   ? pixels->At(kPreviewX, kPreviewY)
                   : 0xFFFFFFFF;
    }
    // `varnek NAME` typed in a terminal of the same desktop session: a
    // command-line restore, which opens no window.
    void RestoreFromTerminal(const xtest::Program& beside, const std::string& name) {
        xtest::Program restore(beside, "varnek", {name});
        EXPECT_EQ(restore.Wait(10000), 0) << restore.Err();
    }
    // The live setting `pmdesk show` prints for `key` ("SYSCLR -24").
    std::string Live(const xtest::Program& beside, const std::string& key) {
        const std::string line =
            server().Shell("PM_SESSION=" + beside.Path("session") + " USER_INI=" + beside.Path("os2.ini") +
                           " " VARNEK_BIN_DIR "/pmdesk show | grep '^" + key + " '");
        return line.substr(std::min(line.size(), key.size() + 1));
    }
};

TEST_F(ControlFollow, ARestoreInATerminalReachesThePanelAndApplyKeepsIt) {
    xtest::Program varnek(server(), {}, {{"PM_ZOOM", "1"}});
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << varnek.Err();
    xtest::Program panel(varnek, "pmcontrol", {}, {{"PM_ZOOM", "1"}});
    const std::string panelWindow = xtest::ProgramWindow(server(), "pmcontrol");
    ASSERT_FALSE(panelWindow.empty()) << panel.Err();
    ASSERT_TRUE(xtest::Eventually([&] { return Preview(panelWindow) == 0xCCCCCC; })) << Preview(panelWindow);

    RestoreFromTerminal(varnek, "Ocean Blue");
    EXPECT_TRUE(xtest::Eventually([&] { return Preview(panelWindow) == kOceanBackground; }))
        << "the preview shows Ocean Blue's desktop: " << Preview(panelWindow);

    // Enter is Apply, the default button: with nothing edited it sets nothing.
    server().Shell("xdotool windowfocus --sync " + panelWindow + " key Return");
    server().Shell("sleep 0.5");
    EXPECT_EQ(panel.Count("WinSetSysColors("), 0);
    EXPECT_EQ(panel.Count("WinSetSysValue("), 0);
    EXPECT_EQ(Live(varnek, "SYSCLR -24"), "30 90 140");

    // The desktop background edited (Alt+P, End: purple) is kept through the
    // next restore, whose other colours the panel takes.
    server().Shell("xdotool key alt+p End");
    ASSERT_TRUE(xtest::Eventually([&] { return Preview(panelWindow) == kPurple; })) << Preview(panelWindow);
    RestoreFromTerminal(varnek, "Forest Green");
    EXPECT_TRUE(xtest::Eventually([&] { return Count(panelWindow, kForestTitle) > 0; }))
        << "the title bars take Forest Green's";
    EXPECT_TRUE(xtest::Eventually([&] { return Count(panelWindow, kForestBackground) > 0; }))
        << "the live desktop around the panel is Forest Green's";
    EXPECT_EQ(Preview(panelWindow), kPurple) << "the edited background stays";

    // Apply sets that one colour over Forest Green.
    server().Shell("xdotool key alt+a");
    EXPECT_TRUE(xtest::Eventually([&] { return Live(varnek, "SYSCLR -24") == "128 0 128"; }))
        << Live(varnek, "SYSCLR -24");
    EXPECT_EQ(Live(varnek, "SYSCLR -23"), "46 94 42") << "the active title stays Forest Green's";
    EXPECT_EQ(panel.Count("WinSetSysColors("), 1);
    EXPECT_TRUE(panel.Running()) << panel.Err();
    EXPECT_TRUE(varnek.Running()) << varnek.Err();
}

// Two Control Panels on one desktop: what one applies, the other shows in
// its fields not edited, and its own edit stays.
TEST_F(ControlFollow, ASecondControlPanelFollowsTheFirstsApply) {
    xtest::Program varnek(server(), {}, {{"PM_ZOOM", "1"}});
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << varnek.Err();
    xtest::Program first(varnek, "pmcontrol", {}, {{"PM_ZOOM", "1"}});
    const std::string firstWindow = xtest::ProgramWindow(server(), "pmcontrol");
    ASSERT_FALSE(firstWindow.empty()) << first.Err();
    // The second's own trace and output, beside the first's.
    xtest::Program second(varnek, "pmcontrol", {},
                          {{"PM_ZOOM", "1"}, {"PM_TRACE", varnek.Path("second-trace")}});
    std::string secondWindow;
    ASSERT_TRUE(xtest::Eventually([&] {
        const std::string ids = server().Shell("xdotool search --classname pmcontrol");
        std::istringstream in(ids);
        for (std::string id; in >> id;)
            if (id != firstWindow &&
                server().Shell("xwininfo -id " + id).find("IsViewable") != std::string::npos)
                secondWindow = id;
        return !secondWindow.empty();
    })) << second.Err();

    // The second edits the border width (Alt+W, Right); the first picks
    // purple for the desktop and applies it.
    server().Shell("xdotool windowactivate --sync " + secondWindow + " key alt+w Right");
    server().Shell("xdotool windowactivate --sync " + firstWindow + " key alt+p End alt+a");
    ASSERT_TRUE(xtest::Eventually([&] { return Live(varnek, "SYSCLR -24") == "128 0 128"; }));
    EXPECT_TRUE(xtest::Eventually([&] { return Preview(secondWindow) == kPurple; }))
        << "the second's preview takes the applied desktop: " << Preview(secondWindow);

    // The second's Apply sets its border width alone: the purple stays.
    server().Shell("xdotool windowactivate --sync " + secondWindow + " key alt+a");
    EXPECT_TRUE(xtest::Eventually([&] { return Live(varnek, "SV 4") == "5"; })) << Live(varnek, "SV 4");
    EXPECT_EQ(Live(varnek, "SYSCLR -24"), "128 0 128");
    EXPECT_TRUE(first.Running()) << first.Err();
    EXPECT_TRUE(second.Running()) << second.Err();
}

}  // namespace
