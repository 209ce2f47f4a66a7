// The Control Panel's X window closed by the window manager asks about
// edits not applied; destroyed under it, or its X server gone, it ends as
// Varnek does: one line naming the edits it leaves, exit 1.
#include <gtest/gtest.h>

#include <algorithm>

#include "x_session.h"

namespace {

class ControlClosing : public xtest::XTest {
protected:
    ControlClosing() : XTest({"xdotool", "wmctrl"}, true) {}

    // Varnek's desk with the Control Panel on it, and three edits made in
    // the panel: the desktop background, the border width, the beep.
    void OpenWithThreeEdits() {
        varnek_ = std::make_unique<xtest::Program>(server(), std::vector<std::string>{});
        ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << varnek_->Err();
        panel_ = std::make_unique<xtest::Program>(*varnek_, "pmcontrol", std::vector<std::string>{});
        window_ = xtest::ProgramWindow(server(), "pmcontrol");
        ASSERT_FALSE(window_.empty()) << panel_->Err();
        server().Shell("xdotool windowfocus --sync " + window_ + " key alt+p Right alt+w Right Right alt+b");
        ASSERT_TRUE(xtest::Eventually([&] { return panel_->Containing("\"~Beep on warnings *\"") > 0; }));
        background_ = Live("SYSCLR -24");
    }
    // How often the panel asked "Apply the changes?" (a box's trace line
    // comes with its answer).
    long Asked() {
        const auto trace = panel_->Trace();
        return std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
            return l.rfind("WinMessageBox(", 0) == 0 && l.find("\"Apply the changes?\"") != std::string::npos;
        });
    }
    std::string Live(const std::string& key) {
        return server().Shell("PM_SESSION=" + varnek_->Path("session") +
                              " " VARNEK_BIN_DIR "/pmdesk show | grep '^" + key + " '");
    }
    // What is left when the window goes: exit 1, one line that says which
    // edits were lost, and nothing applied.
    void ExpectLostEnd(const std::string& how) {
        EXPECT_EQ(panel_->Wait(10000), 1) << how << panel_->Err();
        EXPECT_EQ(panel_->Err(), "pmcontrol: the display " + server().Display() +
                                     " was lost; 3 edited settings were not applied\n")
            << how;
        EXPECT_EQ(Live("SYSCLR -24"), background_) << how << ": nothing applied";
    }

    std::unique_ptr<xtest::Program> varnek_, panel_;
    std::string window_, background_;
};

TEST_F(ControlClosing, TheWindowManagersCloseAsksOnceAndYesApplies) {
    OpenWithThreeEdits();
    server().Shell("wmctrl -c 'Control Panel'");
    // The question waits for its answer; a second close only brings it
    // forward.  Yes, typed until the box has come up and taken it.
    server().Shell("sleep 0.3");
    EXPECT_TRUE(panel_->Running());
    server().Shell("wmctrl -c 'Control Panel'");
    server().Shell("sleep 0.3");
    EXPECT_TRUE(panel_->Running());
    EXPECT_TRUE(xtest::Eventually([&] {
        server().Shell("xdotool key y");
        return panel_->Wait(300) >= 0;
    }));
    EXPECT_EQ(panel_->Wait(0), 0) << panel_->Err();
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(panel_->Err(), "");
    EXPECT_EQ(Live("SYSCLR -24"), "SYSCLR -24 255 0 0");
    EXPECT_EQ(Live("SV 4"), "SV 4 6");
}

TEST_F(ControlClosing, TheWindowDestroyedEndsItNamingTheEdits) {
    OpenWithThreeEdits();
    server().Shell("xdotool windowclose " + window_);
    ExpectLostEnd("window destroyed");
}

TEST_F(ControlClosing, TheXServerGoingEndsItNamingTheEdits) {
    OpenWithThreeEdits();
    server().Kill();
    ExpectLostEnd("server gone");
}

}  // namespace
