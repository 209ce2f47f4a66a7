// Maximising, minimising, restoring, moving and sizing a frame.
#include <gtest/gtest.h>
#include "desktop.h"

namespace {

using namespace frametest;

// Tests call Make themselves, as the frame flags and the client class differ between them. Make's
// rectangle, 100,90 and 300 by 200, is the normal place that most of the restores below must come
// back to.
class Position : public ::testing::Test {
protected:
    void Make(ULONG flags, const char* cls = kClient) {
        frame_ = StdWindow(flags, &client_, cls);
        ASSERT_NE(frame_, 0u);
        WinSetWindowPos(frame_, HWND_TOP, 100, 90, 300, 200, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        support::Pump();
        support::ClearRecorded();
    }
    void TearDown() override {
        // The handle is still 0 when Make was not reached or could not create the frame.
        if (frame_) WinDestroyWindow(frame_);
        support::Pump();
    }
    void ExpectAt(SHORT x, SHORT y, SHORT cx, SHORT cy) {
        const SWP p = PosOf(frame_);
        EXPECT_EQ(p.x, x);
        EXPECT_EQ(p.y, y);
        EXPECT_EQ(p.cx, cx);
        EXPECT_EQ(p.cy, cy);
    }
    // Asked anew on each call, since one of the tests changes the system value.
    LONG Border() const { return WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER); }
    HWND frame_ = 0, client_ = 0;
};

TEST_F(Position, MaximiseCoversTheScreenAndRestoreGoesBack) {
    // FCF_SHELLPOSITION would let the shell choose the place, so it is masked out and the
    // rectangle set by Make is the one that counts.
    Make(0xC43F & ~static_cast<ULONG>(FCF_SHELLPOSITION));
    // Without SWP_MOVE and SWP_SIZE the four zeros are ignored; the frame works out the maximised
    // rectangle itself.
    WinSetWindowPos(frame_, HWND_TOP, 0, 0, 0, 0, SWP_MAXIMIZE);
    const SWP max = PosOf(frame_);
    EXPECT_TRUE(max.fs & SWP_MAXIMIZE);
    EXPECT_TRUE(WinQueryWindowULong(frame_, QWL_STYLE) & WS_MAXIMIZED);
    const SHORT b = static_cast<SHORT>(Border());
    // The sizing border lies just off the 640 by 480 screen on every side. With a border of 4,
    // say, the frame would stand at -4,-4 and measure 648 by 488.
    ExpectAt(-b, -b, 640 + 2 * b, 480 + 2 * b);
    // The client knew before it happened.
    auto adjust = support::Recorded().Of(client_).Only({WM_ADJUSTWINDOWPOS});
    ASSERT_EQ(adjust.size(), 1u);
    EXPECT_TRUE(adjust[0].swp.fs & SWP_MAXIMIZE);

    // Drops the maximise notice, so the single one expected next can only come from the restore.
    support::ClearRecorded();
    WinSetWindowPos(frame_, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_FALSE(PosOf(frame_).fs & SWP_MAXIMIZE);
    ExpectAt(100, 90, 300, 200);
    adjust = support::Recorded().Of(client_).Only({WM_ADJUSTWINDOWPOS});
    ASSERT_EQ(adjust.size(), 1u);
    EXPECT_FALSE(adjust[0].swp.fs & SWP_MAXIMIZE);
}

// The rectangle passed along with SWP_MAXIMIZE is not where the frame goes now, but it replaces
// the one from Make as the normal place, so SC_RESTORE leads to 316,120 and not to 100,90.
TEST_F(Position, GeometryGivenWithMaximiseIsTheOneRestored) {
    Make(0x6B);
    WinSetWindowPos(frame_, HWND_TOP, 316, 120, 320, 298, 0x008F | SWP_MAXIMIZE);
    EXPECT_TRUE(PosOf(frame_).fs & SWP_MAXIMIZE);
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
    ExpectAt(316, 120, 320, 298);
}

// At the second SC_MAXIMIZE the current rectangle is already the maximised one. Saving it as the
// normal place would make the restore end at screen size instead of 300 by 200.
TEST_F(Position, SystemCommandsMaximiseAndRestore) {
    Make(0x6B);
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MAXIMIZE), 0);
    EXPECT_TRUE(PosOf(frame_).fs & SWP_MAXIMIZE);
    // Maximising again must not forget the normal place.
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MAXIMIZE), 0);
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
    ExpectAt(100, 90, 300, 200);
}

// Minimising hides the frame and shows a separate icon window in its stead. The double click goes
// to that window, which must bring the frame back to its normal place and then be gone.
TEST_F(Position, MinimisedFrameShowsAsAnIconThatADoubleClickRestores) {
    Make(0xC43F & ~static_cast<ULONG>(FCF_SHELLPOSITION));
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
    EXPECT_FALSE(WinIsWindowVisible(frame_));
    EXPECT_TRUE(PosOf(frame_).fs & SWP_MINIMIZE);
    HWND icon = IconOf(frame_);
    ASSERT_NE(icon, 0u);
    const SWP at = PosOf(icon);
    EXPECT_LT(at.x, 100);  // at the lower left of the desktop
    EXPECT_LT(at.y, 20);
    EXPECT_TRUE(WinIsWindowVisible(icon));

    WinSendMsg(icon, WM_BUTTON1DBLCLK, MPFROM2SHORT(5, 5), 0);
    support::Pump();
    EXPECT_TRUE(WinIsWindowVisible(frame_));
    EXPECT_FALSE(PosOf(frame_).fs & SWP_MINIMIZE);
    ExpectAt(100, 90, 300, 200);
    EXPECT_FALSE(WinIsWindow(Hab(), icon));
}

// Restoring undoes one state at a time: from the icon to maximised, then from maximised to the
// normal place, which has to survive both changes.
TEST_F(Position, IconOfAMaximisedFrameRestoresItMaximised) {
    Make(0x6B);
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MAXIMIZE), 0);
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
    // The first maximise sent the client a WM_ADJUSTWINDOWPOS too, which would spoil the count of
    // one below.
    support::ClearRecorded();
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
    EXPECT_TRUE(PosOf(frame_).fs & SWP_MAXIMIZE);
    EXPECT_TRUE(WinIsWindowVisible(frame_));
    const auto adjust = support::Recorded().Of(client_).Only({WM_ADJUSTWINDOWPOS});
    ASSERT_EQ(adjust.size(), 1u);
    EXPECT_TRUE(adjust[0].swp.fs & SWP_MAXIMIZE) << "the client hears it is maximised again";
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
    ExpectAt(100, 90, 300, 200);
}

TEST_F(Position, BorderWidthChangeLaysTheFrameOutAgain) {
    Make(0x6B);
    const LONG before = Border();
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CXSIZEBORDER, 7));
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CYSIZEBORDER, 7));
    // BMSG_SEND has the frame handle the change before the call returns, so the client can be
    // measured at once. The range names only SV_CXSIZEBORDER, yet the client's y must follow as
    // well.
    WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, MPFROMSHORT(SV_CXSIZEBORDER),
                    MPFROMSHORT(SV_CXSIZEBORDER), BMSG_SEND | BMSG_FRAMEONLY);
    const SWP c = PosOf(client_);
    EXPECT_EQ(c.x, 7);
    EXPECT_EQ(c.y, 7);
    // The client gets the 200 less a border of 7 at top and bottom and less the title bar: with a
    // bar of 20, say, 200 - 14 - 20 = 166.
    EXPECT_EQ(c.cy, 200 - 14 - WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR));
    RECTL update{};
    EXPECT_TRUE(WinQueryUpdateRect(frame_, &update)) << "the frame repaints";
    // System values outlive the frame, so the old width is put back for the tests that follow.
    WinSetSysValue(HWND_DESKTOP, SV_CXSIZEBORDER, before);
    WinSetSysValue(HWND_DESKTOP, SV_CYSIZEBORDER, before);
    WinSendMsg(frame_, WM_SYSVALUECHANGED, MPFROMSHORT(SV_CYSIZEBORDER), MPFROMSHORT(SV_CYSIZEBORDER));
    EXPECT_EQ(PosOf(client_).x, before);
}

// The client keeps its place inside the frame, so the frame has to tell it that both have moved on
// the screen.
TEST_F(Position, MoveNotifiesAMoveNotifyClient) {
    Make(0x6B, kMoveClient);
    WinSetWindowPos(frame_, HWND_TOP, 120, 100, 0, 0, SWP_MOVE);
    EXPECT_EQ(support::Recorded().Of(client_).Only({WM_MOVE}).size(), 1u);
}

TEST_F(Position, DraggingTheTitleBarMovesTheFrame) {
    Make(0x6B);
    HWND bar = WinWindowFromID(frame_, FID_TITLEBAR);
    WinSendMsg(bar, WM_BUTTON1DOWN, MPFROM2SHORT(40, 10), 0);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), bar);
    // Pointer positions are in the bar's coordinates as it is at the time.
    WinSendMsg(bar, WM_MOUSEMOVE, MPFROM2SHORT(70, 5), 0);  // 30 right, 5 down
    ExpectAt(130, 85, 300, 200);
    WinSendMsg(bar, WM_MOUSEMOVE, MPFROM2SHORT(50, 15), 0);  // 10 more right, 5 back up
    WinSendMsg(bar, WM_BUTTON1UP, MPFROM2SHORT(50, 15), 0);
    ExpectAt(140, 90, 300, 200);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
}

TEST_F(Position, DoubleClickOnTheTitleMaximisesAndRestores) {
    Make(0x6B);
    HWND bar = WinWindowFromID(frame_, FID_TITLEBAR);
    WinSendMsg(bar, WM_BUTTON1DBLCLK, MPFROM2SHORT(40, 10), 0);
    EXPECT_TRUE(PosOf(frame_).fs & SWP_MAXIMIZE);
    WinSendMsg(bar, WM_BUTTON1DBLCLK, MPFROM2SHORT(40, 10), 0);
    ExpectAt(100, 90, 300, 200);
}

TEST_F(Position, SizingBorderDragResizesWithinLimits) {
    Make(0x6B);
    const SHORT b = static_cast<SHORT>(Border());
    struct Drag {
        SHORT x0, y0, x1, y1;  // frame coordinates at the start, then the pointer's travel
        SHORT x, y, cx, cy;
    };
    const Drag drags[] = {
        {299, 100, 20, 0, 100, 90, 320, 200},   // right edge
        {0, 100, -30, 0, 70, 90, 330, 200},     // left edge
        {150, 0, 0, 25, 100, 115, 300, 175},    // bottom edge
        {299, 199, 10, 10, 100, 90, 310, 210},  // top right corner
        {299, 100, -1000, 0, 100, 90, 0, 200},  // never smaller than the minimum (cx checked below)
    };
    for (const Drag& d : drags) {
        WinSetWindowPos(frame_, HWND_TOP, 100, 90, 300, 200, SWP_MOVE | SWP_SIZE);
        WinSendMsg(frame_, WM_BUTTON1DOWN, MPFROM2SHORT(d.x0, d.y0), 0);
        ASSERT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), frame_) << d.x0 << "," << d.y0;
        WinSendMsg(frame_, WM_MOUSEMOVE, MPFROM2SHORT(d.x0 + d.x1, d.y0 + d.y1), 0);
        const SWP now = PosOf(frame_);
        WinSendMsg(frame_, WM_BUTTON1UP, MPFROM2SHORT(0, 0), 0);
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
        if (d.cx == 0) {
            EXPECT_GT(now.cx, 2 * b + 40);
            EXPECT_LT(now.cx, 300);
            continue;
        }
        EXPECT_EQ(now.x, d.x) << d.x0 << "," << d.y0;
        EXPECT_EQ(now.y, d.y) << d.x0 << "," << d.y0;
        EXPECT_EQ(now.cx, d.cx) << d.x0 << "," << d.y0;
        EXPECT_EQ(now.cy, d.cy) << d.x0 << "," << d.y0;
    }
    // Inside the border nothing is grabbed.
    WinSendMsg(frame_, WM_BUTTON1DOWN, MPFROM2SHORT(b + 1, 100), 0);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
}

TEST_F(Position, MinMaxButtonsSendTheirCommands) {
    Make(0xC43F & ~static_cast<ULONG>(FCF_SHELLPOSITION));
    HWND buttons = WinWindowFromID(frame_, FID_MINMAX);
    const SWP bp = PosOf(buttons);
    ASSERT_GT(bp.cx, 0);
    // Both buttons share one control, minimise on the left half and maximise on the right, so each
    // is pressed at the middle of its half: 10 and 30 for a control 40 wide.
    const SHORT maxX = static_cast<SHORT>(bp.cx * 3 / 4), minX = static_cast<SHORT>(bp.cx / 4);
    // Let go outside the button: nothing happens.
    WinSendMsg(buttons, WM_BUTTON1DOWN, MPFROM2SHORT(maxX, 5), 0);
    WinSendMsg(buttons, WM_MOUSEMOVE, MPFROM2SHORT(maxX, 500), 0);
    WinSendMsg(buttons, WM_BUTTON1UP, MPFROM2SHORT(maxX, 500), 0);
    EXPECT_FALSE(PosOf(frame_).fs & SWP_MAXIMIZE);

    WinSendMsg(buttons, WM_BUTTON1DOWN, MPFROM2SHORT(maxX, 5), 0);
    WinSendMsg(buttons, WM_BUTTON1UP, MPFROM2SHORT(maxX, 5), 0);
    EXPECT_TRUE(PosOf(frame_).fs & SWP_MAXIMIZE);
    // Now the same button restores.
    const SWP bp2 = PosOf(buttons);
    // Worked out from the control as it is now, after the frame was laid out at its maximised
    // size.
    const SHORT restoreX = static_cast<SHORT>(bp2.cx * 3 / 4);
    WinSendMsg(buttons, WM_BUTTON1DOWN, MPFROM2SHORT(restoreX, 5), 0);
    WinSendMsg(buttons, WM_BUTTON1UP, MPFROM2SHORT(restoreX, 5), 0);
    ExpectAt(100, 90, 300, 200);

    WinSendMsg(buttons, WM_BUTTON1DOWN, MPFROM2SHORT(minX, 5), 0);
    WinSendMsg(buttons, WM_BUTTON1UP, MPFROM2SHORT(minX, 5), 0);
    EXPECT_TRUE(PosOf(frame_).fs & SWP_MINIMIZE);
    EXPECT_FALSE(WinIsWindowVisible(frame_));
    // Brings the frame back from its icon before TearDown destroys it.
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
}

}  // namespace
