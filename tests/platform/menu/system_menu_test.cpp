// The system menu: its button, its pull-down and its ways in.
#include <gtest/gtest.h>
#include "desk.h"
#include "menu/menu_layout.h"
#include "window/internal.h"

namespace menutest {
namespace {

// Drives a real system menu with messages and checks its windows, its focus and the commands it
// sends. SetUp creates the owner, the menu on it and looks up the pull-down; the tests then send
// keys, mouse buttons or MM_STARTMENUMODE to the menu. SysCommands runs the queue before it
// filters the recording, so a command still waiting there is counted. Mouse points are kept in
// desktop coordinates and mapped to the receiving window by Send.
class SystemMenu : public ::testing::Test {
protected:
    void SetUp() override {
        support::TheDesk().Hab();
        owner = CreateOwner();
        sys = pm::menu::CreateSystemMenu(owner);
        ASSERT_NE(sys, 0u);
        WinSetWindowPos(sys, HWND_TOP, 4, 276, 20, 20, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        MENUITEM mi{};
        WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&mi));
        pulldown = mi.hwndSubMenu;
        // Creation and positioning leave messages behind: deliver them first and then clear, or
        // they would count as the test's own.
        support::Pump();
        support::ClearRecorded();
    }
    void TearDown() override {
        WinDestroyWindow(owner);
        support::Pump();
    }

    POINTL Button() const {
        // The middle of the 20 by 20 button. With the button at 4,276 this is 14,286 in the owner,
        // before mapping to the desktop.
        POINTL pt{10, 10};
        WinMapWindowPoints(sys, HWND_DESKTOP, &pt, 1);
        return pt;
    }
    void Send(HWND to, USHORT msg, POINTL desktop) {
        WinMapWindowPoints(HWND_DESKTOP, to, &desktop, 1);
        WinSendMsg(to, msg, MPFROM2SHORT(desktop.x, desktop.y), 0);
    }
    support::Recording SysCommands() {
        support::Pump();
        return support::Recorded().Only({WM_SYSCOMMAND});
    }

    HWND owner = 0, sys = 0, pulldown = 0;
};

TEST_F(SystemMenu, HoldsTheWindowCommands) {
    EXPECT_EQ(WinWindowFromID(owner, FID_SYSMENU), sys);
    EXPECT_TRUE(WinQueryWindowULong(sys, QWL_STYLE) & MS_TITLEBUTTON);
    ASSERT_NE(pulldown, 0u);
    struct Row {
        USHORT id;
        const char* text;
    } rows[] = {{SC_RESTORE, "~Restore"},    {SC_MOVE, "~Move"},         {SC_SIZE, "~Size"},
                {SC_MINIMIZE, "Mi~nimize"},  {SC_MAXIMIZE, "Ma~ximize"}, {0xFFFF, ""},
                {SC_CLOSE, "~Close\tAlt+F4"}};
    ASSERT_EQ(SHORT1FROMMR(WinSendMsg(pulldown, MM_QUERYITEMCOUNT, 0, 0)), 7);
    for (SHORT i = 0; i < 7; ++i) {
        USHORT id = SHORT1FROMMR(WinSendMsg(pulldown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), 0));
        EXPECT_EQ(id, rows[i].id);
        MENUITEM mi{};
        WinSendMsg(pulldown, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi));
        // Row 5 is the separator. It has no text, so the zeroed buffer below has to compare equal
        // to "".
        EXPECT_EQ(mi.afStyle, i == 5 ? MIS_SEPARATOR : MIS_TEXT | MIS_SYSCOMMAND) << i;
        char text[32] = {};
        WinSendMsg(pulldown, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), MPFROMP(text));
        EXPECT_STREQ(text, rows[i].text);
    }
}

TEST_F(SystemMenu, AltSpaceOpensItAndCloseIsASystemCommand) {
    WinSendMsg(sys, WM_CHAR, Virtual(VK_SPACE, KC_ALT).mp1, Virtual(VK_SPACE, KC_ALT).mp2);
    EXPECT_TRUE(WinIsWindowVisible(pulldown));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), sys);
    ASSERT_EQ(support::Recorded().Only({WM_INITMENU}).size(), 1u);
    EXPECT_EQ(support::Recorded().Only({WM_INITMENU})[0].mp1, static_cast<ULONG>(SC_SYSMENU));
    // The letter after the tilde in "~Close" picks the item while the pull-down is open.
    WinSendMsg(sys, WM_CHAR, Char('c').mp1, Char('c').mp2);
    const support::Recording cmds = SysCommands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].mp1, static_cast<ULONG>(SC_CLOSE));
    // FALSE says the command did not come from the mouse; the double click below expects TRUE.
    EXPECT_EQ(cmds[0].mp2, LONGFROMMP(MPFROM2SHORT(CMDSRC_MENU, FALSE)));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), owner);
}

TEST_F(SystemMenu, StartMenuModeFromTheFrameOpensThePulldown) {
    WinSendMsg(sys, MM_STARTMENUMODE, MPFROMSHORT(TRUE), MPFROMSHORT(FALSE));
    EXPECT_TRUE(WinIsWindowVisible(pulldown));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pulldown, MM_QUERYSELITEMID, 0, 0)), SC_RESTORE);
}

TEST_F(SystemMenu, AClickOpensItADoubleClickCloses) {
    Send(sys, WM_BUTTON1DOWN, Button());
    Send(sys, WM_BUTTON1UP, Button());
    EXPECT_TRUE(WinIsWindowVisible(pulldown));
    EXPECT_TRUE(SysCommands().empty());
    // A double click follows a complete first click, so it arrives with the pull-down already open
    // and has to hide it too.
    Send(sys, WM_BUTTON1DBLCLK, Button());
    Send(sys, WM_BUTTON1UP, Button());
    EXPECT_FALSE(WinIsWindowVisible(pulldown));
    const support::Recording cmds = SysCommands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].mp1, static_cast<ULONG>(SC_CLOSE));
    EXPECT_EQ(cmds[0].mp2, LONGFROMMP(MPFROM2SHORT(CMDSRC_MENU, TRUE)));
}

}  // namespace
}  // namespace menutest
