// The vertical scroll bar: its range, keys, arrows and page areas, as the
// owner sees them in WM_VSCROLL (the keys along the bar, repeat and
// dragging, on either axis, are in scroll_bar_axes_test.cpp).
#include <gtest/gtest.h>
#include <utility>
#include "owned_bar.h"
#include "support/sequences.h"

namespace menutest {
namespace {

constexpr USHORT kId = FID_VERTSCROLL;

// Holds the owner's earlier window procedure, as WinSubclassWindow returned it. FollowLineDown
// calls through it, so it has to be set before the bar is sent a key.
PFNWP followed = nullptr;
// Moves the slider before passing the message on, so the new position stands by the time the bar
// sends its next report. Acting on SB_LINEDOWN alone keeps the closing SB_ENDSCROLL from moving it
// a second time.
MRESULT EXPENTRY FollowLineDown(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_VSCROLL && SHORT2FROMMP(mp2) == SB_LINEDOWN) {
        HWND bar = WinWindowFromID(hwnd, kId);
        SHORT pos = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)));
        WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(pos + 1), 0);
    }
    return followed(hwnd, msg, mp1, mp2);
}

class ScrollBar : public ::testing::Test, protected OwnedBar {
protected:
    void SetUp() override { MakeBar(SBS_VERT, {380, 0, 400, 280}, kId); }
    void TearDown() override { DestroyBar(); }

    std::vector<std::pair<SHORT, USHORT>> Scrolls() { return Reports(WM_VSCROLL); }
    void Mouse(USHORT msg, int y) { WinSendMsg(sb, msg, MPFROM2SHORT(10, y), 0); }
};

TEST_F(ScrollBar, RangeAndPositionAreClamped) {
    struct Case {
        SHORT pos, first, last;
        SHORT wantPos, wantFirst, wantLast;
    } cases[] = {
        {5, 0, 10, 5, 0, 10},   {-4, 0, 10, 0, 0, 10}, {50, 0, 10, 10, 0, 10},
        {0, 3, 3, 3, 3, 3},     {7, 9, 2, 9, 9, 9},  // a backward range is empty at its start
        {-2, -5, 5, -2, -5, 5},
    };
    // The cases share one bar, since each SBM_SETSCROLLBAR replaces both range and position. The
    // casts to SHORT matter for negative ends: the macros give unsigned halves, so -5 would
    // otherwise compare as 65531.
    for (const Case& c : cases) {
        WinSendMsg(sb, SBM_SETSCROLLBAR, MPFROMSHORT(c.pos), MPFROM2SHORT(c.first, c.last));
        MRESULT range = WinSendMsg(sb, SBM_QUERYRANGE, 0, 0);
        EXPECT_EQ(Pos(), c.wantPos);
        EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(range)), c.wantFirst);
        EXPECT_EQ(static_cast<SHORT>(SHORT2FROMMR(range)), c.wantLast);
    }
    WinSendMsg(sb, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 10));
    // SBM_SETPOS carries no range and is held to the one already set, so 99 in 0..10 becomes 10.
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(99), 0);
    EXPECT_EQ(Pos(), 10);
    EXPECT_TRUE(Scrolls().empty());  // setting the bar reports nothing
}

TEST_F(ScrollBar, KeyReleasesAndOtherKeysGiveNoScrolling) {
    for (Key k : {Virtual(VK_DOWN, KC_KEYUP), Virtual(VK_PAGEUP, KC_KEYUP)})
        EXPECT_TRUE(WinSendMsg(sb, WM_CHAR, k.mp1, k.mp2));  // used up, not passed on
    EXPECT_TRUE(Scrolls().empty());
    EXPECT_TRUE(support::Recorded().Only({WM_CHAR}).empty());
    Key home = Virtual(VK_HOME);
    WinSendMsg(sb, WM_CHAR, home.mp1, home.mp2);
    EXPECT_TRUE(Scrolls().empty());
    EXPECT_EQ(support::Recorded().Only({WM_CHAR}).size(), 1u);  // passed to the owner
}

TEST_F(ScrollBar, ADisabledBarIgnoresKeys) {
    // WinSendMsg goes straight to the window procedure, so no input routing filters the key: the
    // bar itself has to drop it.
    WinEnableWindow(sb, FALSE);
    Key k = Virtual(VK_DOWN);
    WinSendMsg(sb, WM_CHAR, k.mp1, k.mp2);
    EXPECT_TRUE(Scrolls().empty());
}

TEST_F(ScrollBar, TheOwnerMovesTheSliderWhenItReplies) {
    // An owner that follows each command with SBM_SETPOS: the end-scroll
    // report carries the new position.
    followed = WinSubclassWindow(owner, FollowLineDown);
    Key k = Virtual(VK_DOWN);
    WinSendMsg(sb, WM_CHAR, k.mp1, k.mp2);
    std::vector<std::pair<SHORT, USHORT>> want = {{0, SB_LINEDOWN}, {1, SB_ENDSCROLL}};
    EXPECT_EQ(Scrolls(), want);
    EXPECT_EQ(Pos(), 1);
}

TEST_F(ScrollBar, ArrowsAndPageAreas) {
    // Position 20 in 0..40 leaves a page area on both sides of the slider. The range in r must
    // match the bar's own, because SliderTop works from r.
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(20), 0);
    pm::scrollbar::ScrollGeometry g = Geometry();
    pm::scrollbar::ScrollRange r{20, 0, 40};
    int top = g.SliderTop(r);
    struct Case {
        int y;
        USHORT cmd;
    } cases[] = {{g.UpArrow().yBottom + 2, SB_LINEUP},
                 {g.DownArrow().yTop - 2, SB_LINEDOWN},
                 {top + 3, SB_PAGEUP},
                 {g.DownArrow().yTop + 3, SB_PAGEDOWN}};
    // Y grows upward, so top + 3 lies above the slider and pages up. This owner never moves the
    // slider, so 20 and top hold for every click.
    for (const Case& c : cases) {
        support::ClearRecorded();
        Mouse(WM_BUTTON1DOWN, c.y);
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), sb);
        Mouse(WM_BUTTON1UP, c.y);
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
        EXPECT_TRUE(
            support::Follows(support::Recorded(), support::ScrollArrow(owner, WM_VSCROLL, kId, 20, c.cmd)))
            << c.y;
    }
}

}  // namespace
}  // namespace menutest
