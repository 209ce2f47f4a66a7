// Where the desktop lies in a window of any size, and that the pointer's
// mapping and the drawing's agree pixel for pixel.
#include "display/fit.h"

#include <gtest/gtest.h>

namespace pm::display {
namespace {

TEST(Fit, LargestWholeZoomCentredOrScaledDownKeepingTheAspect) {
    const struct Case {
        int w, h;
        int x, y, width, height, zoom;
    } cases[] = {
        {640, 480, 0, 0, 640, 480, 1},  // exactly
        {1280, 960, 0, 0, 1280, 960, 2},
        {1000, 900, 180, 210, 640, 480, 1},  // centred both ways
        {1300, 1000, 10, 20, 1280, 960, 2},
        {2000, 960, 360, 0, 1280, 960, 2},  // the height limits
        {400, 300, 0, 0, 400, 300, 0},      // scaled down, same aspect
        {320, 400, 0, 80, 320, 240, 0},     // the width limits
        {500, 200, 117, 0, 266, 200, 0},    // the height limits
        {1, 1, 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        const Fit fit(640, 480, c.w, c.h);
        EXPECT_EQ(fit.X(), c.x) << c.w << "x" << c.h;
        EXPECT_EQ(fit.Y(), c.y) << c.w << "x" << c.h;
        EXPECT_EQ(fit.Width(), c.width) << c.w << "x" << c.h;
        EXPECT_EQ(fit.Height(), c.height) << c.w << "x" << c.h;
        EXPECT_EQ(fit.Zoom(), c.zoom) << c.w << "x" << c.h;
    }
}

// Every window pixel of the picture lies in the drawn rectangle of the
// desktop pixel the pointer maps it to, and no drawn rectangle overlaps
// another: drawing and pointing use one rule.
TEST(Fit, PointerAndDrawingAgreeAtEverySize) {
    const struct {
        int dw, dh, w, h;
    } sizes[] = {
        {64, 48, 64, 48}, {64, 48, 128, 96}, {64, 48, 200, 150},
        {64, 48, 50, 40}, {64, 48, 23, 90},  {64, 48, 300, 17},
    };
    for (const auto& s : sizes) {
        const Fit fit(s.dw, s.dh, s.w, s.h);
        for (int wy = fit.Y(); wy < fit.Y() + fit.Height(); ++wy) {
            for (int wx = fit.X(); wx < fit.X() + fit.Width(); ++wx) {
                int x = -1, y = -1;
                fit.ToDesktop(wx, wy, &x, &y);
                ASSERT_TRUE(x >= 0 && x < s.dw && y >= 0 && y < s.dh);
                const gfx::Rect drawn = fit.ToWindow({x, y, x + 1, y + 1});
                ASSERT_TRUE(drawn.Contains(wx, wy)) << s.w << "x" << s.h << " at " << wx << "," << wy;
                const gfx::Rect right = fit.ToWindow({x + 1, y, x + 2, y + 1});
                ASSERT_TRUE(right.Intersect(drawn).Empty());
            }
        }
    }
}

TEST(Fit, PointsOnTheBlackClampToTheDesktopsEdge) {
    const Fit fit(640, 480, 1000, 900);  // the picture at (180, 210)
    int x = -1, y = -1;
    fit.ToDesktop(0, 0, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 479) << "the top left of the window is the desktop's top left";
    fit.ToDesktop(999, 899, &x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 0);
    fit.ToDesktop(180, 210 + 479, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(Fit, ZoomToFitTakesTheLargestWholeZoomAndAtLeastOne) {
    EXPECT_EQ(ZoomToFit(640, 480, 1920, 1080), 2);
    EXPECT_EQ(ZoomToFit(640, 480, 2560, 1440), 3);
    EXPECT_EQ(ZoomToFit(640, 480, 1279, 2000), 1);
    EXPECT_EQ(ZoomToFit(640, 480, 100, 100), 1);
}

}  // namespace
}  // namespace pm::display
