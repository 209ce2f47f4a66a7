/* Dialogs, message boxes and the stand-in's controls. */
#ifndef PM_DIALOG_H
#define PM_DIALOG_H

#include "pm_win.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DID_OK 1
#define DID_CANCEL 2
#define DID_ERROR 0xFFFF

USHORT APIENTRY WinDlgBox(HWND parent, HWND owner, PFNWP dlgProc, HMODULE hmod, USHORT idDlg,
                          PVOID createParams);
HWND APIENTRY WinLoadDlg(HWND parent, HWND owner, PFNWP dlgProc, HMODULE hmod, USHORT idDlg,
                         PVOID createParams);
USHORT APIENTRY WinProcessDlg(HWND hwndDlg);
BOOL APIENTRY WinDismissDlg(HWND hwndDlg, USHORT result);
MRESULT APIENTRY WinDefDlgProc(HWND hwndDlg, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT APIENTRY WinSendDlgItemMsg(HWND hwndDlg, USHORT id, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL APIENTRY WinSetDlgItemText(HWND hwndDlg, USHORT id, PCSZ text);
USHORT APIENTRY WinQueryDlgItemText(HWND hwndDlg, USHORT id, SHORT cchBufferMax, PSZ buffer);

/* Message boxes. */
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_RETRYCANCEL 0x0002
#define MB_ABORTRETRYIGNORE 0x0003
#define MB_YESNO 0x0004
#define MB_YESNOCANCEL 0x0005
#define MB_CANCEL 0x0006
#define MB_ENTER 0x0007
#define MB_ENTERCANCEL 0x0008
#define MB_NOICON 0x0000
#define MB_ICONQUESTION 0x0010
#define MB_ICONEXCLAMATION 0x0020
#define MB_ICONASTERISK 0x0030
#define MB_ICONHAND 0x0040
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_HELP 0x2000
#define MB_MOVEABLE 0x4000

#define MBID_OK 1
#define MBID_CANCEL 2
#define MBID_ABORT 3
#define MBID_RETRY 4
#define MBID_IGNORE 5
#define MBID_YES 6
#define MBID_NO 7
#define MBID_HELP 8
#define MBID_ENTER 9
#define MBID_ERROR 0xFFFF

USHORT APIENTRY WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, USHORT idWindow,
                              USHORT style);

/* Static controls: text, a group box, an icon resource, a system icon. */
#define SS_TEXT 0x0001L
#define SS_GROUPBOX 0x0002L
#define SS_ICON 0x0003L
#define SS_SYSICON 0x000BL

/* Text drawing flags, also the alignment bits of static text. */
#define DT_LEFT 0x0000
#define DT_QUERYEXTENT 0x0002
#define DT_UNDERSCORE 0x0010
#define DT_STRIKEOUT 0x0020
#define DT_TEXTATTRS 0x0040
#define DT_EXTERNALLEADING 0x0080
#define DT_CENTER 0x0100
#define DT_RIGHT 0x0200
#define DT_TOP 0x0000
#define DT_VCENTER 0x0400
#define DT_BOTTOM 0x0800
#define DT_HALFTONE 0x1000
#define DT_MNEMONIC 0x2000
#define DT_WORDBREAK 0x4000
#define DT_ERASERECT 0x8000

/* Buttons: push buttons (BS_HELP posts WM_HELP, BS_SYSCOMMAND WM_SYSCOMMAND
   instead of WM_COMMAND), check boxes and radio buttons. */
#define BS_PUSHBUTTON 0L
#define BS_CHECKBOX 1L
#define BS_AUTOCHECKBOX 2L
#define BS_RADIOBUTTON 3L
#define BS_AUTORADIOBUTTON 4L
#define BS_HELP 0x0100L
#define BS_SYSCOMMAND 0x0200L
#define BS_DEFAULT 0x0400L
#define BS_NOPOINTERFOCUS 0x0800L

#define BM_CLICK 0x0120
#define BM_QUERYCHECKINDEX 0x0121
#define BM_QUERYHILITE 0x0122
#define BM_SETHILITE 0x0123
#define BM_QUERYCHECK 0x0124
#define BM_SETCHECK 0x0125
#define BM_SETDEFAULT 0x0126

#define BN_CLICKED 1

/* Entry fields. */
#define ES_LEFT 0x00000000L
#define ES_CENTER 0x00000001L
#define ES_RIGHT 0x00000002L
#define ES_AUTOSCROLL 0x00000004L
#define ES_MARGIN 0x00000008L
#define ES_READONLY 0x00000020L
#define ES_UNREADABLE 0x00000080L

#define EM_QUERYCHANGED 0x0140
#define EM_QUERYSEL 0x0141
#define EM_SETSEL 0x0142 /* mp1: first, last (last exclusive) */
#define EM_SETTEXTLIMIT 0x0143
#define EM_CUT 0x0144
#define EM_COPY 0x0145
#define EM_CLEAR 0x0146
#define EM_PASTE 0x0147
#define EM_QUERYFIRSTCHAR 0x0148
#define EM_SETFIRSTCHAR 0x0149

#define EN_SETFOCUS 0x0001
#define EN_KILLFOCUS 0x0002
#define EN_CHANGE 0x0004
#define EN_SCROLL 0x0008
#define EN_MEMERROR 0x0010
#define EN_OVERFLOW 0x0020

/* List boxes.  LS_OWNERDRAW: the owner is asked for the item height
   (WM_MEASUREITEM, once, as the list box is made) and may draw each item
   (WM_DRAWITEM); LS_NOADJUSTPOS keeps a height that is not a whole number
   of items. */
#define LS_MULTIPLESEL 0x00000001L
#define LS_OWNERDRAW 0x00000002L
#define LS_NOADJUSTPOS 0x00000004L

/* WM_DRAWITEM's item: the owner paints the whole of rclItem through hps
   (clipped to it) in the state fsState says and answers TRUE, or answers
   FALSE and the list box draws it; the list box draws the cursor's mark
   over it either way. */
typedef struct _OWNERITEM {
    HWND hwnd;      /* the list box */
    HPS hps;        /* its presentation space */
    USHORT fsState; /* TRUE when the item is selected */
    RECTL rclItem;  /* in the list box's coordinates */
    SHORT idItem;   /* the item's index */
    ULONG hItem;    /* the item's handle (LM_SETITEMHANDLE) */
} OWNERITEM;
typedef OWNERITEM* POWNERITEM;

#define LIT_END (-1)
#define LIT_SORTASCENDING (-2)
#define LIT_SORTDESCENDING (-3)
#define LIT_NONE (-1)
#define LIT_FIRST (-1)
#define LIT_ERROR (-3)
#define LIT_MEMERROR (-2)

#define LM_QUERYITEMCOUNT 0x0160
#define LM_INSERTITEM 0x0161 /* mp1: position or LIT_END; mp2: text */
#define LM_SETTOPINDEX 0x0162
#define LM_DELETEITEM 0x0163
#define LM_SELECTITEM 0x0164     /* mp1: index; mp2: TRUE to select */
#define LM_QUERYSELECTION 0x0165 /* mp1: start after this index (LIT_FIRST) */
#define LM_SETITEMTEXT 0x0166
#define LM_QUERYITEMTEXTLENGTH 0x0167
#define LM_QUERYITEMTEXT 0x0168   /* mp1: index, buffer size; mp2: buffer */
#define LM_SETITEMHANDLE 0x0169   /* mp1: index; mp2: handle; TRUE when set */
#define LM_QUERYITEMHANDLE 0x016A /* mp1: index; the handle, 0 for no item */
#define LM_SEARCHSTRING 0x016B
#define LM_SETITEMHEIGHT 0x016C /* mp1: pixels for every item; TRUE when set */
#define LM_QUERYTOPINDEX 0x016D
#define LM_DELETEALL 0x016E

#define LN_SELECT 1
#define LN_SETFOCUS 2
#define LN_KILLFOCUS 3
#define LN_SCROLL 4
#define LN_ENTER 5

#ifdef __cplusplus
}
#endif

#endif
