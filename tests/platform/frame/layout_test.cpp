// The frame's layout rules, worked out without windows.
#include "frame/layout.h"
#include <gtest/gtest.h>

namespace {

using pm::frame::ComputeLayout;
using pm::frame::Metrics;
using pm::frame::Parts;

// Only the border varies between tests. The other sizes are fixed, and the rectangles expected
// below are worked out from them, so changing one here means recalculating those.
Metrics Default(int border) {
    Metrics m;
    m.borderX = m.borderY = border;
    m.titleHeight = 20;
    m.buttonWidth = 20;
    m.menuHeight = 18;
    m.vscrollWidth = 16;
    m.hscrollHeight = 16;
    m.scrollArrow = 16;
    return m;
}

Parts Help() {  // title bar, system menu, sizing border, max button, vertical scroll bar
    Parts p;
    p.titleBar = p.sysMenu = p.vscroll = true;
    // A count, not a flag: each button is 20 wide, so one takes 20 pixels of the title row and two
    // take 40.
    p.buttons = 1;
    return p;
}

Parts Main() {  // title bar, system menu, action bar, both buttons
    Parts p;
    p.titleBar = p.sysMenu = p.menu = true;
    p.buttons = 2;
    return p;
}

// RECTL is a plain C struct without a comparison of its own, so the four edges are compared one by
// one.
bool Same(const RECTL& a, const RECTL& b) {
    return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight && a.yTop == b.yTop;
}

::testing::AssertionResult Is(const RECTL& got, const RECTL& want) {
    // On a mismatch the message lists left, bottom, right and top, the order of the braces in the
    // tests, so both sides can be read against each other.
    if (Same(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got {" << got.xLeft << ", " << got.yBottom << ", " << got.xRight
                                         << ", " << got.yTop << "}, want {" << want.xLeft << ", "
                                         << want.yBottom << ", " << want.xRight << ", " << want.yTop << "}";
}

TEST(FrameLayout, HelpFrameClientIsWholeLinesHigh) {
    // y counts upwards from the bottom edge, and the right and top edges lie just outside a
    // rectangle. The borders leave 4 to 316 across and 4 to 294 up; the title row takes the top
    // 20, from 274.
    const auto l = ComputeLayout(320, 298, Default(4), Help());
    EXPECT_TRUE(Is(l.client, {4, 4, 300, 274}));  // 296 x 270: cy - 8 - 20, cx - 8 - 16
    EXPECT_TRUE(Is(l.vscroll, {300, 4, 316, 274}));
    EXPECT_TRUE(Is(l.sysMenu, {4, 274, 24, 294}));
    EXPECT_TRUE(Is(l.minMax, {296, 274, 316, 294}));
    EXPECT_TRUE(Is(l.titleBar, {24, 274, 296, 294}));
}

TEST(FrameLayout, MainFramePutsTheActionBarUnderTheTitle) {
    // From the top down: border to 296, title row to 276, action bar of 18 to 258, and the client
    // gets the remaining 254. The action bar spans the full inner width, while the title bar makes
    // room for 20 of system menu and 40 of buttons.
    const auto l = ComputeLayout(400, 300, Default(4), Main());
    EXPECT_TRUE(Is(l.minMax, {356, 276, 396, 296}));
    EXPECT_TRUE(Is(l.titleBar, {24, 276, 356, 296}));
    EXPECT_TRUE(Is(l.menu, {4, 258, 396, 276}));
    EXPECT_TRUE(Is(l.client, {4, 4, 396, 258}));
}

TEST(FrameLayout, ClientSizeFollowsTheBorderWidth) {
    struct Case {
        int border, cx, cy;
        LONG clientCx, clientCy;
    };
    // Each client is cx - 2 * border - 16 wide and cy - 2 * border - 20 high. For a border of 10
    // that is 320 - 20 - 16 = 284 and 298 - 20 - 20 = 258.
    const Case cases[] = {
        {4, 320, 298, 296, 270},
        {1, 320, 298, 302, 276},
        {0, 320, 298, 304, 278},
        {10, 320, 298, 284, 258},
    };
    for (const Case& c : cases) {
        const auto l = ComputeLayout(c.cx, c.cy, Default(c.border), Help());
        EXPECT_EQ(l.client.xRight - l.client.xLeft, c.clientCx) << "border " << c.border;
        EXPECT_EQ(l.client.yTop - l.client.yBottom, c.clientCy) << "border " << c.border;
        EXPECT_EQ(l.client.xLeft, c.border);
        EXPECT_EQ(l.client.yBottom, c.border);
    }
}

TEST(FrameLayout, DialogWithoutControlsIsAllInside) {
    // With no parts set, only the border of 3 is taken off each side, and the client fills all
    // that is inside.
    const auto l = ComputeLayout(200, 100, Default(3), Parts{});
    EXPECT_TRUE(Is(l.inside, {3, 3, 197, 97}));
    EXPECT_TRUE(Is(l.client, l.inside));
    // A part the frame lacks gets an all-zero rectangle and not just an empty one somewhere
    // inside.
    EXPECT_TRUE(Is(l.titleBar, {0, 0, 0, 0}));
}

TEST(FrameLayout, ButtonsWithoutTitleBarStillTakeTheTopRow) {
    Parts p;
    p.buttons = 2;
    const auto l = ComputeLayout(200, 100, Default(4), p);
    // Two buttons take 40 from the right edge at 196. The client still stops at 76, so the whole
    // row of 20 is reserved even though nothing fills the space to their left.
    EXPECT_TRUE(Is(l.minMax, {156, 76, 196, 96}));
    EXPECT_TRUE(Is(l.client, {4, 4, 196, 76}));
}

TEST(FrameLayout, BothScrollBarsLeaveTheCornerFree) {
    Parts p = Help();
    p.hscroll = true;
    const auto l = ComputeLayout(320, 298, Default(4), p);
    // The horizontal bar ends at 300 and the vertical one starts at 20, so the square from (300,
    // 4) to (316, 20) belongs to neither of them, nor to the client.
    EXPECT_TRUE(Is(l.hscroll, {4, 4, 300, 20}));
    EXPECT_TRUE(Is(l.vscroll, {300, 20, 316, 274}));
    EXPECT_TRUE(Is(l.client, {4, 20, 300, 274}));
}

TEST(FrameLayout, TinyFramesNeverTurnRectanglesInsideOut) {
    // Widths of 0, 1 and 7 and heights of 0 and 3 are less than the two borders of 4 together. The
    // larger sizes leave some room inside, but not enough for all parts: a height of 25 leaves 17
    // for a title row of 20.
    for (int cx : {0, 1, 7, 30}) {
        for (int cy : {0, 3, 9, 25}) {
            Parts p = Main();
            p.vscroll = p.hscroll = true;
            const auto l = ComputeLayout(cx, cy, Default(4), p);
            // A rectangle may shrink to nothing, so equal edges are allowed, but its edges must
            // not cross or leave the frame.
            for (const RECTL& r :
                 {l.inside, l.titleBar, l.sysMenu, l.minMax, l.menu, l.vscroll, l.hscroll, l.client}) {
                EXPECT_LE(r.xLeft, r.xRight) << cx << " x " << cy;
                EXPECT_LE(r.yBottom, r.yTop) << cx << " x " << cy;
                EXPECT_GE(r.xLeft, 0);
                EXPECT_GE(r.yBottom, 0);
                EXPECT_LE(r.xRight, cx);
                EXPECT_LE(r.yTop, cy);
            }
        }
    }
}

TEST(FrameLayout, MinimumSizeKeepsEveryControlWhole) {
    Parts p = Main();
    p.vscroll = true;
    int cx = 0, cy = 0;
    // The size found is fed back into ComputeLayout with the same metrics and parts, so the two
    // functions are checked against each other and no fixed minimum is written down here.
    pm::frame::MinimumSize(Default(4), p, &cx, &cy);
    const auto l = ComputeLayout(cx, cy, Default(4), p);
    EXPECT_EQ(l.minMax.xRight - l.minMax.xLeft, 40);
    EXPECT_EQ(l.sysMenu.xRight - l.sysMenu.xLeft, 20);
    EXPECT_GT(l.titleBar.xRight - l.titleBar.xLeft, 0);
    EXPECT_EQ(l.menu.yTop - l.menu.yBottom, 18);
    // Each arrow is 16, so two need 32. The bar may come out longer, which is why this is not an
    // exact comparison.
    EXPECT_GE(l.vscroll.yTop - l.vscroll.yBottom, 32);  // room for both arrows
}

TEST(FrameLayout, BorderKindComesFromFlagsOrStyle) {
    using pm::frame::Border;
    using pm::frame::BorderOf;
    // The first argument takes creation flags (FCF_), the second the window style (FS_). Dialog
    // and thin borders can be asked for through either one.
    EXPECT_EQ(BorderOf(FCF_SIZEBORDER, 0), Border::Sizing);
    EXPECT_EQ(BorderOf(FCF_DLGBORDER, 0), Border::Dialog);
    EXPECT_EQ(BorderOf(0, FS_DLGBORDER), Border::Dialog);
    EXPECT_EQ(BorderOf(FCF_BORDER, 0), Border::Thin);
    EXPECT_EQ(BorderOf(0, FS_BORDER), Border::Thin);
    EXPECT_EQ(BorderOf(0, 0), Border::None);
    // When the flags name two kinds, the sizing border wins over the dialog border.
    EXPECT_EQ(BorderOf(FCF_SIZEBORDER | FCF_DLGBORDER, 0), Border::Sizing);
}

}  // namespace
