// The WC_MENU window procedure: item messages here, painting and menu mode
// in their own files.
#include "common/copy_terminated.h"
#include "menu_window.h"

namespace pm::menu {

namespace {

using Menus = win::WindowState<MenuData>;

// The result of a search by id. `menu` may be a submenu of the window that was asked, so callers
// must change and redraw p.menu. The index holds only until items are inserted or removed there.
struct Place {
    HWND menu = 0;
    int index = -1;
    bool Found() const { return index >= 0; }
};

// The item `id` in `menu`, or in its submenus when `deep` is set.
Place Locate(HWND menu, USHORT id, bool deep) {
    MenuData* data = DataOf(menu);
    if (!data) return {};
    // This menu's own items come before its submenus, so an id used in both resolves to the nearer
    // one. Submenus are then searched depth first, in item order.
    int i = FindId(data->items, id);
    if (i >= 0) return {menu, i};
    if (!deep) return {};
    for (const Item& item : data->items) {
        if (!item.submenu) continue;
        Place p = Locate(item.submenu, id, true);
        if (p.Found()) return p;
    }
    return {};
}

// Unpacks the form shared by most item messages: the id in the low word, the flag to search
// submenus in the high word.
Place LocateFrom(HWND menu, MPARAM mp1) {
    return Locate(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != FALSE);
}

// Needs a Place that was found: an index of -1 would reach before the first item. The reference
// dies with the next insert or erase in that menu.
Item& ItemAt(const Place& p) { return DataOf(p.menu)->items[p.index]; }

// The highlight is kept once per menu as an index, never in the item's own attribute, so
// MIA_HILITED is added here for callers that ask.
USHORT AttributeOf(const Place& p) {
    USHORT attr = ItemAt(p).attribute;
    if (DataOf(p.menu)->hilite == p.index) attr |= MIA_HILITED;
    return attr;
}

// Only bits in `mask` change. With attribute 6, mask 3 and value 1 the result is (6 & ~3) | (1 &
// 3) = 5. MIA_HILITED is split off and turned into the menu's `hilite` index, which keeps at most
// one item highlighted.
void SetAttribute(const Place& p, USHORT mask, USHORT value) {
    MenuData* data = DataOf(p.menu);
    Item& item = data->items[p.index];
    USHORT kept = static_cast<USHORT>(mask & ~MIA_HILITED);
    item.attribute = static_cast<USHORT>((item.attribute & ~kept) | (value & kept));
    if (mask & MIA_HILITED) {
        if (value & MIA_HILITED) data->hilite = p.index;
        else if (data->hilite == p.index) data->hilite = -1;
    }
    Redraw(p.menu);
}

void FillItem(const Place& p, PMENUITEM out) {
    const Item& item = ItemAt(p);
    out->iPosition = static_cast<SHORT>(p.index);
    out->afStyle = item.style;
    out->afAttribute = AttributeOf(p);
    out->id = item.id;
    out->hwndSubMenu = item.submenu;
    out->hItem = 0;
}

MRESULT Insert(HWND menu, const MENUITEM* spec, const char* text) {
    MenuData* data = DataOf(menu);
    if (!data || !spec) return MRFROMSHORT(MIT_ERROR);
    Item item;
    item.style = spec->afStyle;
    // Storing the highlight bit would leave a second record of it that `hilite` could contradict.
    item.attribute = static_cast<USHORT>(spec->afAttribute & ~MIA_HILITED);
    item.id = spec->id;
    // A submenu handle counts only together with MIS_SUBMENU. Destroy and Locate look at the
    // handle alone, so a stray one must not be stored.
    item.submenu = (spec->afStyle & MIS_SUBMENU) ? spec->hwndSubMenu : 0;
    if (text && !(spec->afStyle & MIS_SEPARATOR)) item.text = text;
    int count = static_cast<int>(data->items.size());
    int at = spec->iPosition;
    // A negative position or one past the end appends: with 3 items, both -1 and 9 become 3.
    if (at < 0 || at > count) at = count;
    data->items.insert(data->items.begin() + at, std::move(item));
    // Keeps the highlight on the same item. With `hilite` 2, an insert at 1 moves that item to 3;
    // -1 is below any position and stays.
    if (data->hilite >= at) ++data->hilite;
    // RootOf climbs owner links, so this is what lets a pull-down find its root for keys and
    // mouse.
    if (spec->hwndSubMenu && (spec->afStyle & MIS_SUBMENU)) WinSetOwner(spec->hwndSubMenu, menu);
    Redraw(menu);
    return MRFROMSHORT(at);
}

// Serves both MM_DELETEITEM, which destroys the submenu window too, and MM_REMOVEITEM, which
// leaves it alive for the caller. The answer is the number of items left in the menu that held the
// item.
MRESULT Remove(HWND menu, MPARAM mp1, bool destroySubmenu) {
    Place p = LocateFrom(menu, mp1);
    if (!p.Found()) return MRFROMSHORT(MIT_ERROR);
    MenuData* data = DataOf(p.menu);
    // The handle has to be read before the erase, which destroys the item holding it.
    HWND sub = data->items[p.index].submenu;
    data->items.erase(data->items.begin() + p.index);
    // Removing the highlighted item leaves none highlighted. Removing an earlier one shifts the
    // index down, for example from 3 to 2.
    if (data->hilite == p.index) data->hilite = -1;
    else if (data->hilite > p.index) --data->hilite;
    if (destroySubmenu && sub) WinDestroyWindow(sub);
    Redraw(p.menu);
    return MRFROMSHORT(static_cast<USHORT>(data->items.size()));
}

MRESULT QueryText(HWND menu, MPARAM mp1, MPARAM mp2) {
    // The high word of mp1 carries the buffer size here, leaving no room for a search flag, so
    // submenus are always searched.
    Place p = Locate(menu, SHORT1FROMMP(mp1), true);
    char* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
    SHORT max = static_cast<SHORT>(SHORT2FROMMP(mp1));
    if (!p.Found() || !buffer || max <= 0) return MRFROMSHORT(0);
    return MRFROMSHORT(
        static_cast<USHORT>(CopyTerminated(ItemAt(p).text, buffer, static_cast<std::size_t>(max))));
}

// The id of the highlighted item, looking into an open submenu when asked.
MRESULT SelectedId(HWND menu, bool deep) {
    MenuData* data = DataOf(menu);
    if (!data || data->hilite < 0) return MRFROMSHORT(MIT_NONE);
    const Item& item = data->items[data->hilite];
    // A hidden submenu may still hold a highlight, so only a visible one is asked. If it has none,
    // the id of the item that opened it is the answer.
    if (deep && item.submenu && WinIsWindowVisible(item.submenu)) {
        MRESULT inner = SelectedId(item.submenu, true);
        if (static_cast<SHORT>(SHORT1FROMMR(inner)) != MIT_NONE) return inner;
    }
    return MRFROMSHORT(item.id);
}

MRESULT Select(HWND menu, MPARAM mp1) {
    MenuData* data = DataOf(menu);
    if (static_cast<SHORT>(SHORT1FROMMP(mp1)) == MIT_NONE) {
        data->hilite = -1;
        Redraw(menu);
        return MRFROMSHORT(TRUE);
    }
    Place p = LocateFrom(menu, mp1);
    if (!p.Found() || !ItemAt(p).Selectable()) return MRFROMSHORT(FALSE);
    // Only the menu holding the item changes; highlights in the menus above it stay as they are.
    DataOf(p.menu)->hilite = p.index;
    Redraw(p.menu);
    return MRFROMSHORT(TRUE);
}

bool Valid(const Place& p) { return p.Found() && ItemAt(p).Choosable(); }

// The casts to SHORT keep the sign: a pointer left of or below the window gives negative
// coordinates, and 0xFFFB must become -5, not 65531.
POINTL DesktopPoint(HWND hwnd, MPARAM mp1) {
    POINTL pt{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &pt, 1);
    return pt;
}

void Destroy(HWND hwnd) {
    MenuData* data = DataOf(hwnd);
    if (!data) return;
    // Menu mode ends first, while the data and the submenus it works on still exist. The data goes
    // last, since DataOf finds nothing after the drop.
    if (data->mode.active) EndMode(hwnd, true);
    for (const Item& item : data->items)
        if (item.submenu) WinDestroyWindow(item.submenu);
    Menus::Drop(hwnd);
}

}  // namespace

MenuData* DataOf(HWND menu) { return Menus::Find(menu); }

bool IsRoot(HWND menu) {
    return (WinQueryWindowULong(menu, QWL_STYLE) & (MS_ACTIONBAR | MS_TITLEBUTTON)) != 0;
}

// Climbs from owner to owner until it meets a root style. An owner without menu data, such as a
// frame, ends the climb at the topmost menu reached, and the limit of 8 hops ends it in any case.
HWND RootOf(HWND menu) {
    HWND at = menu;
    for (int hops = 0; at && hops < 8 && !IsRoot(at); ++hops) {
        HWND owner = WinQueryWindow(at, QW_OWNER, FALSE);
        if (!DataOf(owner)) break;
        at = owner;
    }
    return at;
}

void Redraw(HWND menu) { WinInvalidateRect(menu, nullptr, FALSE); }

MRESULT EXPENTRY MenuProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        // A nonzero answer to WM_CREATE stops the creation, so a window without its data never
        // comes to life.
        case WM_CREATE: return MRFROMSHORT(Menus::Make(hwnd) == nullptr);
        case WM_DESTROY: Destroy(hwnd); return 0;
        case WM_PAINT: Paint(hwnd); return 0;
        case MM_INSERTITEM:
            return Insert(hwnd, static_cast<const MENUITEM*>(PVOIDFROMMP(mp1)),
                          static_cast<const char*>(PVOIDFROMMP(mp2)));
        case MM_DELETEITEM: return Remove(hwnd, mp1, true);
        case MM_REMOVEITEM: return Remove(hwnd, mp1, false);
        case MM_QUERYITEM: {
            Place p = LocateFrom(hwnd, mp1);
            PMENUITEM out = static_cast<PMENUITEM>(PVOIDFROMMP(mp2));
            if (!p.Found() || !out) return MRFROMSHORT(FALSE);
            FillItem(p, out);
            return MRFROMSHORT(TRUE);
        }
        // The item is found by the id inside the structure. Its text, id and position stay as they
        // were; iPosition is not read.
        case MM_SETITEM: {
            const MENUITEM* in = static_cast<const MENUITEM*>(PVOIDFROMMP(mp2));
            Place p = in ? Locate(hwnd, in->id, SHORT2FROMMP(mp1) != FALSE) : Place{};
            if (!p.Found()) return MRFROMSHORT(FALSE);
            Item& item = ItemAt(p);
            item.style = in->afStyle;
            item.submenu = (in->afStyle & MIS_SUBMENU) ? in->hwndSubMenu : 0;
            // A mask of all ones replaces every attribute, the highlight included, and
            // SetAttribute also does the redraw.
            SetAttribute(p, static_cast<USHORT>(~0u), in->afAttribute);
            return MRFROMSHORT(TRUE);
        }
        case MM_QUERYITEMCOUNT: {
            MenuData* data = DataOf(hwnd);
            return MRFROMSHORT(data ? static_cast<USHORT>(data->items.size()) : 0);
        }
        case MM_ITEMIDFROMPOSITION: {
            MenuData* data = DataOf(hwnd);
            SHORT at = static_cast<SHORT>(SHORT1FROMMP(mp1));
            if (!data || at < 0 || at >= static_cast<SHORT>(data->items.size()))
                return MRFROMSHORT(MIT_ERROR);
            return MRFROMSHORT(data->items[at].id);
        }
        case MM_ITEMPOSITIONFROMID: {
            Place p = LocateFrom(hwnd, mp1);
            // The position counts within the menu that holds the item, which may be a submenu when
            // the search went deep.
            return MRFROMSHORT(p.Found() ? p.index : MIT_NONE);
        }
        case MM_QUERYITEMATTR: {
            Place p = LocateFrom(hwnd, mp1);
            return MRFROMSHORT(p.Found() ? AttributeOf(p) & SHORT1FROMMP(mp2) : 0);
        }
        case MM_SETITEMATTR: {
            Place p = LocateFrom(hwnd, mp1);
            if (!p.Found()) return MRFROMSHORT(FALSE);
            SetAttribute(p, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
            return MRFROMSHORT(TRUE);
        }
        case MM_ISITEMVALID: return MRFROMSHORT(Valid(LocateFrom(hwnd, mp1)));
        case MM_QUERYITEMTEXT: return QueryText(hwnd, mp1, mp2);
        case MM_QUERYITEMTEXTLENGTH: {
            Place p = Locate(hwnd, SHORT1FROMMP(mp1), true);
            return MRFROMSHORT(p.Found() ? static_cast<USHORT>(ItemAt(p).text.size()) : 0);
        }
        case MM_SETITEMTEXT: {
            Place p = Locate(hwnd, SHORT1FROMMP(mp1), true);
            const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
            if (!p.Found()) return MRFROMSHORT(FALSE);
            // A std::string must not be built from a null pointer, so null text becomes empty
            // text.
            ItemAt(p).text = text ? text : "";
            Redraw(p.menu);
            return MRFROMSHORT(TRUE);
        }
        case MM_SELECTITEM: return Select(hwnd, mp1);
        case MM_QUERYSELITEMID: return SelectedId(hwnd, SHORT2FROMMP(mp1) != FALSE);
        case MM_STARTMENUMODE:
            // Mode state lives in roots only, so a pull-down refuses to start it, while
            // MM_ENDMENUMODE may go to any menu of the tree and is led to the root.
            if (!IsRoot(hwnd)) return MRFROMSHORT(FALSE);
            StartMode(hwnd, SHORT1FROMMP(mp1) != FALSE);
            return MRFROMSHORT(TRUE);
        case MM_ENDMENUMODE: EndMode(RootOf(hwnd), true); return MRFROMSHORT(TRUE);
        case WM_CHAR:
            // Never passed on: the owner frame sends menu keys here, and an
            // unused key must not travel back to it.
            return ModeChar(RootOf(hwnd), mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1UP:
        case WM_BUTTON1DBLCLK:
        case WM_MOUSEMOVE:
            // Pull-downs hand the mouse to their root, which holds menu mode.
            return ModeMouse(RootOf(hwnd), msg, DesktopPoint(hwnd, mp1));
        case WM_SETFOCUS:
            if (IsRoot(hwnd)) ModeFocusChange(hwnd, HWNDFROMMP(mp1), SHORT1FROMMP(mp2) != FALSE);
            return 0;
        default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace pm::menu
