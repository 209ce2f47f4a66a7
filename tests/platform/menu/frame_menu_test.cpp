// Menus inside a real frame: keys handed on by the frame, WM_INITMENU and
// commands reaching the client, and what an open pull-down looks like.
#include <gtest/gtest.h>
#include "desk.h"
#include "gfx/surface.h"
#include "menu/menu_layout.h"
#include "window/core.h"

namespace menutest {
namespace {

namespace gfx = pm::gfx;

// Builds one standard frame per test from a menu and an accelerator table bound as process
// resources, then sends it WM_CHAR messages and checks the outcome. The suite setup has to come
// first, because the client window uses the class it registers. Each test starts with the focus on
// the client and an emptied recording. Keys go either to the frame or to whatever window holds the
// focus, which moves to the action bar once a menu key is taken. Results are read from the
// recorded messages, the window positions and the pixels of the composed screen.
constexpr USHORT kResources = 7301;

class FrameMenu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        support::TheDesk().Hab();
        // The static flag outlives one run of the suite, so a repeated run in the same process
        // does not bind the same resource ids twice.
        static bool bound = false;
        if (!bound) {
            Bind(RT_MENU, kResources, MenuBytes(ProgramMenu()));
            Bind(RT_ACCELTABLE, kResources, AccelBytes(ProgramAccels()));
        }
        bound = true;
        CreateOwner();  // registers the recording class
    }

    void SetUp() override {
        // FCF_MENU and FCF_ACCELTABLE make WinCreateStdWindow load both resources by the id
        // kResources, so they must be bound before this.
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_MENU | FCF_ACCELTABLE;
        frame =
            WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "MenuTestOwner", "Menus", 0, 0, kResources, &client);
        ASSERT_NE(frame, 0u);
        WinSetWindowPos(frame, HWND_TOP, 60, 100, 360, 260,
                        SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
        WinSetFocus(HWND_DESKTOP, client);
        bar = WinWindowFromID(frame, FID_MENU);
        ASSERT_NE(bar, 0u);
        MENUITEM mi{};
        // FALSE keeps the search to the bar itself, where 256 is a direct item; the answer carries
        // the handle of its pull-down.
        WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(256, FALSE), MPFROMP(&mi));
        preference = mi.hwndSubMenu;
        // Creating, showing and focusing the frame produces messages of its own; they are pumped
        // out and dropped so that tests can expect exact counts.
        support::Pump();
        support::ClearRecorded();
    }
    void TearDown() override {
        WinDestroyWindow(frame);
        support::Pump();
    }

    void ToFrame(const Key& k) { WinSendMsg(frame, WM_CHAR, k.mp1, k.mp2); }
    // The focus is looked up on each call, so successive keys follow it from the client to the bar
    // and back.
    void ToFocus(const Key& k) { WinSendMsg(WinQueryFocus(HWND_DESKTOP, FALSE), WM_CHAR, k.mp1, k.mp2); }

    HWND frame = 0, client = 0, bar = 0, preference = 0;
};

TEST_F(FrameMenu, TheFrameHandsMenuKeysOnAndPassesInitMenuToItsClient) {
    ToFrame(Char('p', KC_ALT));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), bar);
    // Keys are sent, not posted, so WM_INITMENU is already recorded here without a pump.
    const support::Recording init = support::Recorded().Only({WM_INITMENU});
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].hwnd, client);
    EXPECT_EQ(init[0].mp1, 256u);
    ToFocus(Virtual(VK_DOWN));
    // The pull-down opened on 257, Down moved to 258, and Enter chooses that one, hence the 258
    // expected in the command.
    ToFocus(Virtual(VK_NEWLINE));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), client);
    support::Pump();
    const support::Recording cmd = support::Recorded().Only({WM_COMMAND});
    ASSERT_EQ(cmd.size(), 1u);
    EXPECT_EQ(cmd[0].hwnd, client);
    EXPECT_EQ(cmd[0].mp1, 258u);
}

TEST_F(FrameMenu, TheActionBarIsLaidOutUnderTheTitleBar) {
    SWP swp{};
    WinQueryWindowPos(bar, &swp);
    EXPECT_EQ(swp.cy, WinQuerySysValue(HWND_DESKTOP, SV_CYMENU));
    SWP title{};
    WinQueryWindowPos(WinWindowFromID(frame, FID_TITLEBAR), &title);
    // Window coordinates grow upwards, so y + cy is the bar's top edge and must meet the title
    // bar's bottom edge.
    EXPECT_EQ(swp.y + swp.cy, title.y);
}

gfx::Rgb Sys(LONG index) { return static_cast<gfx::Rgb>(WinQuerySysColor(HWND_DESKTOP, index, 0)); }

// The row is relative to the menu window, and `at` shifts it to screen pixels. Top and right edges
// are excluded, so an empty rectangle gives false.
bool RowHas(const gfx::Surface& screen, const SWP& at, const RECTL& row, gfx::Rgb colour) {
    for (LONG y = row.yBottom; y < row.yTop; ++y)
        for (LONG x = row.xLeft; x < row.xRight; ++x)
            if (screen.Pixel(at.x + x, at.y + y) == colour) return true;
    return false;
}

TEST_F(FrameMenu, AnOpenPulldownOnTheScreen) {
    WinSendMsg(preference, MM_SETITEMATTR, MPFROM2SHORT(259, FALSE),
               MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
    ToFrame(Char('p', KC_ALT));
    // Moves the highlight from Restore to Undo, leaving row 0 as a plain sample and row 1 as the
    // highlighted one.
    ToFocus(Virtual(VK_DOWN));
    support::Pump();
    const gfx::Surface& screen = pm::win::ComposedScreen();
    // Kept in the build folder for a person to look at.
    std::string path = std::string(VARNEK_BIN_DIR) + "/menu-pulldown.png";
    std::string error;
    ASSERT_TRUE(gfx::WritePng(screen, path, &error)) << error;

    SWP at{};
    WinQueryWindowPos(preference, &at);
    ASSERT_TRUE(WinIsWindowVisible(preference));
    pm::menu::Items items;
    std::vector<MenuSpec> menu = ProgramMenu();
    // The expected layout is computed afresh from the specification with attribute 0 throughout,
    // though Save is disabled in the window.
    for (const MenuSpec& m : menu[0].submenu) items.push_back({m.style, 0, m.id, m.text, 0});
    pm::menu::PulldownLayout layout = pm::menu::LayoutPulldown(items);
    // Every row sampled below comes from this layout, so a size mismatch stops the test here.
    ASSERT_EQ(at.cx, layout.cx);
    ASSERT_EQ(at.cy, layout.cy);
    // The border, the highlighted item, plain items, the greyed item.
    EXPECT_EQ(screen.Pixel(at.x, at.y), Sys(SYSCLR_WINDOWFRAME));
    EXPECT_EQ(screen.Pixel(at.x + at.cx - 1, at.y + at.cy - 1), Sys(SYSCLR_WINDOWFRAME));
    const RECTL& undo = layout.rows[1];
    EXPECT_EQ(screen.Pixel(at.x + undo.xLeft + 1, at.y + undo.yBottom + 1), Sys(SYSCLR_HILITEBACKGROUND));
    EXPECT_TRUE(RowHas(screen, at, undo, Sys(SYSCLR_HILITEFOREGROUND)));
    const RECTL& restore = layout.rows[0];
    EXPECT_EQ(screen.Pixel(at.x + restore.xLeft + 1, at.y + restore.yBottom + 1), Sys(SYSCLR_MENU));
    EXPECT_TRUE(RowHas(screen, at, restore, Sys(SYSCLR_MENUTEXT)));
    const RECTL& save = layout.rows[2];
    EXPECT_TRUE(RowHas(screen, at, save, Sys(SYSCLR_BUTTONDARK)));
    // Greyed text must replace the normal colour, so finding even one pixel of the menu text
    // colour in the row is a failure.
    EXPECT_FALSE(RowHas(screen, at, save, Sys(SYSCLR_MENUTEXT)));
    // The key texts stand right-aligned: ink near the right edge of Restore's row.
    RECTL keyEnd{layout.keyRight - 8, restore.yBottom, layout.keyRight, restore.yTop};
    EXPECT_TRUE(RowHas(screen, at, keyEnd, Sys(SYSCLR_MENUTEXT)));
    // The action bar's item is highlighted too.
    SWP barAt{};
    WinQueryWindowPos(bar, &barAt);
    POINTL inBar{2, barAt.cy / 2};
    WinMapWindowPoints(bar, HWND_DESKTOP, &inBar, 1);
    EXPECT_EQ(screen.Pixel(inBar.x, inBar.y), Sys(SYSCLR_HILITEBACKGROUND));
}

}  // namespace
}  // namespace menutest
