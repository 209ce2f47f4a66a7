/*
 * Works out which sibling controls belong together and what kind each one is. Control is
 * classified by its dialog code first and its style bits second, since the low bits mean a button
 * kind only on a button. CheckedRadio joins both halves, filtering GroupOf's list.
 */
#include "groups.h"

#include "pm_dialog.h"
#include "window/class_table.h"

namespace pm::dialog {
namespace {

bool StartsGroup(HWND w) { return WinQueryWindowULong(w, QWL_STYLE) & WS_GROUP; }

}  // namespace

std::vector<HWND> GroupOf(HWND control) {
    HWND parent = WinQueryWindow(control, QW_PARENT, FALSE);
    std::vector<HWND> group;
    bool found = false;
    for (HWND w = WinQueryWindow(parent, QW_TOP, FALSE); w; w = WinQueryWindow(w, QW_NEXT, FALSE)) {
        if (StartsGroup(w) && !group.empty()) {
            // With siblings A, B, C, D and WS_GROUP on A and C, asking for D discards A and B at
            // C; asking for B stops there.
            if (found) break;
            group.clear();
        }
        group.push_back(w);
        found = found || w == control;
    }
    return found ? group : std::vector<HWND>{control};
}

bool Answers(HWND w, ULONG dialogCode) { return pm::win::DialogCodeOf(w) & dialogCode; }

bool IsButtonClass(HWND w) { return Answers(w, pm::win::kDialogButton); }

ULONG ButtonKind(HWND w) { return WinQueryWindowULong(w, QWL_STYLE) & 0xF; }

bool IsRadio(HWND w) {
    return IsButtonClass(w) && (ButtonKind(w) == BS_RADIOBUTTON || ButtonKind(w) == BS_AUTORADIOBUTTON);
}

HWND CheckedRadio(HWND control) {
    for (HWND w : GroupOf(control))
        if (IsRadio(w) && SHORT1FROMMR(WinSendMsg(w, BM_QUERYCHECK, MPVOID, MPVOID))) return w;
    return 0;
}

}  // namespace pm::dialog
