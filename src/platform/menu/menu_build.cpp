/*
 * Creates a menu window and fills it from item descriptions, recursing so that each pull-down
 * exists before the item referring to it is inserted.
 */
#include "menu_build.h"

namespace pm::menu {

HWND BuildMenu(HWND parent, HWND owner, ULONG style, USHORT id, const std::vector<ItemSpec>& items) {
    HWND menu =
        WinCreateWindow(parent, WC_MENU, "", style, 0, 0, 0, 0, owner, HWND_TOP, id, nullptr, nullptr);
    if (!menu) return 0;
    for (const ItemSpec& spec : items) {
        MENUITEM mi{};
        mi.iPosition = MIT_END;
        mi.afStyle = spec.item.style;
        mi.afAttribute = spec.item.attribute;
        mi.id = spec.item.id;
        if (spec.item.style & MIS_SUBMENU) {
            // Pull-downs are top-level so that they can reach past the frame.
            mi.hwndSubMenu = BuildMenu(HWND_DESKTOP, menu, 0, spec.item.id, spec.children);
            if (!mi.hwndSubMenu) {
                // The 0 returned here makes each enclosing call destroy its own menu in turn.
                WinDestroyWindow(menu);
                return 0;
            }
        }
        // Sent, not posted: mi lives only until the end of this loop pass.
        WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&mi), MPFROMP(spec.item.text.c_str()));
    }
    return menu;
}

}  // namespace pm::menu
