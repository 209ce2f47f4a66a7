// What the dialog manager keeps for each dialog window while it exists.
#pragma once
#include <vector>
#include "pm_win.h"
#include "window/class_state.h"

namespace pm::dialog {

struct DialogState {
    PFNWP frameProc = nullptr;   // what WinDefDlgProc passes the rest to
    std::vector<HWND> controls;  // template order
    bool dismissed = false;
    USHORT result = 0;
};

// Made when the dialog is built, gone with the window; Find answers
// nullptr for a window that is no dialog.
using Dialogs = win::WindowState<DialogState>;

}  // namespace pm::dialog
