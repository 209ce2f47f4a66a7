/* Menus, accelerator tables and scroll bars. */
#ifndef PM_MENU_H
#define PM_MENU_H

#include "pm_win.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Menu item styles and attributes. */
#define MIS_TEXT 0x0001
#define MIS_BITMAP 0x0002
#define MIS_SEPARATOR 0x0004
#define MIS_OWNERDRAW 0x0008
#define MIS_SUBMENU 0x0010
#define MIS_MULTMENU 0x0020
#define MIS_SYSCOMMAND 0x0040
#define MIS_HELP 0x0080
#define MIS_STATIC 0x0100
#define MIS_BUTTONSEPARATOR 0x0200
#define MIS_BREAK 0x0400
#define MIS_BREAKSEPARATOR 0x0800

#define MIA_NODISMISS 0x0020
#define MIA_FRAMED 0x1000
#define MIA_CHECKED 0x2000
#define MIA_DISABLED 0x4000
#define MIA_HILITED 0x8000

#define MIT_END (-1)
#define MIT_NONE (-1)
#define MIT_MEMERROR (-1)
#define MIT_ERROR (-1)

/* Menu messages. */
#define MM_INSERTITEM 0x0180
#define MM_DELETEITEM 0x0181
#define MM_QUERYITEM 0x0182
#define MM_SETITEM 0x0183
#define MM_QUERYITEMCOUNT 0x0184
#define MM_STARTMENUMODE 0x0185 /* mp1: show the pull-down; mp2: resume */
#define MM_ENDMENUMODE 0x0186
#define MM_REMOVEITEM 0x0188
#define MM_SELECTITEM 0x0189 /* mp1: id, include submenus; mp2: dismiss */
#define MM_QUERYSELITEMID 0x018A
#define MM_QUERYITEMTEXT 0x018B
#define MM_QUERYITEMTEXTLENGTH 0x018C
#define MM_SETITEMHANDLE 0x018D
#define MM_SETITEMTEXT 0x018E
#define MM_ITEMPOSITIONFROMID 0x018F
#define MM_ITEMIDFROMPOSITION 0x0190
#define MM_QUERYITEMATTR 0x0191 /* mp1: id, include submenus; mp2: mask */
#define MM_SETITEMATTR 0x0192   /* mp1: id, include submenus; mp2: mask, value */
#define MM_ISITEMVALID 0x0193

/* Menu styles. */
#define MS_ACTIONBAR 0x00000001L
#define MS_TITLEBUTTON 0x00000002L

typedef struct _MENUITEM {
    SHORT iPosition;
    USHORT afStyle;
    USHORT afAttribute;
    USHORT id;
    HWND hwndSubMenu;
    ULONG hItem;
} MENUITEM, *PMENUITEM;

HWND APIENTRY WinLoadMenu(HWND frame, HMODULE hmod, USHORT idMenu);

/* Accelerator tables. */
#define AF_CHAR 0x0001
#define AF_VIRTUALKEY 0x0002
#define AF_SCANCODE 0x0004
#define AF_SHIFT 0x0008
#define AF_CONTROL 0x0010
#define AF_ALT 0x0020
#define AF_LONEKEY 0x0040
#define AF_SYSCOMMAND 0x0100
#define AF_HELP 0x0200

typedef struct _ACCEL {
    USHORT fs;
    USHORT key;
    USHORT cmd;
} ACCEL, *PACCEL;

HACCEL APIENTRY WinLoadAccelTable(HAB hab, HMODULE hmod, USHORT idAccelTable);
BOOL APIENTRY WinDestroyAccelTable(HACCEL haccel);
BOOL APIENTRY WinSetAccelTable(HAB hab, HACCEL haccel, HWND frame);
HACCEL APIENTRY WinQueryAccelTable(HAB hab, HWND frame);
/* Turns a WM_CHAR for `frame` that matches the table into WM_COMMAND or
   WM_SYSCOMMAND (or WM_HELP); TRUE when the message was changed. */
BOOL APIENTRY WinTranslateAccel(HAB hab, HWND frame, HACCEL haccel, PQMSG pqmsg);

/* Scroll bars. */
#define SBS_HORZ 0L
#define SBS_VERT 1L

#define SB_LINEUP 1
#define SB_LINEDOWN 2
#define SB_LINELEFT 1
#define SB_LINERIGHT 2
#define SB_PAGEUP 3
#define SB_PAGEDOWN 4
#define SB_PAGELEFT 3
#define SB_PAGERIGHT 4
#define SB_SLIDERTRACK 5
#define SB_SLIDERPOSITION 6
#define SB_ENDSCROLL 7

#define SBM_SETSCROLLBAR 0x01A0 /* mp1: position; mp2: first, last */
#define SBM_SETPOS 0x01A1       /* mp1: position */
#define SBM_QUERYPOS 0x01A2
#define SBM_QUERYRANGE 0x01A3

#ifdef __cplusplus
}
#endif

#endif
