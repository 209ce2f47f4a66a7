/* The main window: its procedure, the commands' rules and the routines
   that finish a restore and a Save As. */
#ifndef VARNEK_MAINWND_H
#define VARNEK_MAINWND_H

#include "pm.h"

#define MAIN_CLASS "Varnek"
/* FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINMAX |
   FCF_SHELLPOSITION | FCF_ICON | FCF_ACCELTABLE: no FCF_TASKLIST, start-up
   makes the switch entry itself. */
#define MAIN_FRAME_FLAGS 0xC43FUL

MRESULT EXPENTRY PREFWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2);

/* Whether a Preference menu item is enabled now; a disabled item's command
   is ignored, whether it comes from the menu or an accelerator. */
BOOL CommandEnabled(USHORT command);

VOID RestoreCurrent(VOID);
/* TRUE when the list reached the file. */
BOOL SaveAsCurrent(HWND owner);
/* Sets currentName and the frame's title from currentIndex. */
VOID ShowCurrentTitle(VOID);

#endif
