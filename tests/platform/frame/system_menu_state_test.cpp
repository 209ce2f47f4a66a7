// The system menu's items as it opens follow the frame's state, and the
// client still hears WM_INITMENU after the frame has set them.
#include <gtest/gtest.h>
#include "desktop.h"

namespace {

using namespace frametest;

class SystemMenuState : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = PlacedFrame(&client_, 50, 100, 300, 200, true);
        sys_ = WinWindowFromID(frame_, FID_SYSMENU);
        MENUITEM mi{};
        WinSendMsg(sys_, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&mi));
        pulldown_ = mi.hwndSubMenu;
        support::Pump();
    }
    void TearDown() override {
        WinDestroyWindow(frame_);
        support::Pump();
    }
    // Which of the items are enabled once the pull-down has opened.
    std::vector<bool> EnabledOnOpening() {
        support::ClearRecorded();
        WinSendMsg(sys_, MM_STARTMENUMODE, MPFROMSHORT(TRUE), MPFROMSHORT(FALSE));
        support::Pump();
        std::vector<bool> enabled;
        for (USHORT id : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}) {
            const USHORT attr = SHORT1FROMMR(
                WinSendMsg(pulldown_, MM_QUERYITEMATTR, MPFROM2SHORT(id, FALSE), MPFROMSHORT(MIA_DISABLED)));
            enabled.push_back(!(attr & MIA_DISABLED));
        }
        WinSendMsg(sys_, WM_CHAR, MPFROMSHORT(KC_VIRTUALKEY), MPFROM2SHORT(0, VK_ESC));
        support::Pump();
        return enabled;
    }
    HWND frame_ = 0, client_ = 0, sys_ = 0, pulldown_ = 0;
};

TEST_F(SystemMenuState, ItemsFollowTheFrameState) {
    struct Case {
        const char* state;
        USHORT command;             // brings the frame to that state
        std::vector<bool> enabled;  // Restore, Move, Size, Minimize, Maximize, Close
    } cases[] = {
        {"normal", 0, {false, true, true, true, true, true}},
        {"maximised", SC_MAXIMIZE, {true, false, false, true, false, true}},
        {"minimised", SC_MINIMIZE, {true, false, false, false, true, true}},
        {"back from the icon, maximised as before", SC_RESTORE, {true, false, false, true, false, true}},
        {"restored", SC_RESTORE, {false, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        if (c.command) WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(c.command), 0);
        support::Pump();
        EXPECT_EQ(EnabledOnOpening(), c.enabled) << c.state;
        EXPECT_TRUE(support::Follows(support::Recorded().Of(client_).Only({WM_INITMENU}),
                                     {{WM_INITMENU, support::sent | support::hasMp1, SC_SYSMENU}}))
            << c.state;
    }
}

// Opened from the keyboard, the cursor rests on the first item the frame's
// state enables, and the arrows pass over the disabled ones, wrapping.
TEST_F(SystemMenuState, TheKeyboardCursorOnlyVisitsEnabledItems) {
    struct Case {
        const char* state;
        USHORT command;             // brings the frame to that state
        std::vector<USHORT> downs;  // the cursor's item on opening and after each Down
        USHORT up;                  // after one Up from the opening item
    } cases[] = {
        {"normal", 0, {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE, SC_MOVE}, SC_CLOSE},
        {"maximised", SC_MAXIMIZE, {SC_RESTORE, SC_MINIMIZE, SC_CLOSE, SC_RESTORE}, SC_CLOSE},
        {"minimised", SC_MINIMIZE, {SC_RESTORE, SC_MAXIMIZE, SC_CLOSE, SC_RESTORE}, SC_CLOSE},
    };
    auto cursor = [&] {
        return static_cast<USHORT>(SHORT1FROMMR(WinSendMsg(pulldown_, MM_QUERYSELITEMID, 0, 0)));
    };
    auto key = [&](USHORT vk) {
        WinSendMsg(sys_, WM_CHAR, MPFROMSHORT(KC_VIRTUALKEY), MPFROM2SHORT(0, vk));
        support::Pump();
    };
    for (const Case& c : cases) {
        if (c.command) WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(c.command), 0);
        support::Pump();
        WinSendMsg(sys_, MM_STARTMENUMODE, MPFROMSHORT(TRUE), MPFROMSHORT(FALSE));
        support::Pump();
        std::vector<USHORT> visited{cursor()};
        for (std::size_t i = 1; i < c.downs.size(); ++i) {
            key(VK_DOWN);
            visited.push_back(cursor());
        }
        EXPECT_EQ(visited, c.downs) << c.state;
        key(VK_ESC);
        key(VK_ESC);
        WinSendMsg(sys_, MM_STARTMENUMODE, MPFROMSHORT(TRUE), MPFROMSHORT(FALSE));
        support::Pump();
        key(VK_UP);
        EXPECT_EQ(cursor(), c.up) << c.state;
        key(VK_ESC);
        key(VK_ESC);
        WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
        WinSendMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
        support::Pump();
    }
}

// The system menu holds only what the frame's flags let it do.
TEST(SystemMenuItems, AreThoseTheFlagsAllow) {
    Hab();
    const ULONG base = FCF_TITLEBAR | FCF_SYSMENU;
    struct Case {
        const char* frame;
        ULONG flags;
        std::vector<bool> present;  // Restore, Move, Size, Minimize, Maximize, Close
    } cases[] = {
        {"everything", kPlacedFrameFlags, {true, true, true, true, true, true}},
        {"a dialog border only", base | FCF_DLGBORDER, {false, true, false, false, false, true}},
        {"a minimise button", base | FCF_DLGBORDER | FCF_MINBUTTON, {true, true, false, true, false, true}},
        {"sizing and maximise", base | FCF_SIZEBORDER | FCF_MAXBUTTON, {true, true, true, false, true, true}},
    };
    for (const Case& c : cases) {
        HWND client = 0;
        HWND frame = StdWindow(c.flags, &client);
        HWND sys = WinWindowFromID(frame, FID_SYSMENU);
        ASSERT_NE(sys, 0u) << c.frame;
        std::vector<bool> present;
        for (USHORT id : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}) {
            MENUITEM mi{};
            present.push_back(
                SHORT1FROMMR(WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(id, TRUE), MPFROMP(&mi))) != 0);
        }
        EXPECT_EQ(present, c.present) << c.frame;
        WinDestroyWindow(frame);
    }
    support::Pump();
}

}  // namespace
