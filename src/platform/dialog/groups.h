// Control groups: the siblings from one WS_GROUP control up to the next,
// in their order under the parent (a dialog's template order).  Arrow keys
// move within a group and auto radio buttons exclude each other in one.
#pragma once
#include <vector>
#include "pm_win.h"

namespace pm::dialog {

std::vector<HWND> GroupOf(HWND control);

// Whether the control answers to that dialog code (window/class_table.h).
bool Answers(HWND w, ULONG dialogCode);
bool IsButtonClass(HWND w);  // a button, of any style
ULONG ButtonKind(HWND w);    // its BS_ kind (the low four style bits)
bool IsRadio(HWND w);        // BS_RADIOBUTTON or BS_AUTORADIOBUTTON

// The radio button of `control`'s group that is checked, or 0.
HWND CheckedRadio(HWND control);

}  // namespace pm::dialog
