// What the dialog manager keeps for each dialog window while it exists.
#pragma once
#include <vector>
#include "pm_win.h"

namespace pm::dialog {

struct DialogState {
    PFNWP frameProc = nullptr;  // what WinDefDlgProc passes the rest to
    std::vector<HWND> controls; // template order
    bool dismissed = false;
    USHORT result = 0;
};

DialogState* FindDialog(HWND dialog);
DialogState& AddDialog(HWND dialog);
void RemoveDialog(HWND dialog);

}  // namespace pm::dialog
