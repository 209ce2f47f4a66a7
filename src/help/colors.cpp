/* The help window's colours, read from the live system colours. */
#include "help.h"

VOID QueryHelpColors(LONG *colors) {
    colors[0] = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPBACKGROUND, 0);
    colors[1] = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPTEXT, 0);
    colors[2] = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPHILITE, 0);
}
