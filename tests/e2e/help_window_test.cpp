// The help window end to end: where it opens, what it remembers within a
// run, the slider by system version, and new help colours.
#include <gtest/gtest.h>

#include "help_support.h"
#include "support/program_desk.h"
#include "support/trace.h"
#include "window_support.h"

namespace e2e {
namespace {

// Drives the help window with scripted keys, clicks and drags and checks the traced calls for its
// placement, its slider and its colours. The program remembers the window's geometry only while it
// runs, so the tests of reopening close and open help within one script, and a new run begins at
// the first placement again. The mouse points in the scripts are worked out from that placement,
// 316, 120 with a size of 320 by 298 and y counted upwards, and must be changed along with it.
TEST(HelpWindow, ReopensWhereItWasMovedAndResized) {
    support::ProgramDesk desk;
    // The first drag leaves the frame at 216, 20, with its lower right corner at 536, 20, so the
    // second drag takes hold just inside that corner. It moves the corner by -34, 29: the width
    // becomes 286, the height 269 and the bottom 49.
    support::ProgramRun run =
        desk.Varnek({},
                    "key alt+p\nkey f1\ndrag 470 404 370 304\ndrag 534 21 500 50\nkey esc\n"
                    "key alt+p\nkey f1\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto placed = HelpPlacements(run);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], "316, 120, 320, 298, 0x008F");
    // Moved by (-100, -100), then its lower right corner dragged in and up.
    EXPECT_EQ(placed[1], "216, 49, 286, 269, 0x008F");
}

TEST(HelpWindow, ReopensMaximizedWithTheSizeFromBefore) {
    support::ProgramDesk desk;
    // The frame reaches to x 636 and y 418, so 622, 404 lies on the button at the right end of its
    // title bar.
    support::ProgramRun run = desk.Varnek({},
                                          "key alt+p\nkey f1\nclick 622 404\nkey esc\nkey alt+p\nkey f1\n"
                                          "screenshot " +
                                              desk.Path("max.png") + "\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Shown; maximized by its button (the frame's own call, not the
    // program's); shown again maximized with the size from before.
    EXPECT_EQ(HelpPlacements(run),
              (std::vector<std::string>{"316, 120, 320, 298, 0x008F", "316, 120, 320, 298, 0x088F"}));
    EXPECT_TRUE(desk.Exists("max.png"));
}

TEST(HelpWindow, NewRunStartsFromTheFirstGeometryAgain) {
    support::ProgramDesk desk;
    // Only the effect of this run matters: it leaves behind a moved window, which the next run on
    // the same desk must not take up.
    desk.Varnek({}, "key alt+p\nkey f1\ndrag 470 404 370 304\nkey esc\nkey f3\n");
    support::ProgramRun run = desk.Varnek({}, "key alt+p\nkey f1\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(HelpPlacements(run), std::vector<std::string>{"316, 120, 320, 298, 0x008F"});
}

struct SliderCase {
    const char* name;
    const char* version;
    // True when the slider is set at each step of a drag, false when it is set once.
    bool live;
};

class HelpSlider : public testing::TestWithParam<SliderCase> {};

TEST_P(HelpSlider, IsSetDuringTheDragOnlyWhenLive) {
    support::ProgramDesk desk;
    desk.Set("PM_VERSION", GetParam().version);
    support::ProgramRun run =
        desk.Varnek({}, "key alt+h\nkey enter\ndrag 624 373 624 300\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::size_t steps = support::StartingIn(run.trace, "WinScrollWindow(").size();
    // With a single step both kinds of slider would expect one set, and the test could not tell
    // them apart.
    ASSERT_GE(steps, 2u);
    std::vector<std::string> sets;
    for (auto& line : support::StartingIn(run.trace, "WinSendMsg("))
        if (line.find(", SBM_SETPOS, ") != std::string::npos) sets.push_back(line);
    EXPECT_EQ(sets.size(), GetParam().live ? steps : 1u);
    // Either way the slider ends on the line the text reached.
    int last = support::IndexStarting(run.trace, "WinScrollWindow(");
    ASSERT_GE(last, 0);
    EXPECT_GT(support::IndexStarting(run.trace, sets.back()), last);
}

INSTANTIATE_TEST_SUITE_P(Versions, HelpSlider,
                         testing::Values(SliderCase{"OneOne", "10.10", false},
                                         SliderCase{"OneTwo", "10.20", true}),
                         [](const testing::TestParamInfo<SliderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HelpWindow, RestoredHelpColoursPaintTheOpenWindow) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", "[Dusk]\r\nHelpBackground: 0 0 128\r\nHelpText: 255 255 0\r\n\r\n");
    // The click hands the keys to the main window while help stays open behind the restore.
    support::ProgramRun run =
        desk.Varnek({}, "key alt+h\nkey enter\n" + std::string(ActivateMain()) +
                            "key ctrl+r\nkey enter\nscreenshot " + desk.Path("dusk.png") + "\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    int restored = support::IndexStarting(run.trace, "WinSetSysColors(");
    ASSERT_GE(restored, 0);
    // The search starts at the colour change, so the table made when the window first painted does
    // not count.
    int repainted = support::IndexStarting(run.trace, "GpiCreateLogColorTable(", restored);
    ASSERT_GE(repainted, 0);
    // The two colours from the file in hexadecimal: 0 0 128 is 0x000080 and 255 255 0 is 0xFFFF00.
    EXPECT_NE(run.trace[repainted].find("[0x000080 0xFFFF00 "), std::string::npos) << run.trace[repainted];
    EXPECT_TRUE(desk.Exists("dusk.png"));
}

}  // namespace
}  // namespace e2e
