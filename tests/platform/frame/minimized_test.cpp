// A minimised frame stays the active window with the keyboard on itself, so
// its accelerators, Alt+F4 and its client's keys still work; a press on its
// icon activates it; coming back from the icon it is active and on top.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "desktop.h"
#include "window/core.h"

namespace {

using namespace frametest;

class Minimized : public ::testing::Test {
protected:
    void SetUp() override {
        main_ = PlacedFrame(&mainClient_, 20, 200, 300, 200);
        other_ = PlacedFrame(&otherClient_, 340, 200, 250, 200);
        WinSetActiveWindow(HWND_DESKTOP, main_);
        support::Pump();
        support::ClearRecorded();
    }
    void TearDown() override {
        WinDestroyWindow(main_);
        WinDestroyWindow(other_);
        support::Pump();
    }
    static void Press(HWND hwnd, int clicks) {
        const SWP at = PosOf(hwnd);
        for (int i = 0; i < clicks; ++i) Click(at.x + at.cx / 2, at.y + at.cy - 8);
    }
    HWND main_ = 0, mainClient_ = 0, other_ = 0, otherClient_ = 0;
};

TEST_F(Minimized, TheMinimisedFrameKeepsTheKeyboard) {
    WinSendMsg(main_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
    support::Pump();
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), main_);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), main_);
    EXPECT_TRUE(support::Recorded().Of(otherClient_).Only({WM_ACTIVATE}).empty())
        << "nothing else was activated";
    support::ClearRecorded();

    Key(0, 'w', true);  // the frame's accelerator
    const auto commands = support::Recorded().Of(mainClient_).Only({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(LOUSHORT(commands[0].mp1), 100);
    Key(VK_F5, 0);  // a key the frame does not use reaches its client
    EXPECT_FALSE(support::Recorded().Of(mainClient_).Only({WM_CHAR}).empty());
    EXPECT_TRUE(support::Recorded().Of(otherClient_).Only({WM_CHAR}).empty());
    Key(VK_F4, 0, false, true);  // Alt+F4: the system menu's Close
    EXPECT_EQ(support::Recorded().Of(mainClient_).Only({WM_CLOSE}).size(), 1u);
}

TEST_F(Minimized, RestoringFromTheIconActivatesAndGivesTheFocusBack) {
    struct Case {
        const char* how;
        bool activeWhenRestored;  // else the other frame was active meanwhile
    } cases[] = {{"still active", true}, {"after another frame was used", false}};
    for (const Case& c : cases) {
        WinSendMsg(main_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
        if (!c.activeWhenRestored) WinSetActiveWindow(HWND_DESKTOP, other_);
        support::Pump();
        HWND icon = IconOf(main_);
        ASSERT_NE(icon, 0u) << c.how;
        support::ClearRecorded();
        WinPostMsg(main_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
        support::Pump();
        EXPECT_TRUE(WinIsWindowVisible(main_)) << c.how;
        EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), main_) << c.how;
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), mainClient_) << c.how;
        EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), main_) << c.how << ": on top";
    }
}

TEST_F(Minimized, APressOnTheIconActivatesItsFrameAndADoubleClickRestoresIt) {
    WinSendMsg(main_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
    WinSetActiveWindow(HWND_DESKTOP, other_);
    support::Pump();
    HWND icon = IconOf(main_);
    ASSERT_NE(icon, 0u);
    Press(icon, 1);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), main_);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), main_);
    EXPECT_FALSE(WinIsWindowVisible(main_));
    Press(icon, 1);  // the second press of a double click
    EXPECT_TRUE(WinIsWindowVisible(main_));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), main_);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), mainClient_);
}

// The system menu of a minimised frame opens at its icon, above it as the
// icon stands at the bottom of the screen: after a single click on the
// icon once no second click came, or with Alt+Space.  A double click
// restores and opens no menu.  Its cursor opens on Restore.
TEST_F(Minimized, TheSystemMenuOpensAtTheIcon) {
    HWND sys = WinWindowFromID(main_, FID_SYSMENU);
    MENUITEM mi{};
    WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&mi));
    HWND pulldown = mi.hwndSubMenu;
    ASSERT_NE(pulldown, 0u);
    const ULONG wait = static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME)) + 1;
    struct Case {
        const char* how;
        std::function<void(HWND icon)> open;
        bool opens;
        bool restores;
    } cases[] = {
        {"a click, then the double-click time",
         [&](HWND icon) {
             Press(icon, 1);
             pm::win::AdvanceTime(wait);
         },
         true, false},
        {"Alt+Space", [](HWND) { Key(VK_SPACE, ' ', false, true); }, true, false},
        {"a double click",
         [&](HWND icon) {
             Press(icon, 2);
             pm::win::AdvanceTime(wait);
         },
         false, true},
        {"a press on the icon let go elsewhere",
         [&](HWND icon) {
             const SWP at = PosOf(icon);
             pm::input::Event e;
             e.kind = pm::input::Kind::ButtonDown;
             e.x = at.x + at.cx / 2;
             e.y = at.y + at.cy - 8;
             pm::win::HandleInput(e);
             support::Pump();
             e.kind = pm::input::Kind::ButtonUp;
             e.x = 400;
             e.y = 500;
             pm::win::HandleInput(e);
             pm::win::AdvanceTime(wait);
         },
         false, false},
    };
    for (const Case& c : cases) {
        WinSendMsg(main_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
        support::Pump();
        HWND icon = IconOf(main_);
        ASSERT_NE(icon, 0u) << c.how;
        const SWP at = PosOf(icon);
        c.open(icon);
        support::Pump();
        if (!c.opens) {
            EXPECT_FALSE(WinIsWindowVisible(pulldown)) << c.how;
            EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u) << c.how;
            EXPECT_EQ(WinIsWindowVisible(main_) != FALSE, c.restores) << c.how;
            WinSendMsg(main_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
            support::Pump();
            continue;
        }
        ASSERT_TRUE(WinIsWindowVisible(pulldown)) << c.how;
        const SWP menu = PosOf(pulldown);
        EXPECT_EQ(menu.x, at.x) << c.how;
        EXPECT_EQ(menu.y, at.y + at.cy) << c.how << ": just above the icon";
        EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pulldown, MM_QUERYSELITEMID, 0, 0)), SC_RESTORE) << c.how;
        Key(VK_NEWLINE, '\r');
        EXPECT_FALSE(WinIsWindowVisible(pulldown)) << c.how;
        EXPECT_TRUE(WinIsWindowVisible(main_)) << c.how << ": Enter on Restore restored it";
    }
}

// A press on a window that is not active activates it and is delivered
// too, wherever it lands.
TEST_F(Minimized, TheFirstPressOnAnInactiveFrameIsDelivered) {
    struct Case {
        const char* on;
        USHORT id;
        LONG x, y;
    } cases[] = {{"the client", FID_CLIENT, 20, 20}, {"the title bar", FID_TITLEBAR, 40, 5}};
    for (const Case& c : cases) {
        WinSetActiveWindow(HWND_DESKTOP, main_);
        support::Pump();
        support::ClearRecorded();
        HWND target = WinWindowFromID(other_, c.id);
        POINTL p{c.x, c.y};
        WinMapWindowPoints(target, HWND_DESKTOP, &p, 1);
        pm::input::Event e;
        e.kind = pm::input::Kind::ButtonDown;
        e.x = static_cast<int>(p.x);
        e.y = static_cast<int>(p.y);
        pm::win::HandleInput(e);
        e.kind = pm::input::Kind::ButtonUp;
        pm::win::HandleInput(e);
        support::Pump();
        EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), other_) << c.on;
        if (c.id == FID_CLIENT) {
            EXPECT_EQ(support::Recorded().Of(otherClient_).Only({WM_BUTTON1DOWN}).size(), 1u) << c.on;
            EXPECT_EQ(support::Recorded().Of(otherClient_).Only({WM_BUTTON1UP}).size(), 1u) << c.on;
        }
    }
}

}  // namespace
