// The size the window opens at: PM_ZOOM when it fits, reduced when it does
// not; the size the last run left, within the room; else the largest whole
// zoom that fits; and never larger than the room.
#include "display/start_size.h"

#include <gtest/gtest.h>

namespace pm::display {
namespace {

TEST(StartSize, ZoomRememberedSizeOrTheLargestThatFitsNeverLargerThanTheRoom) {
    const struct Case {
        const char* what;
        int zoom, rememberedW, rememberedH, roomW, roomH;
        int width, height, takenZoom;
        bool reduced;
    } cases[] = {
        {"largest whole zoom that fits", 0, 0, 0, 1598, 975, 1280, 960, 2, false},
        {"one pixel short of zoom 2", 0, 0, 0, 1279, 2000, 640, 480, 1, false},
        {"PM_ZOOM that fits", 1, 0, 0, 1598, 975, 640, 480, 1, false},
        {"PM_ZOOM 3 on 1600x1000 is reduced", 3, 0, 0, 1598, 975, 1280, 960, 2, true},
        {"PM_ZOOM wins over the remembered size", 1, 900, 700, 1598, 975, 640, 480, 1, false},
        {"the remembered size", 0, 900, 700, 1598, 975, 900, 700, 0, false},
        {"a remembered size larger than the room is cut to it", 0, 3000, 700, 1598, 975, 1598, 700, 0, false},
        {"zoom 1 does not fit: scaled down to the room", 0, 0, 0, 600, 600, 600, 450, 0, false},
        {"PM_ZOOM where zoom 1 does not fit", 2, 0, 0, 600, 300, 400, 300, 0, true},
        {"a room of nothing", 0, 0, 0, 0, -5, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        const StartSize s = ChooseStartSize(640, 480, c.zoom, c.rememberedW, c.rememberedH, c.roomW, c.roomH);
        EXPECT_EQ(s.width, c.width) << c.what;
        EXPECT_EQ(s.height, c.height) << c.what;
        EXPECT_EQ(s.zoom, c.takenZoom) << c.what;
        EXPECT_EQ(s.zoomReduced, c.reduced) << c.what;
    }
}

}  // namespace
}  // namespace pm::display
