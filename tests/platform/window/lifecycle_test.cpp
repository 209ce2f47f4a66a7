// Creating and destroying windows: the messages and their order.
#include "desk.h"

namespace {

using desk::DeskTest;

TEST_F(DeskTest, CreateSendsCreateThenSizeAndDestroyGoesParentFirst) {
    HWND top = TopLevel(10, 20, 200, 100);
    HWND child = Child(top, 7, 5, 5, 50, 40);
    ASSERT_NE(top, 0u);
    ASSERT_NE(child, 0u);
    EXPECT_EQ(support::Recorded().Of(top).Names(), "WM_CREATE WM_SIZE");
    // WM_SIZE: old size 0, new size cx, cy.
    auto size = std::find_if(support::Recorded().begin(), support::Recorded().end(),
                             [&](const support::Seen& s) { return s.hwnd == top && s.msg == WM_SIZE; });
    ASSERT_NE(size, support::Recorded().end());
    EXPECT_EQ(size->mp1, 0u);
    // The width is in the low word and the height in the high one: 200 by 100 gives 0x006400C8.
    EXPECT_EQ(size->mp2, MAKEULONG(200, 100));
    EXPECT_FALSE(size->posted);

    support::ClearRecorded();
    ASSERT_TRUE(WinDestroyWindow(top));
    // Collects the receivers of WM_DESTROY in order of arrival. The parent has to hear first, and
    // its child after it, though one call destroys both.
    std::vector<HWND> order;
    for (const support::Seen& s : support::Recorded()) {
        if (s.msg == WM_DESTROY) order.push_back(s.hwnd);
    }
    EXPECT_EQ(order, (std::vector<HWND>{top, child}));
    EXPECT_FALSE(WinIsWindow(hab_, top));
    EXPECT_FALSE(WinIsWindow(hab_, child));
}

// A negative size is kept as 0, and WM_SIZE tells the size the window has.
TEST_F(DeskTest, CreateWithANegativeSideReportsItAsZero) {
    HWND w = TopLevel(0, 0, -5, 30);
    ASSERT_NE(w, 0u);
    RECTL r{};
    ASSERT_TRUE(WinQueryWindowRect(w, &r));
    EXPECT_EQ(r.xRight, 0);
    EXPECT_EQ(r.yTop, 30);
    auto size = std::find_if(support::Recorded().begin(), support::Recorded().end(),
                             [&](const support::Seen& s) { return s.hwnd == w && s.msg == WM_SIZE; });
    ASSERT_NE(size, support::Recorded().end());
    // The corrected width has to reach the message as well as the window: low word 0, high word
    // 30, so 0x001E0000. A raw -5 would show as 0xFFFB in the low word.
    EXPECT_EQ(size->mp2, MAKEULONG(0, 30));
}

TEST_F(DeskTest, CreateRefusedByTheClassDestroysTheWindow) {
    // Answering TRUE to WM_CREATE refuses the window; nullopt leaves other messages to their usual
    // handling. The reaction stays until TearDown clears it.
    support::React([](HWND, USHORT msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg != WM_CREATE) return std::nullopt;
        return MRFROMSHORT(TRUE);
    });
    EXPECT_EQ(TopLevel(0, 0, 10, 10), 0u);
    // Refused at WM_CREATE, the window gets nothing else but its WM_DESTROY.
    EXPECT_TRUE(support::Follows(support::Recorded().Only({WM_CREATE, WM_SIZE, WM_DESTROY}),
                                 {{WM_CREATE}, {WM_DESTROY}}));
}

// first is destroyed before second is made, so a handle table that filled freed slots would fail
// here. A message to the old handle must give a null result and an error, not reach the new
// window.
TEST_F(DeskTest, HandlesAreNeverReused) {
    HWND first = TopLevel(0, 0, 10, 10);
    ASSERT_TRUE(WinDestroyWindow(first));
    HWND second = TopLevel(0, 0, 10, 10);
    EXPECT_NE(first, second);
    EXPECT_FALSE(WinIsWindow(hab_, first));
    EXPECT_EQ(WinSendMsg(first, WM_USER, 0, 0), nullptr);
    // The error value also carries a severity in its high word; ERRORIDERROR keeps the code alone.
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_INVALID_HWND);
}

// A class name that is not registered counts as a bad parameter, unlike the dead handle above,
// which has an error code of its own.
TEST_F(DeskTest, UnknownClassIsRefused) {
    EXPECT_EQ(
        WinCreateWindow(HWND_DESKTOP, "NoSuchClass", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 0, nullptr, nullptr),
        0u);
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_INVALID_PARAMETER);
}

}  // namespace
