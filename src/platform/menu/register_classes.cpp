// The class this part adds to every process: menus.
#include "menu_window.h"
#include "window/internal.h"

namespace pm::menu {

void RegisterClasses() { WinRegisterClass(0, WC_MENU, MenuProc, CS_SAVEBITS, 0); }

}  // namespace pm::menu
