/*
 * Registers the four dialog control classes with their window procedures, which must happen before
 * a control of those classes can be created.
 */
#include "controls.h"
#include "window/internal.h"

namespace pm::dialog {

void RegisterClasses() {
    WinRegisterClass(0, WC_STATIC, StaticWindowProc(), CS_PUBLIC | CS_HITTEST, 0);
    WinRegisterClass(0, WC_BUTTON, ButtonWindowProc(), CS_PUBLIC, 0);
    WinRegisterClass(0, WC_LISTBOX, ListBoxWindowProc(), CS_PUBLIC, 0);
    WinRegisterClass(0, WC_ENTRYFIELD, EntryFieldWindowProc(), CS_PUBLIC, 0);
}

}  // namespace pm::dialog
