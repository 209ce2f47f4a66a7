// The window procedures of the dialog controls, registered by
// pm::dialog::RegisterClasses.
#pragma once
#include "pm_win.h"

namespace pm::dialog {

PFNWP StaticWindowProc();
PFNWP ButtonWindowProc();
PFNWP ListBoxWindowProc();
PFNWP EntryFieldWindowProc();

}  // namespace pm::dialog
