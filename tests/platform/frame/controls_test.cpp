// The frame controls WinCreateStdWindow makes, and where the frame puts them.
#include <gtest/gtest.h>
#include "desktop.h"

namespace {

using namespace frametest;

// Predefined control classes report their name as a number sign and digits, which is why the table
// below compares with strings such as "#9". The buffer holds 31 characters and the closing zero,
// so a longer name would be cut.
std::string ClassOf(HWND hwnd) {
    char name[32] = {};
    WinQueryClassName(hwnd, sizeof name, name);
    return name;
}

// One row of the table: every id in `present` must be found with its class, and every id in
// `absent` must look up as 0.
struct ControlCase {
    ULONG flags;
    std::vector<std::pair<USHORT, std::string>> present;  // id and class
    std::vector<USHORT> absent;
};

TEST(FrameControls, MadeForTheCreationFlags) {
    // The system menu and the action bar are both of class "#4", so only their ids tell them
    // apart. The rows with few flags matter as much as the full ones, for they show that no
    // control is made unasked.
    const ControlCase cases[] = {
        {0xC43F,
         {{FID_TITLEBAR, "#9"},
          {FID_SYSMENU, "#4"},
          {FID_MINMAX, "#10"},
          {FID_MENU, "#4"},
          {FID_CLIENT, kClient}},
         {FID_VERTSCROLL, FID_HORZSCROLL}},
        {0x6B,
         {{FID_TITLEBAR, "#9"},
          {FID_SYSMENU, "#4"},
          {FID_MINMAX, "#10"},
          {FID_VERTSCROLL, "#8"},
          {FID_CLIENT, kClient}},
         {FID_MENU, FID_HORZSCROLL}},
        {FCF_BORDER,
         {{FID_CLIENT, kClient}},
         {FID_TITLEBAR, FID_SYSMENU, FID_MINMAX, FID_MENU, FID_VERTSCROLL}},
        {FCF_HORZSCROLL | FCF_VERTSCROLL, {{FID_HORZSCROLL, "#8"}, {FID_VERTSCROLL, "#8"}}, {FID_TITLEBAR}},
    };
    for (const ControlCase& c : cases) {
        HWND client = 0;
        HWND frame = StdWindow(c.flags, &client);
        ASSERT_NE(frame, 0u) << std::hex << c.flags;
        for (const auto& [id, cls] : c.present) {
            HWND child = WinWindowFromID(frame, id);
            // Stops the test here, since the checks that follow would only query window 0.
            ASSERT_NE(child, 0u) << std::hex << "flags " << c.flags << " id " << id;
            EXPECT_EQ(ClassOf(child), cls) << std::hex << "id " << id;
            // A control is both child and owned window of the frame: the parent decides where it
            // is drawn and clipped, the owner receives its notifications.
            EXPECT_EQ(WinQueryWindow(child, QW_PARENT, FALSE), frame);
            EXPECT_EQ(WinQueryWindow(child, QW_OWNER, FALSE), frame);
        }
        for (USHORT id : c.absent) EXPECT_EQ(WinWindowFromID(frame, id), 0u) << std::hex << id;
        // The handle written through `client` and the one found by id must be the same window.
        EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
        WinDestroyWindow(frame);
    }
}

TEST(FrameControls, MainFrameSetsItsAcceleratorsAndStyles) {
    HWND client = 0;
    HWND frame = StdWindow(0xC43F, &client);
    ASSERT_NE(frame, 0u);
    // StdWindow passes kResources as the resource id, and the accelerator table registered under
    // that id must end up on the frame itself.
    EXPECT_NE(WinQueryAccelTable(Hab(), frame), 0u);
    const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
    EXPECT_TRUE(style & FS_ICON);
    EXPECT_TRUE(style & FS_ACCELTABLE);
    EXPECT_TRUE(style & FS_SHELLPOSITION);
    EXPECT_FALSE(style & WS_VISIBLE);  // shown only when asked
    EXPECT_FALSE(WinIsWindowVisible(frame));
    char title[32] = {};
    // Read from the title bar control and not from the frame, so this shows that the text "Frame"
    // got as far as the control.
    WinQueryWindowText(WinWindowFromID(frame, FID_TITLEBAR), sizeof title, title);
    EXPECT_STREQ(title, "Frame");
    WinDestroyWindow(frame);
}

TEST(FrameControls, MissingMenuResourceFailsTheWholeWindow) {
    // A value that is no result of the call, so that the 0 expected below proves the failing call
    // wrote to `client`.
    HWND client = 123;
    ULONG flags = FCF_TITLEBAR | FCF_MENU;
    // Registers the client class and the resources first, so that the missing menu is what fails
    // and not an unknown class.
    Hab();
    // Resources are registered under id 1 only, so the menu that FCF_MENU asks for cannot be found
    // under 999.
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClient, "Frame", 0, 0, 999, &client);
    EXPECT_EQ(frame, 0u);
    EXPECT_EQ(client, 0u);
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(Hab())), PMERR_RESOURCE_NOT_FOUND);
}

TEST(FrameControls, UnknownClientClassLeavesNoFrameBehind) {
    HWND client = 123;
    ULONG flags = FCF_TITLEBAR;
    Hab();
    // The topmost desktop window before the call. If a frame were left behind at the top, the same
    // query at the end would give another handle.
    HWND before = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "NoSuchClass", "Frame", 0, 0, 0, &client);
    EXPECT_EQ(frame, 0u);
    EXPECT_EQ(client, 0u);
    EXPECT_NE(WinGetLastError(Hab()), 0u);
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), before);
}

TEST(FrameControls, ShellPositionKeepsClearOfTheHelpWindow) {
    HWND client = 0;
    HWND frame = StdWindow(0xC43F, &client);
    // StdWindow gives no position or size, so these numbers are the frame's own choice for a
    // shell-positioned window.
    const SWP f = PosOf(frame);
    EXPECT_EQ(f.x, 24);
    EXPECT_EQ(f.y, 96);
    EXPECT_EQ(f.cx, 400);
    EXPECT_EQ(f.cy, 300);
    const SWP c = PosOf(client);
    const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
    const LONG title = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    const LONG menu = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
    // The client gets what the two borders, the title bar and the action bar leave. With heights
    // of 4, 20 and 18 that is 300 - 8 - 20 - 18 = 254.
    EXPECT_EQ(c.cy, f.cy - 2 * border - title - menu);
    EXPECT_EQ(c.cx, f.cx - 2 * WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER));
    WinDestroyWindow(frame);
}

TEST(FrameControls, HelpGeometryGivesAClientOfWholeLines) {
    HWND client = 0;
    HWND frame = StdWindow(0x6B, &client);
    // The literal numbers below hold for this border only: 298 - 2 * 4 leaves 290, and a title bar
    // of 20 leaves the client 270.
    ASSERT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER), 4);
    WinSetWindowPos(frame, HWND_TOP, 316, 120, 320, 298, 0x008F);
    const SWP c = PosOf(client);
    EXPECT_EQ(c.x, 4);
    EXPECT_EQ(c.y, 4);
    EXPECT_EQ(c.cx, 320 - 8 - WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
    EXPECT_EQ(c.cy, 270);
    const SWP bar = PosOf(WinWindowFromID(frame, FID_VERTSCROLL));
    // The scroll bar starts where the client ends, with no gap or overlap, and is just as high.
    EXPECT_EQ(bar.x, c.x + c.cx);
    EXPECT_EQ(bar.cy, 270);
    EXPECT_TRUE(WinIsWindowVisible(frame));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), frame);
    WinDestroyWindow(frame);
}

}  // namespace
