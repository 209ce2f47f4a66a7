// Position and size changes: what the class hears, what repaints.
#include "desk.h"
#include "trace/trace.h"

namespace {

using desk::DeskTest;
using support::Seen;

// Two recording classes that differ in style: "Notify" asks for WM_MOVE through CS_MOVENOTIFY, and
// "Redraw" asks for a full repaint on a size change through CS_SIZEREDRAW.
class PositionTest : public DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        support::RegisterRecordingClass("Notify", CS_MOVENOTIFY);
        support::RegisterRecordingClass("Redraw", CS_SIZEREDRAW);
    }
    // Creates a visible window at the origin of its parent, on top of its siblings and without an
    // owner. Tests that need another place move it afterwards.
    HWND Make(const char* cls, HWND parent, SHORT cx, SHORT cy, USHORT id = 0) {
        return WinCreateWindow(parent, cls, "", WS_VISIBLE, 0, 0, cx, cy, 0, HWND_TOP, id, nullptr, nullptr);
    }
};

TEST_F(PositionTest, AdjustComesFirstAndMayChangeTheRequestThenMoveAndSize) {
    HWND w = Make("Notify", HWND_DESKTOP, 100, 50);
    // The class narrows every request to 80 wide, as a frame adjusts a maximise.
    support::React([w](HWND hwnd, USHORT msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
        if (hwnd != w || msg != WM_ADJUSTWINDOWPOS) return std::nullopt;
        // The message carries a pointer to the pending SWP, and the change is written straight
        // into it. The requested width of 320 becomes 80 before anything is moved or sized.
        static_cast<PSWP>(PVOIDFROMMP(mp1))->cx = 80;
        return nullptr;
    });
    support::ClearRecorded();
    std::size_t mark = support::Trace().Mark();
    ASSERT_TRUE(WinSetWindowPos(w, HWND_TOP, 316, 120, 320, 298,
                                SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE));
    EXPECT_EQ(support::Recorded().Of(w).Only({WM_ADJUSTWINDOWPOS, WM_MOVE, WM_SIZE}).Names(),
              "WM_ADJUSTWINDOWPOS WM_MOVE WM_SIZE");
    auto size = std::find_if(support::Recorded().begin(), support::Recorded().end(),
                             [](const Seen& s) { return s.msg == WM_SIZE; });
    // WM_SIZE carries the old size first and the new one second, width in the low half: 100 by 50,
    // then 80 by 298. The new width is the adjusted one.
    EXPECT_EQ(size->mp1, MAKEULONG(100, 50));
    EXPECT_EQ(size->mp2, MAKEULONG(80, 298));
    SWP swp;
    ASSERT_TRUE(WinQueryWindowPos(w, &swp));
    EXPECT_EQ(std::vector<int>({swp.x, swp.y, swp.cx, swp.cy}), std::vector<int>({316, 120, 80, 298}));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), w);
    std::vector<std::string> lines = support::Trace().Since(mark);
    // The trace shows the caller's arguments, so the width reads 320 and not 80. The flags add up
    // to 0x8F: size 1, move 2, z-order 4, show 8 and activate 0x80. Other lines may surround this
    // one, hence the search.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "WinSetWindowPos(" + pm::trace::Hwnd(w) + ", HWND_TOP, 316, 120, 320, 298, 0x008F) = 1"),
        lines.end());
}

TEST_F(PositionTest, NoChangeMeansNoMoveOrSize) {
    HWND w = Make("Notify", HWND_DESKTOP, 100, 50);
    support::ClearRecorded();
    // Position and size equal the present ones. The class is still asked to adjust, but neither
    // WM_MOVE nor WM_SIZE follows.
    WinSetWindowPos(w, 0, 0, 0, 100, 50, SWP_SIZE | SWP_MOVE);
    EXPECT_EQ(support::Recorded().Of(w).Names(), "WM_ADJUSTWINDOWPOS");
    support::ClearRecorded();
    // SWP_NOADJUST suppresses the question. The zero width and height are ignored because SWP_SIZE
    // is not given, so only the move is reported.
    WinSetWindowPos(w, 0, 5, 5, 0, 0, SWP_MOVE | SWP_NOADJUST);
    EXPECT_EQ(support::Recorded().Of(w).Names(), "WM_MOVE");
}

TEST_F(PositionTest, FrameMoveTellsAClientThatAskedForIt) {
    HWND frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", WS_VISIBLE, 0, 0, 200, 200, 0, HWND_TOP, 0,
                                 nullptr, nullptr);
    ASSERT_NE(frame, 0u);
    // The client keeps its place inside the frame. It is told of the move because its position on
    // the screen changes with the frame's.
    HWND client = Make("Notify", frame, 100, 100, FID_CLIENT);
    support::ClearRecorded();
    ASSERT_TRUE(WinSetWindowPos(frame, 0, 30, 40, 0, 0, SWP_MOVE));
    EXPECT_EQ(support::Recorded().Of(client).Only({WM_MOVE}).Names(), "WM_MOVE");
    support::ClearRecorded();
    // A size change alone moves nothing.
    WinSetWindowPos(frame, 0, 0, 0, 210, 210, SWP_SIZE);
    EXPECT_TRUE(support::Recorded().Of(client).Only({WM_MOVE}).Messages().empty());
}

TEST_F(PositionTest, GrowingRepaintsTheNewPartOrAllForSizeRedraw) {
    struct Case {
        const char* cls;
        RECTL expected;
    };
    for (const Case& c : {Case{"Rec", {0, 50, 100, 80}}, Case{"Redraw", {0, 0, 100, 80}}}) {
        HWND w = Make(c.cls, HWND_DESKTOP, 100, 50);
        // The new window is painted first; otherwise its whole area would still be waiting and
        // hide which part the growth adds.
        support::Pump();
        WinSetWindowPos(w, 0, 0, 0, 100, 80, SWP_SIZE);
        RECTL u;
        // Queried before another Pump, which would paint the update away. Growing from 50 to 80
        // high adds rows 50 to 80 at the top for "Rec", while "Redraw" gets the full 0 to 80.
        ASSERT_TRUE(WinQueryUpdateRect(w, &u)) << c.cls;
        EXPECT_EQ(
            std::vector<LONG>({u.xLeft, u.yBottom, u.xRight, u.yTop}),
            std::vector<LONG>({c.expected.xLeft, c.expected.yBottom, c.expected.xRight, c.expected.yTop}))
            << c.cls;
        WinDestroyWindow(w);
    }
}

TEST_F(PositionTest, MovingAChildRepaintsWhereItWasAndWhereItIs) {
    HWND top = Make("Rec", HWND_DESKTOP, 200, 200);
    HWND child =
        WinCreateWindow(top, "Rec", "", WS_VISIBLE, 10, 10, 20, 20, 0, HWND_TOP, 1, nullptr, nullptr);
    support::Pump();
    WinSetWindowPos(child, 0, 100, 100, 0, 0, SWP_MOVE);
    RECTL u;
    ASSERT_TRUE(WinQueryUpdateRect(top, &u));
    // The parent has to repaint only the place the child left, 10 to 30 both ways. The new place
    // is the child's own business and appears as its full 20 by 20 in its own coordinates.
    EXPECT_EQ(std::vector<LONG>({u.xLeft, u.yBottom, u.xRight, u.yTop}), std::vector<LONG>({10, 10, 30, 30}));
    ASSERT_TRUE(WinQueryUpdateRect(child, &u));
    EXPECT_EQ(std::vector<LONG>({u.xLeft, u.yBottom, u.xRight, u.yTop}), std::vector<LONG>({0, 0, 20, 20}));
}

TEST_F(DeskTest, MaximisedAndMinimisedStylesShowInTheQueriedPosition) {
    HWND w = TopLevel(0, 0, 10, 10);
    SWP swp;
    WinQueryWindowPos(w, &swp);
    EXPECT_EQ(swp.fs & (SWP_MAXIMIZE | SWP_MINIMIZE), 0);
    // The state is set through the style word alone, with no WinSetWindowPos. The queried flags
    // must therefore come from the style bits.
    WinSetWindowULong(w, QWL_STYLE, WinQueryWindowULong(w, QWL_STYLE) | WS_MAXIMIZED);
    WinQueryWindowPos(w, &swp);
    EXPECT_EQ(swp.fs & (SWP_MAXIMIZE | SWP_MINIMIZE), SWP_MAXIMIZE);
    // The maximised bit is cleared as the minimised one is set, so that exactly one flag is
    // expected.
    WinSetWindowULong(w, QWL_STYLE, (WinQueryWindowULong(w, QWL_STYLE) & ~WS_MAXIMIZED) | WS_MINIMIZED);
    WinQueryWindowPos(w, &swp);
    EXPECT_EQ(swp.fs & (SWP_MAXIMIZE | SWP_MINIMIZE), SWP_MINIMIZE);
}

TEST_F(DeskTest, PointsMapBetweenWindowsAndTheScreen) {
    HWND top = TopLevel(100, 50, 200, 200);
    HWND child = Child(top, 1, 10, 20, 50, 50);
    POINTL p[2] = {{0, 0}, {5, 6}};
    // The origins add up: 100 + 10 and 50 + 20 place the child at (110, 70), and its point (5, 6)
    // at (115, 76). The points are converted in place.
    ASSERT_TRUE(WinMapWindowPoints(child, HWND_DESKTOP, p, 2));
    EXPECT_EQ(std::vector<LONG>({p[0].x, p[0].y, p[1].x, p[1].y}), std::vector<LONG>({110, 70, 115, 76}));
    // The count of 1 maps only the first point: (110, 70) less the window's origin (100, 50) gives
    // (10, 20).
    ASSERT_TRUE(WinMapWindowPoints(HWND_DESKTOP, top, p, 1));
    EXPECT_EQ(std::vector<LONG>({p[0].x, p[0].y}), std::vector<LONG>({10, 20}));
    RECTL screen;
    ASSERT_TRUE(WinQueryWindowRect(HWND_DESKTOP, &screen));
    EXPECT_EQ(std::vector<LONG>({screen.xLeft, screen.yBottom, screen.xRight, screen.yTop}),
              std::vector<LONG>({0, 0, 640, 480}));
    POINTL at{115, 76};
    // TRUE searches down through descendants and finds the child; FALSE stops at the desktop's
    // direct children and gives the top-level window.
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &at, TRUE, FALSE), child);
    EXPECT_EQ(WinWindowFromPoint(HWND_DESKTOP, &at, FALSE, FALSE), top);
}

}  // namespace
