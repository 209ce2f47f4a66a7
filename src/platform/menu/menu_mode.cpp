// Menu mode: the root menu (action bar or system-menu button) holds the
// focus and the capture, highlights items, opens one pull-down at a time
// and turns a choice into a message for its frame.
#include "menu_layout.h"
#include "menu_window.h"
#include "pm_sys.h"
#include "window/internal.h"

namespace pm::menu {

namespace {

// Passed to the help hook in place of an id when no item is highlighted.
constexpr USHORT kNoItem = 0xFFFF;

HWND FrameOf(HWND root) {
    HWND owner = WinQueryWindow(root, QW_OWNER, FALSE);
    return owner ? owner : WinQueryWindow(root, QW_PARENT, FALSE);
}

bool TitleButton(HWND root) { return (WinQueryWindowULong(root, QWL_STYLE) & MS_TITLEBUTTON) != 0; }

// The shown pull-down of the root, 0 when none.
HWND OpenSubmenu(HWND root) {
    MenuData* d = DataOf(root);
    // The open pull-down is not stored but derived from mode.open and the root's highlight. The
    // highlight must therefore not move while a pull-down is open; ClosePulldown comes first.
    if (!d || !d->mode.open || d->hilite < 0 || d->hilite >= static_cast<int>(d->items.size())) return 0;
    HWND sub = d->items[d->hilite].submenu;
    return DataOf(sub) ? sub : 0;
}

// The root must still have its menu data. With nothing open this does nothing, so callers need not
// check.
void ClosePulldown(HWND root) {
    MenuData* d = DataOf(root);
    HWND sub = OpenSubmenu(root);
    if (!d->mode.open) return;
    // Cleared after the pull-down has been looked up, which depends on the flag, and before the
    // messages below, so that a nested call finds nothing open.
    d->mode.open = false;
    if (!sub) return;
    DataOf(sub)->hilite = -1;
    WinShowWindow(sub, FALSE);
    WinSendMsg(FrameOf(root), WM_MENUEND, MPFROMSHORT(d->items[d->hilite].id), MPFROMHWND(sub));
}

// Where a pull-down hangs from, in desktop coordinates: the root menu, or
// for the system menu of a minimised frame the icon that stands for it.
RECTL AnchorOf(HWND root) {
    HWND anchor = root;
    if (TitleButton(root))
        if (HWND icon = frame::IconWindowOf(FrameOf(root))) anchor = icon;
    RECTL r{};
    WinQueryWindowRect(anchor, &r);
    POINTL corners[2] = {{r.xLeft, r.yBottom}, {r.xRight, r.yTop}};
    WinMapWindowPoints(anchor, HWND_DESKTOP, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Puts the pull-down under its item, or above it when there is no room
// below (an icon at the bottom of the screen), kept on the screen.
void PlacePulldown(HWND root, int index, HWND sub) {
    // Measured at each opening, because the owner may have changed the items while handling
    // WM_INITMENU.
    PulldownLayout layout = LayoutPulldown(DataOf(sub)->items);
    const RECTL anchor = AnchorOf(root);
    LONG screenX = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    LONG screenY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    // y grows upward and names the lower edge: an anchor bottom of 300 and a height of 120 give
    // 180, so the pull-down's top touches the bar.
    LONG x = anchor.xLeft, y = anchor.yBottom - layout.cy;
    if (!TitleButton(root)) x += BarSpans(DataOf(root)->items)[index].x0;
    // With the anchor from 20 to 52 and a height of 120, y would be -100; 52 + 120 fits on the
    // screen, so the pull-down stands on the anchor's top edge at 52.
    if (y < 0 && anchor.yTop + layout.cy <= screenY) y = anchor.yTop;
    // The right edge is corrected before the left, so a pull-down wider than the screen still
    // shows its left side.
    if (x + layout.cx > screenX) x = screenX - layout.cx;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    WinSetWindowPos(sub, HWND_TOP, static_cast<SHORT>(x), static_cast<SHORT>(y),
                    static_cast<SHORT>(layout.cx), static_cast<SHORT>(layout.cy),
                    SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW);
}

// The keyboard cursor's next row in a pull-down of `root`.  An action
// bar's pull-down lets it rest on a disabled item, so that F1 can say why
// the command is not available; the system menu's cursor passes over
// them, so that Enter straight after Alt+Space never meets a command the
// frame's state has disabled (Restore on a normal frame).
int NextCursorRow(HWND root, const Items& items, int from, int step) {
    return TitleButton(root) ? NextChoosable(items, from, step) : NextSelectable(items, from, step);
}

// Closing has to precede the new highlight, since the open pull-down is found through the old one.
void HighlightRoot(HWND root, int index) {
    ClosePulldown(root);
    DataOf(root)->hilite = index;
    Redraw(root);
}

// Opens the pull-down of root item `index`; from the keyboard its first
// item is highlighted, from the mouse none.
void OpenPulldown(HWND root, int index, bool fromKeyboard) {
    HighlightRoot(root, index);
    // A copy, because the handler of WM_INITMENU below may change the item list.
    Item item = DataOf(root)->items[index];
    if (!DataOf(item.submenu)) return;
    WinSendMsg(FrameOf(root), WM_INITMENU, MPFROMSHORT(item.id), MPFROMHWND(item.submenu));
    // The owner may have changed the menu, or ended menu mode, meanwhile.
    MenuData* d = DataOf(root);
    MenuData* sd = DataOf(item.submenu);
    if (!d || !sd || !d->mode.active || d->hilite != index) return;
    // Starting from -1 with step 1 yields the first row the cursor may rest on, or -1 if there is
    // none.
    sd->hilite = fromKeyboard ? NextCursorRow(root, sd->items, -1, 1) : -1;
    // Until this point OpenSubmenu reports nothing open, so a handler that ends menu mode during
    // WM_INITMENU has no pull-down to close.
    d->mode.open = true;
    PlacePulldown(root, index, item.submenu);
    Redraw(item.submenu);
}

void Choose(HWND root, HWND menu, int index, bool byMouse) {
    // Copied because ending menu mode sends messages, and the item is needed after them.
    Item item = DataOf(menu)->items[index];
    // A disabled item leaves menu mode as it is.
    if (!item.Choosable()) return;
    HWND frame = FrameOf(root);
    // Focus and capture are given back before the command goes out. The command is posted, so the
    // frame handles it after this call has unwound.
    EndMode(root, true);
    USHORT msg = (item.style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND
                 : (item.style & MIS_HELP)     ? WM_HELP
                                               : WM_COMMAND;
    WinPostMsg(frame, msg, MPFROMSHORT(item.id), MPFROM2SHORT(CMDSRC_MENU, byMouse ? TRUE : FALSE));
}

// A root item picked: a submenu opens, a command item is chosen.
void PickRootItem(HWND root, int index, bool fromKeyboard) {
    // A mouse press on a command item merely highlights it; Release makes the choice when the
    // button comes up on that same item.
    if (DataOf(root)->items[index].submenu) OpenPulldown(root, index, fromKeyboard);
    else if (fromKeyboard) Choose(root, root, index, false);
    else HighlightRoot(root, index);
}

void MoveOnRoot(HWND root, int step) {
    MenuData* d = DataOf(root);
    int next = NextSelectable(d->items, d->hilite, step);
    // With a single selectable item the search wraps back to it; returning here keeps its
    // pull-down open.
    if (next < 0 || next == d->hilite) return;
    // An open pull-down carries over to the next item. Passing an item without a submenu closes
    // it, and later moves then only highlight.
    if (d->mode.open && d->items[next].submenu) OpenPulldown(root, next, true);
    else HighlightRoot(root, next);
}

void MoveInPulldown(HWND root, HWND sub, int step) {
    MenuData* sd = DataOf(sub);
    // Becomes -1, no highlight, when no row qualifies.
    sd->hilite = NextCursorRow(root, sd->items, sd->hilite, step);
    Redraw(sub);
}

// The root item is the topic and the pull-down row the subtopic. Menu mode stays on.
void RequestHelp(HWND root) {
    MenuData* d = DataOf(root);
    USHORT topic = d->hilite >= 0 ? d->items[d->hilite].id : kNoItem;
    USHORT subtopic = kNoItem;
    if (HWND sub = OpenSubmenu(root)) {
        MenuData* sd = DataOf(sub);
        if (sd->hilite >= 0) subtopic = sd->items[sd->hilite].id;
    }
    win::CallHelpHook(HLPM_MENU, static_cast<SHORT>(topic), static_cast<SHORT>(subtopic));
}

void ToggleMode(HWND root) {
    if (DataOf(root)->mode.active) EndMode(root, true);
    else StartMode(root, false);
}

// On a title button the key opens its pull-down, and does nothing more if that is already open. On
// an action bar it is handed to the frame's FID_SYSMENU child.
MRESULT SystemMenuKey(HWND root, MPARAM mp1, MPARAM mp2) {
    if (TitleButton(root)) {
        if (!OpenSubmenu(root)) {
            // Ending first hands the focus back, so that StartMode saves the window that had it
            // before and not the root itself.
            EndMode(root, true);
            StartMode(root, true);
        }
        return MRFROMSHORT(TRUE);
    }
    bool wasActive = DataOf(root)->mode.active;
    // The bar's mode ends before the key is passed on, so the system menu saves the original focus
    // window as its own place to return to.
    EndMode(root, true);
    HWND sys = win::ChildFromId(FrameOf(root), FID_SYSMENU);
    if (DataOf(sys)) return WinSendMsg(sys, WM_CHAR, mp1, mp2);
    // Without a system menu the key counts as handled only if it ended menu mode.
    return MRFROMSHORT(wasActive);
}

void CharInMenuMode(HWND root, unsigned char ch) {
    MenuData* d = DataOf(root);
    // While a pull-down is open only its own mnemonics count; a letter that fits a root item alone
    // does nothing.
    if (HWND sub = OpenSubmenu(root)) {
        MenuData* sd = DataOf(sub);
        int i = FindMnemonic(sd->items, ch);
        if (i < 0) return;
        if (sd->items[i].Choosable()) {
            Choose(root, sub, i, false);
        } else {
            // A disabled item takes the highlight, and the menu stays open.
            sd->hilite = i;
            Redraw(sub);
        }
        return;
    }
    int i = FindMnemonic(d->items, ch);
    if (i >= 0) PickRootItem(root, i, true);
}

void VirtualKeyInMenuMode(HWND root, USHORT vk) {
    MenuData* d = DataOf(root);
    HWND sub = OpenSubmenu(root);
    switch (vk) {
        case VK_ESC:
            // Esc works in two steps: the first closes the pull-down and keeps the root highlight,
            // the second leaves menu mode.
            if (d->mode.open) ClosePulldown(root);
            else EndMode(root, true);
            break;
        case VK_F1: RequestHelp(root); break;
        case VK_LEFT:
        case VK_RIGHT: MoveOnRoot(root, vk == VK_LEFT ? -1 : 1); break;
        case VK_UP:
        case VK_DOWN:
            // With no pull-down open, Down opens the one of the highlighted item and Up does
            // nothing.
            if (sub) MoveInPulldown(root, sub, vk == VK_UP ? -1 : 1);
            else if (vk == VK_DOWN && d->hilite >= 0 && d->items[d->hilite].submenu)
                OpenPulldown(root, d->hilite, true);
            break;
        case VK_ENTER:
        case VK_NEWLINE:
            if (sub) {
                // No highlighted row, as after opening with the mouse, means Enter does nothing.
                int i = DataOf(sub)->hilite;
                if (i >= 0) Choose(root, sub, i, false);
            } else if (d->hilite >= 0) {
                PickRootItem(root, d->hilite, true);
            }
            break;
        default: break;
    }
}

enum class Area { Outside, Root, Pulldown };

struct Hit {
    Area area = Area::Outside;
    int index = -1;  // root item or pull-down row, -1 for none
};

Hit HitTest(HWND root, POINTL pt) {
    // Tested before the root, so the pull-down wins wherever the two overlap.
    if (HWND sub = OpenSubmenu(root)) {
        SWP swp{};
        WinQueryWindowPos(sub, &swp);
        // Pull-downs are children of the desktop, so their position is in the same coordinates as
        // pt: a point at 250,200 over a window at 200,180 is 50,20 inside it.
        int x = pt.x - swp.x, y = pt.y - swp.y;
        if (x >= 0 && y >= 0 && x < swp.cx && y < swp.cy)
            return {Area::Pulldown, RowAt(LayoutPulldown(DataOf(sub)->items), x, y)};
    }
    POINTL local = pt;
    WinMapWindowPoints(HWND_DESKTOP, root, &local, 1);
    RECTL r{};
    WinQueryWindowRect(root, &r);
    if (local.x < r.xLeft || local.x >= r.xRight || local.y < r.yBottom || local.y >= r.yTop) return {};
    // The whole title button counts as item 0.
    if (TitleButton(root)) return {Area::Root, 0};
    return {Area::Root, BarItemAt(DataOf(root)->items, local.x)};
}

// Row -1 clears the highlight; a separator leaves it where it was.
void HighlightRow(HWND sub, int row) {
    MenuData* sd = DataOf(sub);
    if (row >= 0 && !sd->items[row].Selectable()) return;
    if (sd->hilite == row) return;
    sd->hilite = row;
    Redraw(sub);
}

MRESULT Press(HWND root, USHORT msg, const Hit& hit) {
    MenuData* d = DataOf(root);
    // The first click of the pair may already have opened the menu, so its mode is ended before
    // SC_CLOSE is posted.
    if (msg == WM_BUTTON1DBLCLK && TitleButton(root) && hit.area == Area::Root) {
        HWND frame = FrameOf(root);
        EndMode(root, true);
        WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, TRUE));
        return MRFROMSHORT(TRUE);
    }
    if (!d->mode.active) {
        // Outside menu mode only a press on a root item is taken; FALSE reports the others as not
        // handled.
        if (hit.area != Area::Root || hit.index < 0) return MRFROMSHORT(FALSE);
        StartMode(root, false);
        // Set after StartMode, which resets the flag.
        DataOf(root)->mode.buttonDown = true;
        PickRootItem(root, hit.index, false);
        return MRFROMSHORT(TRUE);
    }
    d->mode.buttonDown = true;
    switch (hit.area) {
        case Area::Root:
            if (hit.index < 0 || (d->mode.open && hit.index == d->hilite))
                EndMode(root, true);  // a click on the open title folds it away
            else PickRootItem(root, hit.index, false);
            break;
        // A press on the pull-down's border gives index -1 and clears the highlight.
        case Area::Pulldown: HighlightRow(OpenSubmenu(root), hit.index); break;
        case Area::Outside: EndMode(root, true); break;
    }
    return MRFROMSHORT(TRUE);
}

MRESULT Move(HWND root, const Hit& hit) {
    MenuData* d = DataOf(root);
    switch (hit.area) {
        case Area::Root:
            // The pointer switches root items only with a pull-down open or the button held;
            // otherwise passing over the bar leaves the keyboard's highlight alone.
            if (hit.index >= 0 && hit.index != d->hilite && (d->mode.open || d->mode.buttonDown))
                PickRootItem(root, hit.index, false);
            break;
        case Area::Pulldown:
            if (hit.index >= 0) HighlightRow(OpenSubmenu(root), hit.index);
            break;
        case Area::Outside:
            // Dragging off the menu clears the row; with the button up, the last row stays
            // highlighted.
            if (d->mode.buttonDown)
                if (HWND sub = OpenSubmenu(root)) HighlightRow(sub, -1);
            break;
    }
    return MRFROMSHORT(TRUE);
}

MRESULT Release(HWND root, const Hit& hit) {
    MenuData* d = DataOf(root);
    bool wasDown = d->mode.buttonDown;
    d->mode.buttonDown = false;
    // No press inside the pull-down is required, so one drag from the title to a row chooses it. A
    // release on the title itself leaves the pull-down open.
    if (hit.area == Area::Pulldown && hit.index >= 0) {
        HWND sub = OpenSubmenu(root);
        if (DataOf(sub)->items[hit.index].Choosable()) Choose(root, sub, hit.index, true);
    } else if (hit.area == Area::Root && wasDown && hit.index >= 0 && hit.index == d->hilite &&
               !d->items[hit.index].submenu) {
        Choose(root, root, hit.index, true);
    }
    return MRFROMSHORT(TRUE);
}

}  // namespace

// May be called in menu mode too: the setup is then skipped, and only the pull-down may still be
// opened.
void StartMode(HWND root, bool showPulldown) {
    MenuData* d = DataOf(root);
    if (!d) return;
    if (!d->mode.active) {
        d->mode.active = true;
        d->mode.open = false;
        d->mode.buttonDown = false;
        // Must be read before WinSetFocus below moves the focus to the root; EndMode gives it back
        // to this window.
        d->mode.savedFocus = WinQueryFocus(HWND_DESKTOP, FALSE);
        d->hilite = NextSelectable(d->items, -1, 1);
        WinSetFocus(HWND_DESKTOP, root);
        // With the capture, presses outside the menu also reach the root, where Press ends the
        // mode.
        WinSetCapture(HWND_DESKTOP, root);
        Redraw(root);
    }
    if (showPulldown && !d->mode.open && d->hilite >= 0 && d->items[d->hilite].submenu)
        OpenPulldown(root, d->hilite, true);
}

// Repeated calls are harmless: once the mode is inactive this returns at once.
void EndMode(HWND root, bool restoreFocus) {
    MenuData* d = DataOf(root);
    if (!d || !d->mode.active) return;
    // Has to run while the highlight still names the open pull-down.
    ClosePulldown(root);
    // Cleared before the focus moves, so that the resulting ModeFocusChange returns early and does
    // not end the mode a second time.
    d->mode.active = false;
    d->mode.buttonDown = false;
    d->hilite = -1;
    Redraw(root);
    // Released only if the root still holds it, so another window's capture is not taken away.
    if (WinQueryCapture(HWND_DESKTOP, FALSE) == root) WinSetCapture(HWND_DESKTOP, 0);
    HWND back = d->mode.savedFocus;
    d->mode.savedFocus = 0;
    // If the focus has already gone elsewhere it is left there.
    if (!restoreFocus || WinQueryFocus(HWND_DESKTOP, FALSE) != root) return;
    // The saved window may have been destroyed in the meantime; the frame then takes the focus.
    if (!back || back == root || !WinIsWindow(0, back)) back = FrameOf(root);
    WinSetFocus(HWND_DESKTOP, back);
}

void ModeFocusChange(HWND root, HWND other, bool gaining) {
    MenuData* d = DataOf(root);
    if (gaining || !d || !d->mode.active) return;
    // A window belonging to this same root, such as its pull-down, may take the focus without
    // ending the mode.
    if (other && RootOf(other) == root) return;
    // Something else took the keyboard (a window was activated): leave
    // menu mode without pulling the focus back.
    EndMode(root, false);
}

// TRUE means the key was used up here. In menu mode that includes keys with no effect, so they do
// not reach the program as input.
MRESULT ModeChar(HWND root, MPARAM mp1, MPARAM mp2) {
    MenuData* d = DataOf(root);
    if (!d || !IsRoot(root)) return MRFROMSHORT(FALSE);
    USHORT flags = SHORT1FROMMP(mp1);
    USHORT ch = SHORT1FROMMP(mp2);
    USHORT vk = (flags & KC_VIRTUALKEY) ? SHORT2FROMMP(mp2) : 0;
    bool alt = (flags & KC_ALT) != 0;
    // Comes before the release test, which would otherwise swallow a lone Alt reported on its
    // release.
    if ((flags & KC_LONEKEY) && SHORT2FROMMP(mp2) == VK_ALT) {
        ToggleMode(root);
        return MRFROMSHORT(TRUE);
    }
    if (flags & KC_KEYUP) return MRFROMSHORT(d->mode.active);
    if (vk == VK_F10) {
        ToggleMode(root);
        return MRFROMSHORT(TRUE);
    }
    if (alt && (vk == VK_SPACE || ch == ' ')) return SystemMenuKey(root, mp1, mp2);
    // With Ctrl held as well, the key is not taken as a mnemonic.
    if (alt && ch > ' ' && !(flags & KC_CTRL)) {
        int i = FindMnemonic(d->items, static_cast<unsigned char>(ch));
        if (i < 0) return MRFROMSHORT(d->mode.active);
        // No pull-down is asked for here, because it would be that of the first item; PickRootItem
        // opens the one that matched.
        StartMode(root, false);
        PickRootItem(root, i, true);
        return MRFROMSHORT(TRUE);
    }
    if (!d->mode.active) return MRFROMSHORT(FALSE);
    // Space is kept from the virtual-key branch and fails the test for ch > ' ', so in menu mode
    // it is used up without effect.
    if (vk != 0 && vk != VK_SPACE) VirtualKeyInMenuMode(root, vk);
    else if (ch > ' ') CharInMenuMode(root, static_cast<unsigned char>(ch));
    return MRFROMSHORT(TRUE);
}

MRESULT ModeMouse(HWND root, USHORT msg, POINTL pt) {
    MenuData* d = DataOf(root);
    if (!d || !IsRoot(root)) return MRFROMSHORT(FALSE);
    // A WM_MOUSEMOVE at an unchanged position is answered but not acted on, so a resting pointer
    // does not undo a highlight set from the keyboard.
    bool moved = pt.x != d->mode.lastPointer.x || pt.y != d->mode.lastPointer.y;
    // Stored for every mouse message, also outside menu mode, so the first move after the mode
    // starts is compared with a current position.
    d->mode.lastPointer = pt;
    Hit hit = HitTest(root, pt);
    switch (msg) {
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK: return Press(root, msg, hit);
        case WM_MOUSEMOVE:
            if (!d->mode.active) return MRFROMSHORT(FALSE);
            return moved ? Move(root, hit) : MRFROMSHORT(TRUE);
        case WM_BUTTON1UP: return d->mode.active ? Release(root, hit) : MRFROMSHORT(FALSE);
        default: return MRFROMSHORT(FALSE);
    }
}

}  // namespace pm::menu
