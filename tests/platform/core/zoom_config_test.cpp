// PM_ZOOM is read with the rest of the configuration, so a bad zoom stops
// every run, not only one that opens a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/config.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

// In the table -1 stands for text that must be refused. Leading zeros are accepted, so "03" is 3,
// but a sign, a space, a fraction or trailing letters are not.
TEST(ZoomConfig, AcceptsOnlyWholeZoomsFromOneToSixteen) {
    const struct {
        const char* text;
        int zoom;
    } cases[] = {
        {"1", 1},   {"3", 3},  {"16", 16}, {"03", 3},  {"0", -1},   {"17", -1},
        {"-1", -1}, {"x", -1}, {"2x", -1}, {" 2", -1}, {"2.0", -1}, {"100", -1},
    };
    for (const auto& c : cases) {
        // No case expects -7, so finding it afterwards shows that a refused text leaves the
        // caller's value alone.
        int zoom = -7;
        EXPECT_EQ(pm::config::ParseZoom(c.text, &zoom), c.zoom > 0) << c.text;
        EXPECT_EQ(zoom, c.zoom > 0 ? c.zoom : -7) << c.text;
    }
}

TEST(ZoomConfig, BadZoomEndsAHeadlessRunWithExitTwo) {
    // Both displays must fail alike, with nothing on standard output and one line on standard
    // error.
    for (const char* display : {"headless", "window"}) {
        const support::Ran r = support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "show"},
                                                   {{"PM_ZOOM", "0"}, {"PM_DISPLAY", display}});
        EXPECT_EQ(r.exitCode, 2) << display;
        EXPECT_TRUE(r.out.empty()) << display;
        EXPECT_EQ(r.err, "pmdesk: PM_ZOOM \"0\" is not a zoom: expected a whole number from 1 to 16\n");
    }
    // The same command with a valid zoom succeeds, so the exit code 2 above comes from the zoom.
    const support::Ran fine = support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "show"},
                                                  {{"PM_ZOOM", "2"}, {"PM_DISPLAY", "headless"}});
    EXPECT_EQ(fine.exitCode, 0) << fine.err;
}

}  // namespace
