// The list box scrolls through a child scroll bar of the common class: it
// appears when the items do not fit, follows the top row however that
// moves, and its arrows, shaft and slider scroll the rows, held arrows
// repeating and the slider dragging as on any other bar.
#include <gtest/gtest.h>
#include "harness.h"
#include "scrollbar/scroll_bar.h"

namespace dialog_test {
namespace {

// Drives a list box together with its child scroll bar and checks that both agree on the top row.
// SetUp makes an empty list four rows high, looks up its bar and forgets the messages recorded so
// far. The tests then fill the list, send keys and messages to the list or mouse and timer
// messages to the bar, and compare the list's top row with the bar's position and range. The
// LN_SCROLL notices that reach the owner are counted from SetUp on, so the count grows through a
// test.
class ListBoxScroll : public OwnerTest {
protected:
    void SetUp() override {
        OwnerTest::SetUp();
        // Four rows of 15 pixels inside a 1-pixel border.
        list = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE | WS_TABSTOP, 10, 10, 120, 62, owner,
                               HWND_TOP, 7, nullptr, nullptr);
        // The bar is there from the start, hidden while the list is empty, so one handle serves
        // the whole test.
        bar = WinWindowFromID(list, FID_VERTSCROLL);
        // Pumping comes before clearing, so that messages still queued from the creation are
        // recorded and dropped here and not counted by a test.
        support::Pump();
        support::ClearRecorded();
    }
    void Fill(int n) {
        for (int i = 0; i < n; ++i) WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("x"));
    }
    SHORT Top() { return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0))); }
    SHORT BarPos() { return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0))); }
    // The high word of the range is the highest top row, not the item count: 30 items in four rows
    // give 26.
    SHORT BarLast() { return static_cast<SHORT>(SHORT2FROMMR(WinSendMsg(bar, SBM_QUERYRANGE, 0, 0))); }
    int Scrolls() {
        support::Pump();
        int n = 0;
        for (const support::Seen& r : support::Recorded().Of(owner).Only({WM_CONTROL}))
            n += HIUSHORT(r.mp1) == LN_SCROLL;
        return n;
    }
    void Mouse(USHORT msg, int y) { WinSendMsg(bar, msg, MPFROM2SHORT(5, y), 0); }
    // Sends the repeat timer's message directly, so a test decides how often a held arrow repeats
    // and need not wait.
    void Tick() { WinSendMsg(bar, WM_TIMER, MPFROMSHORT(pm::scrollbar::kRepeatTimer), 0); }
    HWND list = 0, bar = 0;
};

TEST_F(ListBoxScroll, TheBarShowsOnlyWhileItemsAreHidden) {
    ASSERT_NE(bar, 0u);
    Fill(4);
    EXPECT_FALSE(WinIsWindowVisible(bar));
    // The fifth item no longer fits in four rows, so the bar appears, and the list can scroll by 5
    // - 4 = 1.
    Fill(1);
    EXPECT_TRUE(WinIsWindowVisible(bar));
    EXPECT_EQ(BarLast(), 1);
    // It stands inside the border at the right, as tall as the rows.
    SWP at{};
    WinQueryWindowPos(bar, &at);
    EXPECT_EQ(at.x + at.cx, 120 - 1);
    EXPECT_EQ(at.y, 1);
    EXPECT_EQ(at.cy, 62 - 2);
    EXPECT_EQ(at.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
    WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(0), 0);
    EXPECT_FALSE(WinIsWindowVisible(bar));
}

TEST_F(ListBoxScroll, TheSliderFollowsTheTopRowHoweverItMoves) {
    Fill(30);
    // The cases share one list, each starting where the last one left it. The end is 30 - 4 = 26.
    // Selecting item 20 from the top scrolls only until it stands in the last of the four rows, at
    // 20 - 3 = 17. Deleting twelve items leaves 18, which pulls the top back to 14.
    struct Case {
        const char* how;
        void (*act)(HWND list);
        SHORT top;
    } cases[] = {
        {"LM_SETTOPINDEX", [](HWND l) { WinSendMsg(l, LM_SETTOPINDEX, MPFROMSHORT(12), 0); }, 12},
        {"End key", [](HWND l) { SendVirtualKey(l, VK_END); }, 26},
        {"Home key", [](HWND l) { SendVirtualKey(l, VK_HOME); }, 0},
        {"selecting a hidden item",
         [](HWND l) { WinSendMsg(l, LM_SELECTITEM, MPFROMSHORT(20), MPFROMSHORT(TRUE)); }, 17},
        {"deleting from the end",
         [](HWND l) {
             for (int i = 0; i < 12; ++i) WinSendMsg(l, LM_DELETEITEM, MPFROMSHORT(17), 0);
         },
         14},
    };
    for (const Case& c : cases) {
        c.act(list);
        EXPECT_EQ(Top(), c.top) << c.how;
        EXPECT_EQ(BarPos(), c.top) << c.how;
        EXPECT_EQ(BarLast(), static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0)) - 4))
            << c.how;
    }
}

TEST_F(ListBoxScroll, ArrowsAndShaftScrollByRowAndPage) {
    Fill(30);
    pm::scrollbar::ScrollGeometry g = pm::scrollbar::GeometryOf(bar);
    // Heights count upwards, so a point just above the down arrow's top edge lies in the shaft. A
    // click there moves by a page of four rows, from 1 to 5 to 9, and an arrow moves by one.
    struct Case {
        const char* part;
        int y;
        SHORT top;
    } cases[] = {
        {"down arrow", g.DownArrow().yTop - 2, 1},
        {"shaft below the slider", g.DownArrow().yTop + 2, 5},
        {"shaft below again", g.DownArrow().yTop + 2, 9},
        {"up arrow", g.UpArrow().yBottom + 2, 8},
        {"shaft above the slider", g.UpArrow().yBottom - 2, 4},
    };
    int scrolls = 0;
    for (const Case& c : cases) {
        Mouse(WM_BUTTON1DOWN, c.y);
        Mouse(WM_BUTTON1UP, c.y);
        EXPECT_EQ(Top(), c.top) << c.part;
        EXPECT_EQ(BarPos(), c.top) << c.part;
        EXPECT_EQ(Scrolls(), ++scrolls) << c.part;
    }
    // The rows moved, the selection did not.
    EXPECT_EQ(
        static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0))),
        LIT_NONE);
}

TEST_F(ListBoxScroll, AHeldArrowRepeatsUntilTheEnd) {
    Fill(8);  // the last top row is 4
    int y = pm::scrollbar::GeometryOf(bar).DownArrow().yTop - 2;
    Mouse(WM_BUTTON1DOWN, y);
    EXPECT_EQ(Top(), 1);
    // The press has already scrolled one row. Three ticks reach row 4, and the other three must
    // neither move the list nor notify the owner.
    for (int i = 0; i < 6; ++i) Tick();
    EXPECT_EQ(Top(), 4);
    EXPECT_EQ(Scrolls(), 4);  // none past the end
    Mouse(WM_BUTTON1UP, y);
    Tick();
    EXPECT_EQ(Top(), 4);
}

TEST_F(ListBoxScroll, DraggingTheSliderScrollsAsItGoes) {
    Fill(30);
    pm::scrollbar::ScrollGeometry g = pm::scrollbar::GeometryOf(bar);
    pm::scrollbar::ScrollRange r{0, 0, 26};
    // The slider is held 2 pixels below its top edge. Moving to the same offset below the edge it
    // would have at 13 must therefore give exactly row 13.
    int grab = g.SliderTop(r) - 2;
    Mouse(WM_BUTTON1DOWN, grab);
    r.pos = 13;
    Mouse(WM_MOUSEMOVE, g.SliderTop(r) - 2);
    EXPECT_EQ(Top(), 13);
    EXPECT_EQ(BarPos(), 13);
    Mouse(WM_MOUSEMOVE, -300);  // past the end: held at the last row
    EXPECT_EQ(Top(), 26);
    Mouse(WM_BUTTON1UP, -300);
    EXPECT_EQ(Top(), 26);
    // Only the two moves that changed the top row are reported, not the press or the release.
    EXPECT_EQ(Scrolls(), 2);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
}

TEST_F(ListBoxScroll, ADisabledListDisablesItsBar) {
    Fill(30);
    WinEnableWindow(list, FALSE);
    EXPECT_FALSE(WinIsWindowEnabled(bar));
    WinEnableWindow(list, TRUE);
    EXPECT_TRUE(WinIsWindowEnabled(bar));
}

}  // namespace
}  // namespace dialog_test
