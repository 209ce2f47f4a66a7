// The classes this part adds to every process: menus and scroll bars.
#include "menu_window.h"
#include "scroll_bar.h"
#include "window/internal.h"

namespace pm::menu {

void RegisterClasses() {
    WinRegisterClass(0, WC_MENU, MenuProc, CS_SAVEBITS, 0);
    WinRegisterClass(0, WC_SCROLLBAR, ScrollBarProc, 0, 0);
}

}  // namespace pm::menu
