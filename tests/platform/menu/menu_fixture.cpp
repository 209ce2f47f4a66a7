/*
 * Stands up an owner window whose action bar is loaded from a bound menu resource, and turns bar
 * items and pull-down rows into desktop points for simulated input. SetUpTestSuite has to bind the
 * resource before UseInitMenu loads it. The other methods work on the current owner and bar, which
 * UseInitMenu replaces, so submenu handles fetched before such a call no longer belong to the menu
 * under test.
 */
#include "menu_fixture.h"
#include "menu/menu_items.h"
#include "menu/menu_layout.h"

namespace menutest {

void MenuFixture::SetUpTestSuite() {
    support::TheDesk().Hab();
    // Both Menus and Choosing run this suite setup in one process; the flag keeps the resource
    // from being bound a second time.
    static bool bound = false;
    if (!bound) Bind(RT_MENU, kMenu, MenuBytes(ProgramMenu()));
    bound = true;
}

void MenuFixture::SetUp() { UseInitMenu(nullptr); }

void MenuFixture::TearDown() {
    if (owner) WinDestroyWindow(owner);
    owner = bar = 0;
    support::Pump();
}

void MenuFixture::UseInitMenu(InitMenuHook hook) {
    if (owner) WinDestroyWindow(owner);
    owner = CreateOwner(hook);
    bar = WinLoadMenu(owner, 0, kMenu);
    ASSERT_NE(bar, 0u);
    // The owner is no frame: lay the action bar out along its top.
    WinSetWindowPos(bar, HWND_TOP, 0, 280, 400, 20, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    // Messages from creating and showing the windows are drained first and then dropped, so a test
    // sees just what its own input caused.
    support::Pump();
    support::ClearRecorded();
}

HWND MenuFixture::Submenu(USHORT id) const {
    MENUITEM mi{};
    if (!WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi))) return 0;
    return mi.hwndSubMenu;
}

USHORT MenuFixture::Selected(HWND menu) const {
    return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYSELITEMID, MPFROM2SHORT(0, FALSE), 0));
}

bool MenuFixture::InMenuMode() const {
    return WinQueryFocus(HWND_DESKTOP, FALSE) == bar && WinQueryCapture(HWND_DESKTOP, FALSE) == bar;
}

void MenuFixture::ToBar(const Key& k) { WinSendMsg(bar, WM_CHAR, k.mp1, k.mp2); }

void MenuFixture::Type(const Key& k) {
    WinSendMsg(WinQueryFocus(HWND_DESKTOP, FALSE), WM_CHAR, k.mp1, k.mp2);
}

// Rebuilds the item list by querying the live bar and passes it to the menu's own layout code, so
// the point follows the real spans. A y of 10 is the middle of the bar's 20 pixels.
POINTL MenuFixture::BarItem(int index) const {
    pm::menu::Items items;
    USHORT n = SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMCOUNT, 0, 0));
    for (USHORT i = 0; i < n; ++i) {
        USHORT id = SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), 0));
        char text[64] = {};
        WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), MPFROMP(text));
        items.push_back({MIS_TEXT, 0, id, text, 0});
    }
    pm::menu::Span s = pm::menu::BarSpans(items).at(index);
    POINTL pt{(s.x0 + s.x1) / 2, 10};
    WinMapWindowPoints(bar, HWND_DESKTOP, &pt, 1);
    return pt;
}

POINTL MenuFixture::Row(USHORT submenuId, int row) const {
    HWND sub = Submenu(submenuId);
    pm::menu::Items items;
    USHORT n = SHORT1FROMMR(WinSendMsg(sub, MM_QUERYITEMCOUNT, 0, 0));
    for (USHORT i = 0; i < n; ++i) {
        USHORT id = SHORT1FROMMR(WinSendMsg(sub, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), 0));
        MENUITEM mi{};
        WinSendMsg(sub, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi));
        char text[64] = {};
        WinSendMsg(sub, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), MPFROMP(text));
        items.push_back({mi.afStyle, 0, id, text, 0});
    }
    RECTL r = pm::menu::LayoutPulldown(items).rows.at(row);
    SWP swp{};
    WinQueryWindowPos(sub, &swp);
    // A pull-down's parent is the desktop, so its window position is already in desktop
    // coordinates and the row's centre is simply added to it.
    return {swp.x + (r.xLeft + r.xRight) / 2, swp.y + (r.yBottom + r.yTop) / 2};
}

void MenuFixture::Mouse(USHORT msg, POINTL desktop) {
    HWND target = WinQueryCapture(HWND_DESKTOP, FALSE);
    if (!target) target = WinWindowFromPoint(HWND_DESKTOP, &desktop, TRUE, FALSE);
    ASSERT_NE(target, 0u);
    POINTL local = desktop;
    WinMapWindowPoints(HWND_DESKTOP, target, &local, 1);
    WinSendMsg(target, msg, MPFROM2SHORT(local.x, local.y), 0);
}

// Each message looks up its target afresh, so the release follows a capture that the press has
// just set or dropped.
void MenuFixture::Click(POINTL desktop) {
    Mouse(WM_BUTTON1DOWN, desktop);
    Mouse(WM_BUTTON1UP, desktop);
}

}  // namespace menutest
