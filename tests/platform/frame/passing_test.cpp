// What a frame hands to its client, and what it keeps.
#include <gtest/gtest.h>
#include "desktop.h"

namespace {

using namespace frametest;

// Each test gets a frame with a recording client at 50,50 and sized 300 by 200. The tests send
// messages straight to the frame with WinSendMsg, so the client's record is complete as soon as
// the call returns.
class Passing : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = StdWindow(0x6B, &client_);
        // A fatal failure here makes gtest skip the test body, so no test runs on a null frame;
        // TearDown still runs.
        ASSERT_NE(frame_, 0u);
        WinSetWindowPos(frame_, HWND_TOP, 50, 50, 300, 200, SWP_MOVE | SWP_SIZE);
        // Emptied last, so nothing the client heard while the frame was created and placed is
        // counted by a test.
        support::ClearRecorded();
    }
    void TearDown() override {
        WinDestroyWindow(frame_);
        support::Pump();
    }
    HWND frame_ = 0, client_ = 0;
};

TEST_F(Passing, ClientGetsTheMessagesMeantForIt) {
    const USHORT passed[] = {
        WM_COMMAND,        WM_INITMENU, WM_MENUSELECT, WM_MENUEND, WM_CONTROL,  WM_HELP, WM_CLOSE,
        WM_SYSCOLORCHANGE, WM_VSCROLL,  WM_HSCROLL,    WM_USER,    WM_USER + 7, 0x7FFF};
    for (USHORT msg : passed) {
        support::ClearRecorded();
        MRESULT r = WinSendMsg(frame_, msg, MPFROM2SHORT(261, 2), MPFROMLONG(0x12345678));
        const auto got = support::Recorded().Of(client_).Only({msg});
        ASSERT_EQ(got.size(), 1u) << std::hex << msg;
        EXPECT_EQ(got[0].mp1, LONGFROMMP(MPFROM2SHORT(261, 2)));
        EXPECT_EQ(got[0].mp2, 0x12345678u);
        EXPECT_EQ(LONGFROMMR(r), LONGFROMMR(Answer(msg))) << "the client's answer comes back";
    }
}

TEST_F(Passing, FrameKeepsWhatIsItsOwn) {
    const USHORT kept[] = {WM_SYSVALUECHANGED, WM_TIMER, WM_BUTTON1DOWN, WM_ACTIVATE, WM_SYSCOMMAND};
    for (USHORT msg : kept) {
        support::ClearRecorded();
        WinSendMsg(frame_, msg, MPFROMSHORT(0x7777), 0);
        EXPECT_TRUE(support::Recorded().Of(client_).Only({msg}).empty()) << std::hex << msg;
    }
}

TEST_F(Passing, CloseCommandBecomesCloseForTheClient) {
    WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    EXPECT_EQ(support::Recorded().Of(client_).Only({WM_CLOSE}).size(), 1u);
    EXPECT_TRUE(support::Recorded().Of(client_).Only({WM_SYSCOMMAND}).empty());
    EXPECT_TRUE(WinIsWindow(Hab(), frame_)) << "closing is the client's business";
}

TEST(FrameWithoutClient, CloseCommandEndsTheLoopByDefault) {
    Hab();
    support::Pump();
    FRAMECDATA data{sizeof(FRAMECDATA), FCF_TITLEBAR, 0, 0};
    HWND frame =
        WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Alone", 0, 10, 10, 100, 80, 0, HWND_TOP, 7, &data, nullptr);
    ASSERT_NE(frame, 0u);
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), 0);
    bool quit = false;
    for (const QMSG& q : support::Pump()) quit = quit || q.msg == WM_QUIT;
    EXPECT_TRUE(quit);
    WinDestroyWindow(frame);
}

// Both halves send the same WM_CHAR to the frame, so only the focus decides whether it goes down
// to the client.
TEST_F(Passing, KeysReachTheClientOnlyWhenTheFrameHasTheFocus) {
    const MPARAM key = MPFROMSH2CH(KC_CHAR, 1, 0x1E);
    const MPARAM ch = MPFROM2SHORT('q', 0);
    WinSetFocus(HWND_DESKTOP, frame_);
    support::ClearRecorded();
    WinSendMsg(frame_, WM_CHAR, key, ch);
    EXPECT_EQ(support::Recorded().Of(client_).Only({WM_CHAR}).size(), 1u);

    // A key the client let go up to its owner does not come back down.
    WinSetFocus(HWND_DESKTOP, client_);
    // The first half's WM_CHAR is still recorded and would fail the check for none.
    support::ClearRecorded();
    WinSendMsg(frame_, WM_CHAR, key, ch);
    EXPECT_TRUE(support::Recorded().Of(client_).Only({WM_CHAR}).empty());
}

TEST_F(Passing, TitleFollowsTheFrameText) {
    WinSetWindowText(frame_, "Varnek - Work");
    char text[32] = {};
    WinQueryWindowText(WinWindowFromID(frame_, FID_TITLEBAR), sizeof text, text);
    EXPECT_STREQ(text, "Varnek - Work");
}

}  // namespace
