// The keys a frame answers itself.
#include <gtest/gtest.h>
#include <map>
#include "desktop.h"

namespace {

using namespace frametest;

// Each watched menu with the procedure it had before WatchMenu replaced it. Watch needs that
// procedure to pass messages on, and Taken uses the keys to tell menus from other windows.
std::map<HWND, PFNWP> watched;

// Takes the keys and menu-mode requests a menu gets; the rest (its
// destruction above all) goes on to the menu.
MRESULT EXPENTRY Watch(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_CHAR && msg != MM_STARTMENUMODE) return watched[hwnd](hwnd, msg, mp1, mp2);
    support::Record({hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
    // TRUE reports the key or request as handled, though the menu never saw it and stays out of
    // menu mode.
    return MRFROMSHORT(TRUE);
}

void WatchMenu(HWND menu) { watched[menu] = WinSubclassWindow(menu, Watch); }

// What the watched menus took since the recording was last cleared.
support::Recording Taken() {
    // The recording client writes to the same recorder, so what it received has to be filtered out
    // before a test counts messages.
    support::Recording taken;
    for (const support::Seen& s : support::Recorded())
        if (watched.count(s.hwnd)) taken.seen.push_back(s);
    return taken;
}

class FrameKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // Without an accelerator table on the frame, the Ctrl+W entry cannot take part in these
        // tests.
        frame_ = StdWindow(0xC43F & ~static_cast<ULONG>(FCF_ACCELTABLE), &client_);
        ASSERT_NE(frame_, 0u);
        menu_ = WinWindowFromID(frame_, FID_MENU);
        sys_ = WinWindowFromID(frame_, FID_SYSMENU);
        ASSERT_NE(menu_, 0u);
        ASSERT_NE(sys_, 0u);
        // Watch both menus instead of letting them enter menu mode.
        WatchMenu(menu_);
        WatchMenu(sys_);
        WinSetFocus(HWND_DESKTOP, client_);
        // Creating the frame and moving the focus may already have recorded messages; each test
        // starts from an empty recording.
        support::ClearRecorded();
    }
    void TearDown() override { WinDestroyWindow(frame_); }
    HWND frame_ = 0, client_ = 0, menu_ = 0, sys_ = 0;
};

// One WM_CHAR: flags go into the first parameter, ch and vk into the second, and toMenu says
// whether the action bar should receive it.
struct KeyCase {
    const char* what;
    USHORT flags, ch, vk;
    bool toMenu;
};

TEST_F(FrameKeys, MenuKeysGoToTheActionBarUnchanged) {
    const KeyCase cases[] = {
        {"F10", KC_VIRTUALKEY, 0, VK_F10, true},
        {"lone Alt release", KC_VIRTUALKEY | KC_KEYUP | KC_LONEKEY, 0, VK_ALT, true},
        {"Alt+p", KC_CHAR | KC_ALT, 'p', 0, true},
        {"Alt+P", KC_CHAR | KC_ALT | KC_SHIFT, 'P', 0, true},
        {"F10 release", KC_VIRTUALKEY | KC_KEYUP, 0, VK_F10, false},
        {"Shift+F10", KC_VIRTUALKEY | KC_SHIFT, 0, VK_F10, false},
        {"Alt press", KC_VIRTUALKEY | KC_ALT, 0, VK_ALT, false},
        {"plain p", KC_CHAR, 'p', 0, false},
        {"Alt+1", KC_CHAR | KC_ALT, '1', 0, false},
        {"Ctrl+Alt+p", KC_CHAR | KC_ALT | KC_CTRL, 'p', 0, false},
    };
    for (const KeyCase& c : cases) {
        support::ClearRecorded();
        // The repeat count 1 and scan code 0x19 are the same for each case, so the outcome can
        // depend only on the flags, the character and the virtual key.
        const MPARAM mp1 = MPFROMSH2CH(c.flags, 1, 0x19), mp2 = MPFROM2SHORT(c.ch, c.vk);
        // Sent rather than posted, so whatever the frame passes on during the call is recorded
        // before Taken reads it.
        WinSendMsg(frame_, WM_CHAR, mp1, mp2);
        const support::Recording seen = Taken();
        if (c.toMenu) {
            ASSERT_EQ(seen.size(), 1u) << c.what;
            EXPECT_EQ(seen[0].hwnd, menu_) << c.what;
            EXPECT_EQ(seen[0].msg, WM_CHAR) << c.what;
            EXPECT_EQ(seen[0].mp1, LONGFROMMP(mp1)) << c.what;
            EXPECT_EQ(seen[0].mp2, LONGFROMMP(mp2)) << c.what;
        } else {
            EXPECT_TRUE(seen.empty()) << c.what;
        }
    }
}

TEST_F(FrameKeys, AltSpaceOpensTheSystemMenu) {
    // Here the frame turns the key into a menu-mode request instead of forwarding the WM_CHAR as
    // it does for letters.
    WinSendMsg(frame_, WM_CHAR, MPFROMSH2CH(KC_CHAR | KC_ALT, 1, 0x39), MPFROM2SHORT(' ', 0));
    const support::Recording seen = Taken();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hwnd, sys_);
    EXPECT_EQ(seen[0].msg, MM_STARTMENUMODE);
    EXPECT_EQ(SHORT1FROMMP(MPFROMLONG(seen[0].mp1)), TRUE) << "with its pull-down shown";
}

TEST(FrameKeysWithoutActionBar, MenuKeysGoToTheSystemMenu) {
    HWND client = 0;
    // These flags leave out FCF_MENU (0x4), so the system menu is the one menu the keys could go
    // to.
    HWND frame = StdWindow(0x6B, &client);
    HWND sys = WinWindowFromID(frame, FID_SYSMENU);
    ASSERT_NE(sys, 0u);
    WatchMenu(sys);
    support::ClearRecorded();
    WinSendMsg(frame, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0x44), MPFROM2SHORT(0, VK_F10));
    WinSendMsg(frame, WM_CHAR, MPFROMSH2CH(KC_CHAR | KC_ALT, 1, 0x19), MPFROM2SHORT('p', 0));
    // Read after both keys were sent: had the letter been passed on as well, the count would be 2.
    const support::Recording seen = Taken();
    ASSERT_EQ(seen.size(), 1u) << "F10 only: letters belong to an action bar";
    EXPECT_EQ(seen[0].hwnd, sys);
    WinDestroyWindow(frame);
}

}  // namespace
