/* Windows, messages, frames, input, painting, pointers, hooks and the
   switch list of the stand-in. */
#ifndef PM_WIN_H
#define PM_WIN_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Special window handles. */
#define HWND_DESKTOP ((HWND)1)
#define HWND_OBJECT ((HWND)2)
#define HWND_TOP ((HWND)3)
#define HWND_BOTTOM ((HWND)4)

/* Window styles (high 16 bits; the low 16 are the class's own). */
#define WS_VISIBLE 0x80000000L
#define WS_DISABLED 0x40000000L
#define WS_CLIPCHILDREN 0x20000000L
#define WS_CLIPSIBLINGS 0x10000000L
#define WS_PARENTCLIP 0x08000000L
#define WS_SAVEBITS 0x04000000L
#define WS_SYNCPAINT 0x02000000L
#define WS_MINIMIZED 0x01000000L
#define WS_MAXIMIZED 0x00800000L
#define WS_TABSTOP 0x00020000L
#define WS_GROUP 0x00010000L

/* Class styles. */
#define CS_MOVENOTIFY 0x00000001L
#define CS_SIZEREDRAW 0x00000004L
#define CS_HITTEST 0x00000008L
#define CS_PUBLIC 0x00000010L
#define CS_FRAME 0x00000020L
#define CS_CLIPCHILDREN 0x20000000L
#define CS_CLIPSIBLINGS 0x10000000L
#define CS_PARENTCLIP 0x08000000L
#define CS_SAVEBITS 0x04000000L
#define CS_SYNCPAINT 0x02000000L

/* Messages. */
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_ENABLE 0x0004
#define WM_SHOW 0x0005
#define WM_MOVE 0x0006
#define WM_SIZE 0x0007
#define WM_ADJUSTWINDOWPOS 0x0008 /* mp1: PSWP of the coming change */
#define WM_CALCVALIDRECTS 0x0009
#define WM_SETWINDOWPARAMS 0x000A
#define WM_QUERYWINDOWPARAMS 0x000B
#define WM_HITTEST 0x000C  /* mp1: the point; answers an HT_ value */
#define WM_ACTIVATE 0x000D /* mp1: TRUE when activated */
#define WM_SETFOCUS 0x000F /* mp1: other window, mp2: TRUE when gaining */
#define WM_SETSELECTION 0x0010
#define WM_COMMAND 0x0020 /* mp1: command id; mp2: source, pointer flag */
#define WM_SYSCOMMAND 0x0021
#define WM_HELP 0x0022
#define WM_PAINT 0x0023
#define WM_TIMER 0x0024 /* mp1: timer id */
#define WM_CLOSE 0x0029
#define WM_QUIT 0x002A
#define WM_SYSCOLORCHANGE 0x002B
#define WM_SYSVALUECHANGED 0x002D /* mp1, mp2: the system-value index */
#define WM_CONTROL 0x0030         /* mp1: id, notification code; mp2: data */
#define WM_VSCROLL 0x0031         /* mp1: id; mp2: slider position, command */
#define WM_HSCROLL 0x0032
#define WM_INITMENU 0x0033 /* mp1: menu id; mp2: menu window */
#define WM_MENUSELECT 0x0034
#define WM_MENUEND 0x0035
#define WM_DRAWITEM 0x0036    /* mp1: control id; mp2: POWNERITEM; TRUE when drawn */
#define WM_MEASUREITEM 0x0037 /* mp1: control id; mp2: item; answers its height */
#define WM_INITDLG 0x003B
#define WM_CONTROLPOINTER 0x003C
#define WM_MOUSEMOVE 0x0070
#define WM_BUTTON1DOWN 0x0071
#define WM_BUTTON1UP 0x0072
#define WM_BUTTON1DBLCLK 0x0073
#define WM_BUTTON2DOWN 0x0074
#define WM_BUTTON2UP 0x0075
#define WM_BUTTON2DBLCLK 0x0076
#define WM_BUTTON3DOWN 0x0077
#define WM_BUTTON3UP 0x0078
#define WM_BUTTON3DBLCLK 0x0079
#define WM_CHAR 0x007A
#define WM_TRANSLATEACCEL 0x007C
#define WM_QUERYTRACKINFO 0x004D
#define WM_MINMAXFRAME 0x0046
#define WM_USER 0x1000

/* WM_HITTEST answers, to a window of a CS_HITTEST class: take the pointer,
   let the window below have it, drop the input, or refuse it with a beep. */
#define HT_NORMAL 0
#define HT_TRANSPARENT (-1)
#define HT_DISCARD (-2)
#define HT_ERROR (-3)

/* Sources of WM_COMMAND (mp2 low 16 bits). */
#define CMDSRC_OTHER 0
#define CMDSRC_PUSHBUTTON 1
#define CMDSRC_MENU 2
#define CMDSRC_ACCELERATOR 3

/* WM_CHAR: mp1 = flags (low 16), repeat count (byte 2), scan code (byte 3);
   mp2 = character code (low 16), virtual key (high 16). */
#define KC_CHAR 0x0001
#define KC_VIRTUALKEY 0x0002
#define KC_SCANCODE 0x0004
#define KC_SHIFT 0x0008
#define KC_CTRL 0x0010
#define KC_ALT 0x0020
#define KC_KEYUP 0x0040
#define KC_PREVDOWN 0x0080
#define KC_LONEKEY 0x0100

#define VK_BUTTON1 0x01
#define VK_BUTTON2 0x02
#define VK_BUTTON3 0x03
#define VK_BREAK 0x04
#define VK_BACKSPACE 0x05
#define VK_TAB 0x06
#define VK_BACKTAB 0x07
#define VK_NEWLINE 0x08
#define VK_SHIFT 0x09
#define VK_CTRL 0x0A
#define VK_ALT 0x0B
#define VK_ALTGRAF 0x0C
#define VK_PAUSE 0x0D
#define VK_CAPSLOCK 0x0E
#define VK_ESC 0x0F
#define VK_SPACE 0x10
#define VK_PAGEUP 0x11
#define VK_PAGEDOWN 0x12
#define VK_END 0x13
#define VK_HOME 0x14
#define VK_LEFT 0x15
#define VK_UP 0x16
#define VK_RIGHT 0x17
#define VK_DOWN 0x18
#define VK_PRINTSCRN 0x19
#define VK_INSERT 0x1A
#define VK_DELETE 0x1B
#define VK_SCRLLOCK 0x1C
#define VK_NUMLOCK 0x1D
#define VK_ENTER 0x1E
#define VK_SYSRQ 0x1F
#define VK_F1 0x20
#define VK_F2 0x21
#define VK_F3 0x22
#define VK_F4 0x23
#define VK_F5 0x24
#define VK_F6 0x25
#define VK_F7 0x26
#define VK_F8 0x27
#define VK_F9 0x28
#define VK_F10 0x29
#define VK_F11 0x2A
#define VK_F12 0x2B

/* Queue message. */
typedef struct _QMSG {
    HWND hwnd;
    USHORT msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    POINTL ptl;
} QMSG, *PQMSG;

/* Window position record. */
typedef struct _SWP {
    USHORT fs;
    SHORT cy;
    SHORT cx;
    SHORT y;
    SHORT x;
    HWND hwndInsertBehind;
    HWND hwnd;
} SWP, *PSWP;

#define SWP_SIZE 0x0001
#define SWP_MOVE 0x0002
#define SWP_ZORDER 0x0004
#define SWP_SHOW 0x0008
#define SWP_HIDE 0x0010
#define SWP_NOREDRAW 0x0020
#define SWP_NOADJUST 0x0040
#define SWP_ACTIVATE 0x0080
#define SWP_DEACTIVATE 0x0100
#define SWP_EXTSTATECHANGE 0x0200
#define SWP_MINIMIZE 0x0400
#define SWP_MAXIMIZE 0x0800
#define SWP_RESTORE 0x1000

/* WinQueryWindow. */
#define QW_NEXT 0
#define QW_PREV 1
#define QW_TOP 2
#define QW_BOTTOM 3
#define QW_OWNER 4
#define QW_PARENT 5
#define QW_NEXTTOP 6
#define QW_PREVTOP 7
#define QW_FRAMEOWNER 8

/* Window words. */
#define QWS_ID (-1)
#define QWL_STYLE (-2)
#define QWL_USER 0

/* Frame creation flags. */
#define FCF_TITLEBAR 0x00000001L
#define FCF_SYSMENU 0x00000002L
#define FCF_MENU 0x00000004L
#define FCF_SIZEBORDER 0x00000008L
#define FCF_MINBUTTON 0x00000010L
#define FCF_MAXBUTTON 0x00000020L
#define FCF_MINMAX 0x00000030L
#define FCF_VERTSCROLL 0x00000040L
#define FCF_HORZSCROLL 0x00000080L
#define FCF_DLGBORDER 0x00000100L
#define FCF_BORDER 0x00000200L
#define FCF_SHELLPOSITION 0x00000400L
#define FCF_TASKLIST 0x00000800L
#define FCF_NOBYTEALIGN 0x00001000L
#define FCF_NOMOVEWITHOWNER 0x00002000L
#define FCF_ICON 0x00004000L
#define FCF_ACCELTABLE 0x00008000L

/* Control data of a WC_FRAME window (WinCreateWindow's ctlData): the frame
   makes its frame controls from these flags when it is created. */
typedef struct _FRAMECDATA {
    USHORT cb;
    ULONG flCreateFlags;
    HMODULE hmodResources;
    USHORT idResources;
} FRAMECDATA, *PFRAMECDATA;

/* Frame styles. */
#define FS_ICON 0x00000001L
#define FS_ACCELTABLE 0x00000002L
#define FS_SHELLPOSITION 0x00000004L
#define FS_TASKLIST 0x00000008L
#define FS_NOBYTEALIGN 0x00000010L
#define FS_NOMOVEWITHOWNER 0x00000020L
#define FS_SYSMODAL 0x00000040L
#define FS_DLGBORDER 0x00000080L
#define FS_BORDER 0x00000100L
#define FS_SCREENALIGN 0x00000200L
#define FS_MOUSEALIGN 0x00000400L
#define FS_SIZEBORDER 0x00000800L

/* Frame control ids. */
#define FID_SYSMENU 0x8002
#define FID_TITLEBAR 0x8003
#define FID_MINMAX 0x8004
#define FID_MENU 0x8005
#define FID_VERTSCROLL 0x8006
#define FID_HORZSCROLL 0x8007
#define FID_CLIENT 0x8008

/* System commands (WM_SYSCOMMAND mp1). */
#define SC_SIZE 0x8000
#define SC_MOVE 0x8001
#define SC_MINIMIZE 0x8002
#define SC_MAXIMIZE 0x8003
#define SC_CLOSE 0x8004
#define SC_NEXT 0x8005
#define SC_APPMENU 0x8006
#define SC_SYSMENU 0x8007
#define SC_RESTORE 0x8008

/* Window classes of the stand-in's own controls. */
#define WC_FRAME ((PSZ) "#1")
#define WC_BUTTON ((PSZ) "#3")
#define WC_MENU ((PSZ) "#4")
#define WC_STATIC ((PSZ) "#5")
#define WC_ENTRYFIELD ((PSZ) "#6")
#define WC_LISTBOX ((PSZ) "#7")
#define WC_SCROLLBAR ((PSZ) "#8")
#define WC_TITLEBAR ((PSZ) "#9")
#define WC_MINMAX ((PSZ) "#10")

/* Anchor block and queue. */
HAB APIENTRY WinInitialize(USHORT options);
BOOL APIENTRY WinTerminate(HAB hab);
HMQ APIENTRY WinCreateMsgQueue(HAB hab, SHORT queueSize);
BOOL APIENTRY WinDestroyMsgQueue(HMQ hmq);

/* Classes and windows. */
BOOL APIENTRY WinRegisterClass(HAB hab, PCSZ className, PFNWP proc, ULONG style, USHORT cbWindowData);
HWND APIENTRY WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, SHORT x, SHORT y, SHORT cx,
                              SHORT cy, HWND owner, HWND insertBehind, USHORT id, PVOID ctlData,
                              PVOID presParams);
HWND APIENTRY WinCreateStdWindow(HWND parent, ULONG flStyle, PULONG pflCreateFlags, PCSZ clientClass,
                                 PCSZ title, ULONG styleClient, HMODULE hmod, USHORT idResources,
                                 PHWND phwndClient);
BOOL APIENTRY WinDestroyWindow(HWND hwnd);
BOOL APIENTRY WinIsWindow(HAB hab, HWND hwnd);
BOOL APIENTRY WinShowWindow(HWND hwnd, BOOL show);
BOOL APIENTRY WinIsWindowVisible(HWND hwnd);
BOOL APIENTRY WinEnableWindow(HWND hwnd, BOOL enable);
BOOL APIENTRY WinIsWindowEnabled(HWND hwnd);
BOOL APIENTRY WinSetWindowText(HWND hwnd, PCSZ text);
SHORT APIENTRY WinQueryWindowText(HWND hwnd, SHORT cchBufferMax, PCH buffer);
SHORT APIENTRY WinQueryWindowTextLength(HWND hwnd);
HWND APIENTRY WinQueryWindow(HWND hwnd, SHORT cmd, BOOL lock);
HWND APIENTRY WinWindowFromID(HWND parent, USHORT id);
HWND APIENTRY WinWindowFromPoint(HWND parent, PPOINTL ptl, BOOL children, BOOL lock);
BOOL APIENTRY WinSetParent(HWND hwnd, HWND newParent, BOOL redraw);
BOOL APIENTRY WinSetOwner(HWND hwnd, HWND newOwner);
USHORT APIENTRY WinQueryWindowUShort(HWND hwnd, SHORT index);
BOOL APIENTRY WinSetWindowUShort(HWND hwnd, SHORT index, USHORT value);
ULONG APIENTRY WinQueryWindowULong(HWND hwnd, SHORT index);
BOOL APIENTRY WinSetWindowULong(HWND hwnd, SHORT index, ULONG value);
PVOID APIENTRY WinQueryWindowPtr(HWND hwnd, SHORT index);
BOOL APIENTRY WinSetWindowPtr(HWND hwnd, SHORT index, PVOID p);
SHORT APIENTRY WinQueryClassName(HWND hwnd, SHORT cchMax, PCH buffer);
PFNWP APIENTRY WinSubclassWindow(HWND hwnd, PFNWP proc);

/* Position and size.  Coordinates are relative to the parent, origin at
   its lower-left corner, y growing upward. */
BOOL APIENTRY WinSetWindowPos(HWND hwnd, HWND insertBehind, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs);
BOOL APIENTRY WinQueryWindowPos(HWND hwnd, PSWP pswp);
BOOL APIENTRY WinQueryWindowRect(HWND hwnd, PRECTL rect);
BOOL APIENTRY WinMapWindowPoints(HWND from, HWND to, PPOINTL points, SHORT count);
BOOL APIENTRY WinSetActiveWindow(HWND hwndDesktop, HWND hwnd);
HWND APIENTRY WinQueryActiveWindow(HWND hwndDesktop, BOOL lock);

/* Messages. */
MRESULT APIENTRY WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL APIENTRY WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL APIENTRY WinGetMsg(HAB hab, PQMSG pqmsg, HWND filter, USHORT first, USHORT last);
#define PM_REMOVE 0x0001
#define PM_NOREMOVE 0x0000
BOOL APIENTRY WinPeekMsg(HAB hab, PQMSG pqmsg, HWND filter, USHORT first, USHORT last, USHORT fs);
MRESULT APIENTRY WinDispatchMsg(HAB hab, PQMSG pqmsg);

/* The stand-in's own extension, with no PM counterpart.  When the desktop
   ends the program itself (SIGINT, SIGTERM, SIGHUP, the display lost),
   WinGetMsg answers FALSE where the program waits for input, as for a
   WM_QUIT, and every modal loop (dialog, message box) ends as if it had
   failed.  PmQueryEndRequest then says why: TRUE and the request, FALSE
   when the loop ended on the program's own WM_QUIT. */
typedef struct _ENDREQUEST {
    LONG lExitCode;    /* what the process should end with: 128 + the signal number, or 1 */
    CHAR szReason[96]; /* "ended by SIGTERM", "the display :3 was lost" */
} ENDREQUEST, *PENDREQUEST;
BOOL APIENTRY PmQueryEndRequest(HAB hab, PENDREQUEST pend);
/* The one way every program on the desktop says how the desktop ended it:
   when an end was asked for, one line on stderr, the program's name, the
   request's reason and `pszLost`, what the program could not apply or save
   ("pmcontrol: ended by SIGTERM; 3 edited settings were not applied"), and
   TRUE with the exit code to end with in *plExitCode.  FALSE, writing
   nothing, when the program's own WM_QUIT ended the loop. */
BOOL APIENTRY PmReportEndRequest(HAB hab, PCSZ pszLost, PLONG plExitCode);
MRESULT APIENTRY WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
#define BMSG_POST 0x0000
#define BMSG_SEND 0x0001
#define BMSG_POSTQUEUE 0x0002
#define BMSG_DESCENDANTS 0x0004
#define BMSG_FRAMEONLY 0x0008
BOOL APIENTRY WinBroadcastMsg(HWND parent, USHORT msg, MPARAM mp1, MPARAM mp2, USHORT rgf);

/* Focus, capture, timers, sound. */
BOOL APIENTRY WinSetFocus(HWND hwndDesktop, HWND hwnd);
HWND APIENTRY WinQueryFocus(HWND hwndDesktop, BOOL lock);
BOOL APIENTRY WinSetCapture(HWND hwndDesktop, HWND hwnd);
HWND APIENTRY WinQueryCapture(HWND hwndDesktop, BOOL lock);
USHORT APIENTRY WinStartTimer(HAB hab, HWND hwnd, USHORT idTimer, USHORT timeoutMs);
BOOL APIENTRY WinStopTimer(HAB hab, HWND hwnd, USHORT idTimer);
ULONG APIENTRY WinGetCurrentTime(HAB hab);
#define WA_WARNING 0
#define WA_NOTE 1
#define WA_ERROR 2
BOOL APIENTRY WinAlarm(HWND hwndDesktop, USHORT type);

/* Painting.  WinBeginPaint lends a presentation space clipped to the
   update rectangle and validates the window. */
HPS APIENTRY WinBeginPaint(HWND hwnd, HPS hps, PRECTL updateRect);
BOOL APIENTRY WinEndPaint(HPS hps);
HPS APIENTRY WinGetPS(HWND hwnd);
BOOL APIENTRY WinReleasePS(HPS hps);
BOOL APIENTRY WinInvalidateRect(HWND hwnd, PRECTL rect, BOOL includeChildren);
BOOL APIENTRY WinValidateRect(HWND hwnd, PRECTL rect, BOOL includeChildren);
BOOL APIENTRY WinQueryUpdateRect(HWND hwnd, PRECTL rect);
BOOL APIENTRY WinUpdateWindow(HWND hwnd);
#define SW_SCROLLCHILDREN 0x0001
#define SW_INVALIDATERGN 0x0002
SHORT APIENTRY WinScrollWindow(HWND hwnd, SHORT dx, SHORT dy, PRECTL scroll, PRECTL clip, HRGN hrgnUpdate,
                               PRECTL update, USHORT flags);
BOOL APIENTRY WinFillRect(HPS hps, PRECTL rect, LONG colour);

/* Pointers. */
#define SPTR_ARROW 1
#define SPTR_TEXT 2
#define SPTR_WAIT 3
#define SPTR_SIZE 4
#define SPTR_MOVE 5
HPOINTER APIENTRY WinQuerySysPointer(HWND hwndDesktop, SHORT id, BOOL copy);
BOOL APIENTRY WinSetPointer(HWND hwndDesktop, HPOINTER pointer);
HPOINTER APIENTRY WinQueryPointer(HWND hwndDesktop);

/* Hooks. */
#define HK_SENDMSG 0
#define HK_INPUT 1
#define HK_MSGFILTER 2
#define HK_HELP 5
#define HLPM_FRAME (-1)
#define HLPM_WINDOW (-2)
#define HLPM_MENU (-3)
typedef BOOL(EXPENTRY* PFNHELPHOOK)(HAB hab, SHORT mode, SHORT topic, SHORT subtopic, PRECTL position);
BOOL APIENTRY WinSetHook(HAB hab, HMQ hmq, SHORT hookType, PFN hook, HMODULE hmod);
BOOL APIENTRY WinReleaseHook(HAB hab, HMQ hmq, SHORT hookType, PFN hook, HMODULE hmod);

/* The switch list (the desktop's task list). */
typedef struct _SWCNTRL {
    HWND hwnd;
    HWND hwndIcon;
    HPROGRAM hprog;
    USHORT idProcess;
    USHORT idSession;
    UCHAR uchVisibility;
    UCHAR fbJump;
    CHAR szSwtitle[61];
    BYTE fReserved;
} SWCNTRL, *PSWCNTRL;
HSWITCH APIENTRY WinAddSwitchEntry(PSWCNTRL entry);

#ifdef __cplusplus
}
#endif

#endif
