// Settings changed in this process or another reach the frames and repaint.
#include <cstdlib>
#include "desk.h"
#include "support/process.h"
#include "window/core.h"

namespace {

using desk::DeskTest;

// The changes made by another process of the same session: each its own
// run of this program, on the parent's session and profile.
CHILD_TEST(SettingsChild, SetsTheBackground) {
    support::TheDesk().Hab();
    // As 0xRRGGBB this is red 16, green 32, blue 48; the parent test expects the same number back.
    LONG colour = 0x102030;
    EXPECT_TRUE(WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_BACKGROUND, 1, &colour));
}

CHILD_TEST(SettingsChild, SetsTheCursorRate) {
    support::TheDesk().Hab();
    EXPECT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, 321));
}

// Contrasts two windows: frame_, a WC_FRAME window whose setting-change messages are recorded, and
// plain_, an ordinary top-level window that is expected to repaint without being told.
class SettingsTest : public DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        frame_ =
            WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", 0, 0, 0, 50, 50, 0, HWND_TOP, 0, nullptr, nullptr);
        ASSERT_NE(frame_, 0u);
        WinSubclassWindow(frame_, [](HWND h, USHORT m, MPARAM a, MPARAM b) -> MRESULT {
            if (m == WM_SYSCOLORCHANGE || m == WM_SYSVALUECHANGED) {
                // The final false marks the message as sent rather than posted, which the
                // support::sent check relies on.
                support::Record({h, m, LONGFROMMP(a), LONGFROMMP(b), false});
            }
            return WinDefWindowProc(h, m, a, b);
        });
        plain_ = TopLevel(0, 0, 20, 20);
        // The first paints are worked off and then dropped from the record, so a later WM_PAINT is
        // not left over from creating the windows.
        support::Pump();
        support::ClearRecorded();
    }
    void TearDown() override {
        pm::win::LoadScript("");
        DeskTest::TearDown();
    }
    // Another process of the same session changes a setting: the child
    // body `change` (a SettingsChild) runs and ends.
    static void InAnotherProcess(const char* change) {
        // A fatal failure leaves just this function, so the calling test still runs its own
        // checks. The two variables put the child on this session and profile.
        ASSERT_TRUE(support::ChildPassed(support::RunChild(
            change, {{"PM_SESSION", std::getenv("PM_SESSION")}, {"USER_INI", std::getenv("USER_INI")}})));
    }
    // Lets the queue wait once, so that it looks at the session.
    void WaitOnce() {
        const std::string path = support::TheDesk().Path("once.txt");
        support::WriteFile(path, "wait 1\nwait 1\n");
        pm::win::LoadScript(path);
        HWND clock = TopLevel(0, 0, 1, 1, 0);
        // The timer is due at 2 ms and the script waits 1 ms twice, so the queue has waited once
        // before the tick that ends the loop.
        WinStartTimer(hab_, clock, 1, 2);
        QMSG q;
        while (WinGetMsg(hab_, &q, 0, 0, 0)) {
            // Breaking before the dispatch keeps the helper's own tick from being dispatched to
            // its window.
            if (q.msg == WM_TIMER && q.hwnd == clock) break;
            support::Dispatch(q);
        }
    }
    HWND frame_ = 0, plain_ = 0;
};

TEST_F(SettingsTest, ColourChangeInAnotherProcessReachesFramesAndRepaintsEverything) {
    LONG old = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0);
    InAnotherProcess("SettingsChild.SetsTheBackground");
    WaitOnce();
    EXPECT_EQ(support::Recorded().Of(frame_).Only({WM_SYSCOLORCHANGE}).Names(), "WM_SYSCOLORCHANGE");
    EXPECT_TRUE(support::Recorded().Of(plain_).Only({WM_SYSCOLORCHANGE}).Messages().empty());
    EXPECT_EQ(support::Recorded().Of(plain_).Only({WM_PAINT}).Names(), "WM_PAINT");
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0), 0x102030);
    // The child changed the shared session, so the old colour is put back.
    WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_BACKGROUND, 1, &old);
}

TEST_F(SettingsTest, ValueChangeInAnotherProcessIsSentWithItsIndex) {
    LONG old = WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE);
    InAnotherProcess("SettingsChild.SetsTheCursorRate");
    WaitOnce();
    // The filter covers all windows, so a message to plain_ would fail here. mp1 and mp2 are the
    // first and last changed index, equal for a single change.
    EXPECT_TRUE(support::Follows(support::Recorded().Only({WM_SYSVALUECHANGED}),
                                 {{WM_SYSVALUECHANGED, support::sent | support::hasMp1 | support::hasMp2,
                                   SV_CURSORRATE, SV_CURSORRATE, frame_}}));
    EXPECT_EQ(support::Recorded().Of(plain_).Only({WM_PAINT}).Names(), "WM_PAINT");
    WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, old);
}

TEST_F(SettingsTest, OwnChangesTellFramesOfColoursAndOnlyRepaintForValues) {
    // Flipping the lowest bit of red, green and blue gives a colour that differs from the current
    // one with each part still in range: 0x102030 would become 0x112131.
    LONG colour = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPTEXT, 0) ^ 0x010101;
    ASSERT_TRUE(WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_HELPTEXT, 1, &colour));
    // Checked before any pumping, so the message has to arrive during the WinSetSysColors call.
    EXPECT_EQ(support::Recorded().Of(frame_).Only({WM_SYSCOLORCHANGE}).Names(), "WM_SYSCOLORCHANGE");
    support::ClearRecorded();
    LONG rate = WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE);
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, rate + 1));
    // The program broadcasts its own value changes.
    EXPECT_TRUE(support::Recorded().Of(frame_).Only({WM_SYSVALUECHANGED}).Messages().empty());
    // The repaint comes through the queue, so the pump must run before WM_PAINT can be checked.
    support::Pump();
    EXPECT_EQ(support::Recorded().Of(plain_).Only({WM_PAINT}).Names(), "WM_PAINT");
    WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, rate);
}

}  // namespace
