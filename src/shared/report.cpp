/* Message boxes and the pointer: how every part of the program speaks to
   the user. */
#include "report.h"

#include <stdio.h>

#include "appstate.h"
#include "terminal.h"
#include "title.h"

static const USHORT errorStyle = MB_OK | MB_ICONEXCLAMATION | MB_MOVEABLE;
static BOOL onTerminal;
static BOOL fatalReported;

VOID ReportOnTerminal(VOID) { onTerminal = TRUE; }

BOOL FatalReported(VOID) { return fatalReported; }

VOID ReportFatal(PCSZ text) {
    if (onTerminal) {
        TellOnTerminal(text);
        fatalReported = TRUE;
        return;
    }
    WinMessageBox(HWND_DESKTOP, appState.clientWindow, text, ERROR_TITLE, 0, errorStyle);
    /* Synchronous, so the close question runs before the caller goes on. */
    WinSendMsg(appState.clientWindow, WM_CLOSE, MPVOID, MPVOID);
}

VOID ShowNotice(PCSZ text) {
    WinMessageBox(HWND_DESKTOP, appState.clientWindow, text, PROGRAM_TITLE, 0, MB_OK | MB_MOVEABLE);
}

VOID ReportPmError(VOID) {
    CHAR text[40];
    /* Only the code is shown; the severity means nothing to the user. */
    SHORT code = (SHORT)ERRORIDERROR(WinGetLastError(appState.anchorBlock));
    snprintf(text, sizeof text, "Error number %d has occurred.", code);
    appState.pmCallFailed = TRUE;
    WinMessageBox(HWND_DESKTOP, appState.clientWindow, text, ERROR_TITLE, 0, errorStyle);
}

static VOID ShowSystemPointer(SHORT id) {
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, id, FALSE));
}

VOID ShowWaitPointer(VOID) { ShowSystemPointer(SPTR_WAIT); }

VOID ShowArrowPointer(VOID) { ShowSystemPointer(SPTR_ARROW); }
