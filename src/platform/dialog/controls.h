// The window procedures of the dialog controls, registered from the
// built-in class table (controls/builtin_classes.cpp).
#pragma once
#include "pm_win.h"

namespace pm::dialog {

PFNWP StaticWindowProc();
PFNWP ButtonWindowProc();
PFNWP ListBoxWindowProc();
PFNWP EntryFieldWindowProc();

}  // namespace pm::dialog
