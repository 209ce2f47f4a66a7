// The window backend on a real X server: the program opens its X window,
// follows the script, writes a screenshot and ends normally.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/program_desk.h"
#include "support/trace.h"

namespace {

// Width and height from a PNG's IHDR chunk.
bool PngSize(const std::string& png, unsigned* width, unsigned* height) {
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return false;
    auto word = [&](size_t at) {
        return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 |
               (unsigned char)png[at + 2] << 8 | (unsigned char)png[at + 3];
    };
    *width = word(16);
    *height = word(20);
    return true;
}

TEST(DisplayBackend, WindowRunsScriptAndTakesScreenshot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (CI starts Xvfb)";
    support::ProgramDesk desk;
    desk.Set("PM_DISPLAY", "window");
    support::ProgramRun run = desk.Varnek({}, "wait 100\nscreenshot shot.png\nkey alt+f4\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    unsigned width = 0, height = 0;
    ASSERT_TRUE(PngSize(desk.Read("work/shot.png"), &width, &height));
    EXPECT_EQ(width, 640u);
    EXPECT_EQ(height, 480u);
    EXPECT_NE(support::IndexStarting(run.trace, "WinShowWindow("), -1);
}

}  // namespace
