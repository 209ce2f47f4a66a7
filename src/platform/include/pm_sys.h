/* System colours, system values, the user profile and error codes. */
#ifndef PM_SYS_H
#define PM_SYS_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* System colours, 0x00RRGGBB. */
#define SYSCLR_BUTTONLIGHT (-41L)
#define SYSCLR_BUTTONMIDDLE (-40L)
#define SYSCLR_BUTTONDARK (-39L)
#define SYSCLR_BUTTONDEFAULT (-38L)
#define SYSCLR_TITLEBOTTOM (-37L)
#define SYSCLR_SHADOW (-36L)
#define SYSCLR_ICONTEXT (-35L)
#define SYSCLR_DIALOGBACKGROUND (-34L)
#define SYSCLR_HILITEFOREGROUND (-33L)
#define SYSCLR_HILITEBACKGROUND (-32L)
#define SYSCLR_INACTIVETITLETEXTBGND (-31L)
#define SYSCLR_ACTIVETITLETEXTBGND (-30L)
#define SYSCLR_INACTIVETITLETEXT (-29L)
#define SYSCLR_ACTIVETITLETEXT (-28L)
#define SYSCLR_OUTPUTTEXT (-27L)
#define SYSCLR_WINDOWSTATICTEXT (-26L)
#define SYSCLR_SCROLLBAR (-25L)
#define SYSCLR_BACKGROUND (-24L)
#define SYSCLR_ACTIVETITLE (-23L)
#define SYSCLR_INACTIVETITLE (-22L)
#define SYSCLR_MENU (-21L)
#define SYSCLR_WINDOW (-20L)
#define SYSCLR_WINDOWFRAME (-19L)
#define SYSCLR_MENUTEXT (-18L)
#define SYSCLR_WINDOWTEXT (-17L)
#define SYSCLR_TITLETEXT (-16L)
#define SYSCLR_ACTIVEBORDER (-15L)
#define SYSCLR_INACTIVEBORDER (-14L)
#define SYSCLR_APPWORKSPACE (-13L)
#define SYSCLR_HELPBACKGROUND (-12L)
#define SYSCLR_HELPTEXT (-11L)
#define SYSCLR_HELPHILITE (-10L)
#define SYSCLR_CSYSCOLORS 32

/* System values.  The first group is live and settable; the rest follow
   from the screen and the desktop's fixed metrics. */
#define SV_SWAPBUTTON 0
#define SV_DBLCLKTIME 1
#define SV_CXDBLCLK 2
#define SV_CYDBLCLK 3
#define SV_CXSIZEBORDER 4
#define SV_CYSIZEBORDER 5
#define SV_ALARM 6
#define SV_CURSORRATE 9
#define SV_FIRSTSCROLLRATE 10
#define SV_SCROLLRATE 11
#define SV_CXSCREEN 20
#define SV_CYSCREEN 21
#define SV_CXVSCROLL 22
#define SV_CYHSCROLL 23
#define SV_CYVSCROLLARROW 24
#define SV_CXHSCROLLARROW 25
#define SV_CXBORDER 26
#define SV_CYBORDER 27
#define SV_CXDLGFRAME 28
#define SV_CYDLGFRAME 29
#define SV_CYTITLEBAR 30
#define SV_CYVSLIDER 31
#define SV_CXHSLIDER 32
#define SV_CXMINMAXBUTTON 33
#define SV_CYMINMAXBUTTON 34
#define SV_CYMENU 35
#define SV_CXICON 38
#define SV_CYICON 39
#define SV_CXPOINTER 40
#define SV_CYPOINTER 41
#define SV_CMOUSEBUTTONS 43
#define SV_TASKLISTMOUSEACCESS 67

COLOR APIENTRY WinQuerySysColor(HWND hwndDesktop, COLOR clr, LONG reserved);
/* Sets cclr colours from clrFirst on; format LCOLF_CONSECRGB (pm_gpi.h). */
BOOL APIENTRY WinSetSysColors(HWND hwndDesktop, ULONG flOptions, ULONG flFormat, LONG clrFirst, ULONG cclr,
                              PLONG pclr);
LONG APIENTRY WinQuerySysValue(HWND hwndDesktop, SHORT iSysValue);
BOOL APIENTRY WinSetSysValue(HWND hwndDesktop, SHORT iSysValue, LONG lValue);
/* The stand-in's own: the colour and value changes a process makes between
   two waits for input reach the desktop session as one update, written
   where the process next waits.  This writes them now, so that a program
   learns whether they held: FALSE with PMERR_SESSION_NOT_STORED when the
   session did not take them after the calls had answered TRUE (a write or
   its lock failed); then none of them holds and the frames are told the
   settings changed back.  TRUE when they were stored or there were none. */
BOOL APIENTRY PmCommitSysSettings(HAB hab);

/* The user profile: `[application]` sections of `key=value` lines. */
BOOL APIENTRY WinWriteProfileString(HAB hab, PCSZ app, PCSZ key, PCSZ value);
/* The stand-in's own: the profile entries a process writes between two
   waits for input reach the file as one update, written where it next
   waits.  This writes them now, so that a program learns whether the file
   took them: FALSE with PMERR_PROFILE_NOT_STORED when it did not (they are
   then kept in this process only); TRUE when written or there were none. */
BOOL APIENTRY PmCommitProfile(HAB hab);
/* The stand-in's own: the last failure of the desktop session or the user
   profile to take this process's changes, as a sentence naming the file,
   for a program's own message box ("The user profile /home/u/.config/
   pmdesk/os2.ini was not written: no room for ...: File too large.").
   Copies at most cchMax - 1 bytes and a NUL into pszText; answers the
   length copied, 0 (an empty text) when nothing failed. */
ULONG APIENTRY PmQueryStoreFailure(HAB hab, ULONG cchMax, PSZ pszText);
USHORT APIENTRY WinQueryProfileString(HAB hab, PCSZ app, PCSZ key, PCSZ defaultValue, PSZ buffer,
                                      USHORT bufferLength);

/* Errors: severity in the high 16 bits, the code in the low 16. */
#define SEVERITY_NOERROR 0x0000
#define SEVERITY_WARNING 0x0004
#define SEVERITY_ERROR 0x0008
#define SEVERITY_SEVERE 0x000C
#define SEVERITY_UNRECOVERABLE 0x0010
#define MAKEERRORID(sev, error) ((ERRORID)(MAKEULONG((error), (sev))))
#define ERRORIDERROR(errid) (LOUSHORT(errid))
#define ERRORIDSEV(errid) (HIUSHORT(errid))

#define PMERR_INVALID_HWND 0x1001
#define PMERR_INVALID_HMQ 0x1002
#define PMERR_PARAMETER_OUT_OF_RANGE 0x1003
#define PMERR_INVALID_PARAMETER 0x1208
#define PMERR_INVALID_FLAG 0x1019
#define PMERR_NO_MEMORY 0x1201 /* also the default code of an injected failure */
#define PMERR_RESOURCE_NOT_FOUND 0x100A
#define PMERR_WINDOW_NOT_FOUND 0x1020
/* The stand-in's own: the desktop session could not take a change of the
   system colours or values (its folder cannot be written, the disk is full,
   a write failed). */
#define PMERR_SESSION_NOT_STORED 0x1F01
/* The stand-in's own: the user profile could not take an entry. */
#define PMERR_PROFILE_NOT_STORED 0x1F02

ERRORID APIENTRY WinGetLastError(HAB hab);

#ifdef __cplusplus
}
#endif

#endif
