// Focus and activation: which windows hear of it, in which order.
#include "desk.h"

namespace {

using desk::DeskTest;
using support::Follows;
using support::Recorded;

// Sent, with both parameters checked.
constexpr unsigned kSent = support::sent | support::hasMp1 | support::hasMp2;

TEST_F(DeskTest, FocusTellsTheLoserThenTheGainer) {
    HWND top = TopLevel(0, 0, 100, 100);
    HWND a = Child(top, 1, 0, 0, 10, 10);
    HWND b = Child(top, 2, 20, 0, 10, 10);
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, a));
    // Drops what creation and the first focus change recorded, so the check below sees just the
    // move from a to b.
    support::ClearRecorded();
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, b));
    // In WM_SETFOCUS mp1 is the other window and mp2 tells whether the receiver gains the focus: a
    // hears (b, FALSE) first, then b hears (a, TRUE).
    EXPECT_TRUE(Follows(Recorded().Only({WM_SETFOCUS}),
                        {{WM_SETFOCUS, kSent, b, FALSE, a}, {WM_SETFOCUS, kSent, a, TRUE, b}}));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), b);
    // Already there: nothing more is said.
    support::ClearRecorded();
    WinSetFocus(HWND_DESKTOP, b);
    EXPECT_TRUE(Recorded().empty());
}

// Activating a window sends the focus to its FID_CLIENT child if it has one; second has none and
// takes the focus itself. Both deactivation and activation are told before the focus moves.
TEST_F(DeskTest, ActivationTellsBothTopLevelWindowsRaisesAndMovesTheFocus) {
    HWND first = TopLevel(0, 0, 100, 100);
    HWND firstClient = Child(first, FID_CLIENT, 0, 0, 50, 50);
    HWND second = TopLevel(50, 50, 100, 100);
    ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, first));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), firstClient);
    support::ClearRecorded();
    ASSERT_TRUE(WinSetActiveWindow(HWND_DESKTOP, second));
    // WM_ACTIVATE has its parameters the other way round from WM_SETFOCUS: the flag is in mp1 and
    // the other window in mp2.
    EXPECT_TRUE(Follows(Recorded().Only({WM_ACTIVATE, WM_SETFOCUS}),
                        {{WM_ACTIVATE, kSent, FALSE, second, first},
                         {WM_ACTIVATE, kSent, TRUE, first, second},
                         {WM_SETFOCUS, kSent, second, FALSE, firstClient},
                         {WM_SETFOCUS, kSent, firstClient, TRUE, second}}));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), second);
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), second);
    // Back again: the focus returns where it was.
    WinSetActiveWindow(HWND_DESKTOP, first);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), firstClient);
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), first);
}

// The focus is given to a child, so the top-level window to activate has to be found by going up
// from inner to second.
TEST_F(DeskTest, FocusIntoAnotherTopLevelWindowActivatesIt) {
    HWND first = TopLevel(0, 0, 100, 100);
    HWND second = TopLevel(0, 0, 100, 100);
    HWND inner = Child(second, 5, 0, 0, 10, 10);
    WinSetActiveWindow(HWND_DESKTOP, first);
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, inner));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), second);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), inner);
}

// other is created after main and so lies above it. Choosing the next window in the stacking order
// would activate other; the owner has to come first.
TEST_F(DeskTest, DestroyingTheActiveWindowActivatesItsOwner) {
    HWND main = TopLevel(0, 0, 100, 100);
    HWND other = TopLevel(0, 0, 100, 100);
    HWND owned = WinCreateWindow(HWND_DESKTOP, "Rec", "", WS_VISIBLE, 0, 0, 50, 50, main, HWND_TOP, 0,
                                 nullptr, nullptr);
    WinSetActiveWindow(HWND_DESKTOP, owned);
    ASSERT_TRUE(WinDestroyWindow(owned));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), main);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), main);
    (void)other;
}

// The child holds both focus and capture when it goes. The focus falls back to its parent, while
// the capture is simply released.
TEST_F(DeskTest, DestroyingTheFocusWindowLeavesNoStaleFocus) {
    HWND top = TopLevel(0, 0, 100, 100);
    HWND child = Child(top, 1, 0, 0, 10, 10);
    WinSetFocus(HWND_DESKTOP, child);
    WinSetCapture(HWND_DESKTOP, child);
    ASSERT_TRUE(WinDestroyWindow(child));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), top);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
}

// second has no owner to fall back on, so activation goes to the top-level window that is still
// shown.
TEST_F(DeskTest, HidingTheActiveWindowPassesActivationOn) {
    HWND first = TopLevel(0, 0, 100, 100);
    HWND second = TopLevel(0, 0, 100, 100);
    WinSetActiveWindow(HWND_DESKTOP, second);
    WinShowWindow(second, FALSE);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), first);
}

}  // namespace
