// The picture of a scheme: every colour the desktop draws with shows in
// it, in its own place, at every size, and nothing of the live settings.
#include "preview/preview.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "pm.h"
#include "support/desk.h"
#include "window/core.h"

namespace pm::preview {
namespace {

// Every colour its own, no three in a line (text is drawn smoothed, so its
// edges blend two colours), each channel from 16 to 215: the live
// defaults' black and white are none of them nor any blend of them.
Scheme Distinct(int borderWidth = 4) {
    Scheme scheme;
    for (int i = 0; i < kColours; ++i) {
        const auto channel = [i](int step) { return static_cast<gfx::Rgb>(16 + (i * step) % 200); };
        scheme.colours[i] = channel(37) << 16 | channel(91) << 8 | channel(53);
    }
    scheme.borderWidth = borderWidth;
    return scheme;
}

bool InRange(gfx::Rgb c) {
    for (int shift : {0, 8, 16})
        if (((c >> shift) & 0xFF) < 16 || ((c >> shift) & 0xFF) > 215) return false;
    return true;
}

struct Picture {
    gfx::Surface surface;
    Picture(int width, int height, const Scheme& scheme) : surface(width, height) {
        gfx::Canvas canvas(surface, 0, 0, surface.Bounds());
        Draw(canvas, RECTL{0, 0, width, height}, scheme);
    }
    std::map<gfx::Rgb, int> Counts() const {
        std::map<gfx::Rgb, int> counts;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x) ++counts[surface.Pixel(x, y)];
        return counts;
    }
};

LONG IndexOf(const Scheme& scheme, gfx::Rgb colour) {
    for (int i = 0; i < kColours; ++i)
        if (scheme.colours[i] == colour) return SYSCLR_BUTTONLIGHT + i;
    return 0;
}

// The desktop's own title text colour (SYSCLR_TITLETEXT) is the one the
// stand-in never draws with; every other colour is in the picture, from
// the Control Panel's small preview to a large one, and nothing from
// outside the scheme is.
TEST(Preview, ShowsEveryColourTheDesktopDrawsWith) {
    const Scheme scheme = Distinct();
    ASSERT_EQ(std::set<gfx::Rgb>(scheme.colours.begin(), scheme.colours.end()).size(), 32u);
    const struct {
        int width, height;
    } sizes[] = {{300, 160}, {320, 240}, {640, 480}, {1024, 768}, {4096, 300}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::map<gfx::Rgb, int> counts = Picture(size.width, size.height, scheme).Counts();
        std::set<LONG> shown;
        for (const auto& [colour, count] : counts) {
            EXPECT_TRUE(InRange(colour)) << "a colour not of the scheme: " << std::hex << colour;
            if (const LONG index = IndexOf(scheme, colour)) shown.insert(index);
        }
        for (LONG index = SYSCLR_BUTTONLIGHT; index <= SYSCLR_HELPHILITE; ++index)
            EXPECT_EQ(shown.count(index), index == SYSCLR_TITLETEXT ? 0u : 1u) << "SYSCLR " << index;
    }
}

// Places a user looks for: the desktop in its corners, the active title
// bar above the client, the inactive title left of the active window.
TEST(Preview, DrawsTheWindowsWhereTheyBelong) {
    const Scheme scheme = Distinct();
    Picture picture(640, 480, scheme);
    const gfx::Surface& s = picture.surface;
    for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}})
        EXPECT_EQ(s.Pixel(x, y), scheme.Colour(SYSCLR_BACKGROUND)) << x << "," << y;
    int activeTitle = 0, inactiveTitle = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            activeTitle += s.Pixel(x, y) == scheme.Colour(SYSCLR_ACTIVETITLE);
            if (s.Pixel(x, y) == scheme.Colour(SYSCLR_INACTIVETITLE)) {
                ++inactiveTitle;
                EXPECT_GT(y, 240) << "the inactive window is in the upper part";
            }
        }
    }
    EXPECT_GT(activeTitle, 400 * 15);
    EXPECT_GT(inactiveTitle, 100 * 15);
}

// The border is as wide as the scheme says, within the desktop's 1 to 16.
TEST(Preview, BorderFollowsTheSchemeWithinItsRange) {
    const auto border = [](int width) {
        const Scheme scheme = Distinct(width);
        return Picture(640, 480, scheme).Counts()[scheme.Colour(SYSCLR_ACTIVEBORDER)];
    };
    EXPECT_LT(border(1), border(4));
    EXPECT_LT(border(4), border(16));
    EXPECT_EQ(border(0), border(1));
    EXPECT_EQ(border(-5), border(1));
    EXPECT_EQ(border(1000), border(16));
}

// Through a program's presentation space: drawn at the window's own
// origin, clipped to the window, and never in the live colours.
TEST(Preview, DrawsThroughAPresentationSpace) {
    HAB hab = support::TheDesk().Hab();
    ASSERT_TRUE(WinRegisterClass(hab, "PreviewTest", WinDefWindowProc, 0, 0));
    HWND window = WinCreateWindow(HWND_DESKTOP, "PreviewTest", "", WS_VISIBLE, 100, 50, 200, 120, 0, HWND_TOP,
                                  1, nullptr, nullptr);
    ASSERT_NE(window, 0u);
    SCHEMEPREVIEW scheme{};
    for (int i = 0; i < 32; ++i) scheme.alColor[i] = 0x200000 + i;
    scheme.lBorderWidth = 3;
    HPS hps = WinGetPS(window);
    RECTL all{0, 0, 200, 120};
    EXPECT_TRUE(PmDrawSchemePreview(hps, &all, &scheme));
    EXPECT_FALSE(PmDrawSchemePreview(hps, nullptr, &scheme));
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_INVALID_PARAMETER);
    EXPECT_FALSE(PmDrawSchemePreview(hps, &all, nullptr));
    WinReleasePS(hps);
    EXPECT_FALSE(PmDrawSchemePreview(hps, &all, &scheme)) << "a released space";

    const gfx::Surface& screen = pm::win::ComposedScreen();
    const gfx::Rgb desktop = 0x200000 + (SYSCLR_BACKGROUND - SYSCLR_BUTTONLIGHT);
    EXPECT_EQ(screen.Pixel(100, 50), desktop);
    EXPECT_EQ(screen.Pixel(299, 169), desktop);
    EXPECT_NE(screen.Pixel(99, 50), desktop) << "outside the window";
    EXPECT_NE(screen.Pixel(300, 169), desktop) << "outside the window";
    WinDestroyWindow(window);
}

}  // namespace
}  // namespace pm::preview
