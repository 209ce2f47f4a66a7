// A dialog template's frame flags make the frame controls a standard frame
// has: a title bar, a system menu that Alt+Space opens, a minimise button
// that minimises to an icon, and the icon's double click restores it with
// the focus where it was.  A template that asks for none gets none, and
// Alt+Space does nothing there.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "harness.h"
#include "pm_menu.h"

namespace dialog_test {
namespace {

constexpr USHORT kPanel = 330, kPlain = 331;
constexpr USHORT kField = 41, kButton = 42;
constexpr ULONG kPanelFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_DLGBORDER;

Win Template(USHORT id, ULONG createFlags) {
    Win d{"#1", "Panel", kDialogStyle, static_cast<SHORT>(id), 20, 20, 200, 100, createFlags, {}};
    d.children = {
        {"#6", "", WS_VISIBLE | WS_TABSTOP | WS_GROUP, kField, 10, 60, 100, 8, 0, {}},
        {"#3",
         "OK",
         WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT,
         kButton,
         10,
         10,
         40,
         12,
         0,
         {}},
    };
    return d;
}

class DialogFrameControls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        support::TheDesk().Hab();
        RegisterDialog(kPanel, Template(kPanel, kPanelFlags));
        RegisterDialog(kPlain, Template(kPlain, 0));
    }
    void TearDown() override {
        if (dialog) WinDestroyWindow(dialog);
        support::Pump();
    }
    void Load(USHORT id) {
        dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, 0, id, nullptr);
        ASSERT_NE(dialog, 0u);
        WinShowWindow(dialog, TRUE);
        WinSetActiveWindow(HWND_DESKTOP, dialog);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, kField));
        support::Pump();
    }
    HWND Pulldown() const {
        MENUITEM mi{};
        WinSendMsg(WinWindowFromID(dialog, FID_SYSMENU), MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE),
                   MPFROMP(&mi));
        return mi.hwndSubMenu;
    }
    static HWND Focus() { return WinQueryFocus(HWND_DESKTOP, FALSE); }
    // Esc closes the pull-down, a second one leaves the menu.
    static void EscapeTwice() {
        for (int i = 0; i < 2; ++i) {
            PostVirtualKey(Focus(), VK_ESC);
            support::Pump();
        }
    }
    static void AltSpace() {
        PostVirtualKey(Focus(), VK_SPACE, ' ', KC_ALT);
        support::Pump();
    }
    HWND dialog = 0;
};

TEST_F(DialogFrameControls, TheFlagsMakeTheControlsOfAStandardFrame) {
    Load(kPanel);
    for (USHORT id : {FID_TITLEBAR, FID_SYSMENU, FID_MINMAX})
        EXPECT_NE(WinWindowFromID(dialog, id), 0u) << "frame control " << id;
    // The title row: system menu at the left, one button at the right.
    SWP sys{}, minmax{}, title{};
    WinQueryWindowPos(WinWindowFromID(dialog, FID_SYSMENU), &sys);
    WinQueryWindowPos(WinWindowFromID(dialog, FID_MINMAX), &minmax);
    WinQueryWindowPos(WinWindowFromID(dialog, FID_TITLEBAR), &title);
    EXPECT_EQ(sys.x + sys.cx, title.x);
    EXPECT_EQ(title.x + title.cx, minmax.x);
    EXPECT_EQ(minmax.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON));

    HWND field = Focus();
    ASSERT_EQ(field, WinWindowFromID(dialog, kField));
    AltSpace();
    ASSERT_NE(Pulldown(), 0u);
    EXPECT_TRUE(WinIsWindowVisible(Pulldown())) << "Alt+Space opens the system menu";
    EscapeTwice();
    EXPECT_FALSE(WinIsWindowVisible(Pulldown()));
    EXPECT_EQ(Focus(), field) << "the menu gives the focus back";

    // Minimise as the system menu's item does: the dialog goes to an icon
    // and keeps the keyboard; the icon's double click brings it back.
    WinPostMsg(dialog, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    support::Pump();
    EXPECT_FALSE(WinIsWindowVisible(dialog));
    EXPECT_TRUE(WinQueryWindowULong(dialog, QWL_STYLE) & WS_MINIMIZED);
    HWND icon = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);  // made on top
    char cls[32] = {};
    WinQueryClassName(icon, sizeof cls, cls);
    EXPECT_EQ(std::string(cls), "PM_FRAMEICON");
    ASSERT_EQ(WinQueryWindow(icon, QW_OWNER, FALSE), dialog);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), dialog);
    AltSpace();  // on the minimised dialog as well
    EXPECT_TRUE(WinIsWindowVisible(Pulldown()));
    EscapeTwice();
    EXPECT_EQ(Focus(), dialog);
    WinPostMsg(icon, WM_BUTTON1DBLCLK, MPFROM2SHORT(10, 10), MPVOID);
    support::Pump();
    EXPECT_TRUE(WinIsWindowVisible(dialog));
    EXPECT_FALSE(WinQueryWindowULong(dialog, QWL_STYLE) & WS_MINIMIZED);
    EXPECT_FALSE(WinIsWindow(0, icon));
    EXPECT_EQ(Focus(), field) << "the focus is back on the control that had it";
}

TEST_F(DialogFrameControls, ATemplateAskingForNoneGetsNone) {
    Load(kPlain);
    for (USHORT id : {FID_TITLEBAR, FID_SYSMENU, FID_MINMAX})
        EXPECT_EQ(WinWindowFromID(dialog, id), 0u) << "frame control " << id;
    HWND field = Focus();
    AltSpace();
    EXPECT_EQ(Focus(), field);
    EXPECT_TRUE(WinIsWindowVisible(dialog));
}

// Move from a dialog's system menu: the arrows move the dialog instead of
// the focus among its controls, Enter keeps the place (and presses no
// default button), and the field has the focus again; Esc puts it back.
TEST_F(DialogFrameControls, MoveFromTheSystemMenuTakesTheDialogsArrows) {
    Load(kPanel);
    HWND field = Focus();
    struct Case {
        const char* what;
        std::vector<USHORT> keys;  // after Move was chosen
        int dx, dy;
    } cases[] = {
        {"right, right, down, Enter", {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_NEWLINE}, 16, -8},
        {"up, then Esc", {VK_UP, VK_ESC}, 0, 0},
    };
    for (const Case& c : cases) {
        SWP before{};
        WinQueryWindowPos(dialog, &before);
        AltSpace();
        PostVirtualKey(Focus(), VK_NEWLINE);  // the cursor opens on Move
        support::Pump();
        for (USHORT vk : c.keys) {
            PostVirtualKey(Focus(), vk);
            support::Pump();
        }
        SWP after{};
        WinQueryWindowPos(dialog, &after);
        EXPECT_EQ(after.x - before.x, c.dx) << c.what;
        EXPECT_EQ(after.y - before.y, c.dy) << c.what;
        EXPECT_EQ(after.cx, before.cx) << c.what;
        EXPECT_EQ(Focus(), field) << c.what;
        EXPECT_TRUE(WinIsWindow(0, dialog)) << c.what << ": Enter pressed no button";
        EXPECT_TRUE(WinIsWindowVisible(dialog)) << c.what;
    }
}

}  // namespace
}  // namespace dialog_test
