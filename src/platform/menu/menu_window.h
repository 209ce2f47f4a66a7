// The WC_MENU window: its data, and the parts of the class that live in
// separate files (painting, menu mode).
#pragma once
#include "menu_items.h"
#include "window/class_state.h"

namespace pm::menu {

// Menu mode is kept by the root menu: the action bar or the title button
// (system menu).  Its pull-downs are hidden top-level windows it owns.
struct Mode {
    bool active = false;
    bool open = false;                   // the pull-down of the highlighted root item is shown
    bool buttonDown = false;             // mouse button 1 held since a press in menu mode
    HWND savedFocus = 0;                 // given back when menu mode ends
    POINTL lastPointer{-32768, -32768};  // desktop point of the latest mouse message
};

struct MenuData {
    Items items;
    int hilite = -1;  // highlighted item, -1 none
    Mode mode;        // roots only
};

MRESULT EXPENTRY MenuProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

MenuData* DataOf(HWND menu);  // nullptr for a window of another class
bool IsRoot(HWND menu);       // MS_ACTIONBAR or MS_TITLEBUTTON
HWND RootOf(HWND menu);       // the root that owns a pull-down (itself for a root)
void Redraw(HWND menu);

// Painting (menu_paint.cpp).
void Paint(HWND menu);

// Menu mode (menu_mode.cpp).  Each answers TRUE when it used the message.
MRESULT ModeChar(HWND root, MPARAM mp1, MPARAM mp2);
MRESULT ModeMouse(HWND root, USHORT msg, POINTL desktopPoint);
void StartMode(HWND root, bool showPulldown);
void EndMode(HWND root, bool restoreFocus);
void ModeFocusChange(HWND root, HWND other, bool gaining);

}  // namespace pm::menu
