// The vertical scroll bar: its range, keys, arrows, page areas and slider,
// as the owner sees them in WM_VSCROLL.
#include <gtest/gtest.h>
#include <utility>
#include "desk.h"
#include "scrollbar/scroll_bar.h"

namespace menutest {
namespace {

constexpr USHORT kId = FID_VERTSCROLL;

PFNWP followed = nullptr;
MRESULT EXPENTRY FollowLineDown(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_VSCROLL && SHORT2FROMMP(mp2) == SB_LINEDOWN) {
        HWND bar = WinWindowFromID(hwnd, kId);
        SHORT pos = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)));
        WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(pos + 1), 0);
    }
    return followed(hwnd, msg, mp1, mp2);
}

class ScrollBar : public ::testing::Test {
protected:
    void SetUp() override {
        support::TheDesk().Hab();
        owner = CreateOwner();
        sb = WinCreateWindow(owner, WC_SCROLLBAR, "", SBS_VERT | WS_VISIBLE, 380, 0, 20, 280,
                             owner, HWND_TOP, kId, nullptr, nullptr);
        ASSERT_NE(sb, 0u);
        WinSendMsg(sb, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 40));
        support::Pump();
        support::ClearRecorded();
    }
    void TearDown() override {
        WinDestroyWindow(owner);
        support::Pump();
    }

    // (position, command) of every WM_VSCROLL the owner got.
    std::vector<std::pair<SHORT, USHORT>> Scrolls() { return ScrollReports(owner, kId, WM_VSCROLL); }
    SHORT Pos() { return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(sb, SBM_QUERYPOS, 0, 0))); }
    void Mouse(USHORT msg, int y) { WinSendMsg(sb, msg, MPFROM2SHORT(10, y), 0); }
    pm::scrollbar::ScrollGeometry Geometry() { return pm::scrollbar::GeometryOf(sb); }

    HWND owner = 0, sb = 0;
};

TEST_F(ScrollBar, RangeAndPositionAreClamped) {
    struct Case {
        SHORT pos, first, last;
        SHORT wantPos, wantFirst, wantLast;
    } cases[] = {
        {5, 0, 10, 5, 0, 10},  {-4, 0, 10, 0, 0, 10}, {50, 0, 10, 10, 0, 10},
        {0, 3, 3, 3, 3, 3},    {7, 9, 2, 9, 9, 9},    // a backward range is empty at its start
        {-2, -5, 5, -2, -5, 5},
    };
    for (const Case& c : cases) {
        WinSendMsg(sb, SBM_SETSCROLLBAR, MPFROMSHORT(c.pos), MPFROM2SHORT(c.first, c.last));
        MRESULT range = WinSendMsg(sb, SBM_QUERYRANGE, 0, 0);
        EXPECT_EQ(Pos(), c.wantPos);
        EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(range)), c.wantFirst);
        EXPECT_EQ(static_cast<SHORT>(SHORT2FROMMR(range)), c.wantLast);
    }
    WinSendMsg(sb, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 10));
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(99), 0);
    EXPECT_EQ(Pos(), 10);
    EXPECT_TRUE(Scrolls().empty());  // setting the bar reports nothing
}

TEST_F(ScrollBar, KeysBecomeScrollCommandsThenEndScroll) {
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(12), 0);
    struct Case {
        USHORT vk, cmd;
    } cases[] = {{VK_UP, SB_LINEUP}, {VK_DOWN, SB_LINEDOWN}, {VK_PAGEUP, SB_PAGEUP},
                 {VK_PAGEDOWN, SB_PAGEDOWN}};
    for (const Case& c : cases) {
        support::ClearRecorded();
        Key k = Virtual(c.vk);
        EXPECT_TRUE(WinSendMsg(sb, WM_CHAR, k.mp1, k.mp2));
        std::vector<std::pair<SHORT, USHORT>> want = {{12, c.cmd}, {12, SB_ENDSCROLL}};
        EXPECT_EQ(Scrolls(), want) << c.vk;
        EXPECT_EQ(Pos(), 12);  // the owner moves the slider, not the bar
    }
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
    for (const Case& c : cases) {
        support::ClearRecorded();
        Mouse(WM_BUTTON1DOWN, c.y);
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), sb);
        Mouse(WM_BUTTON1UP, c.y);
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
        std::vector<std::pair<SHORT, USHORT>> want = {{20, c.cmd}, {20, SB_ENDSCROLL}};
        EXPECT_EQ(Scrolls(), want) << c.y;
    }
}

TEST_F(ScrollBar, AHeldArrowRepeatsOnItsTimerUntilReleased) {
    pm::scrollbar::ScrollGeometry g = Geometry();
    int y = g.DownArrow().yTop - 2;
    Mouse(WM_BUTTON1DOWN, y);
    WinSendMsg(sb, WM_TIMER, MPFROMSHORT(pm::scrollbar::kRepeatTimer), 0);
    WinSendMsg(sb, WM_TIMER, MPFROMSHORT(pm::scrollbar::kRepeatTimer), 0);
    // Off the arrow the repeat pauses.
    WinSendMsg(sb, WM_MOUSEMOVE, MPFROM2SHORT(10, 150), 0);
    WinSendMsg(sb, WM_TIMER, MPFROMSHORT(pm::scrollbar::kRepeatTimer), 0);
    Mouse(WM_BUTTON1UP, y);
    WinSendMsg(sb, WM_TIMER, MPFROMSHORT(pm::scrollbar::kRepeatTimer), 0);
    std::vector<std::pair<SHORT, USHORT>> want = {
        {0, SB_LINEDOWN}, {0, SB_LINEDOWN}, {0, SB_LINEDOWN}, {0, SB_ENDSCROLL}};
    EXPECT_EQ(Scrolls(), want);
}

TEST_F(ScrollBar, DraggingTheSliderTracksThenPositions) {
    pm::scrollbar::ScrollGeometry g = Geometry();
    pm::scrollbar::ScrollRange r{0, 0, 40};
    int grabY = g.SliderTop(r) - 4;
    Mouse(WM_BUTTON1DOWN, grabY);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), sb);
    // Down to where position 10, then 25 lies; a move within one position
    // reports nothing new.
    r.pos = 10;
    int at10 = g.SliderTop(r) - 4;
    r.pos = 25;
    int at25 = g.SliderTop(r) - 4;
    Mouse(WM_MOUSEMOVE, at10);
    Mouse(WM_MOUSEMOVE, at10);
    Mouse(WM_MOUSEMOVE, at25);
    EXPECT_EQ(Pos(), 0);  // not moved by the drag itself
    Mouse(WM_MOUSEMOVE, -500);  // far below: held at the end
    Mouse(WM_BUTTON1UP, -500);
    std::vector<std::pair<SHORT, USHORT>> want = {
        {10, SB_SLIDERTRACK}, {25, SB_SLIDERTRACK}, {40, SB_SLIDERTRACK}, {40, SB_SLIDERPOSITION}};
    EXPECT_EQ(Scrolls(), want);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
}

}  // namespace
}  // namespace menutest
