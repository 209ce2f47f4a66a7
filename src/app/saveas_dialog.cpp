/* SAVEASDLGPROC: the name to save the live settings under. */
#include <string.h>

#include "appstate.h"
#include "dialogs.h"
#include "resource_ids.h"

/* One more than a name holds: of what is typed, the first 99 count. */
#define FIELD_LIMIT 100

static MRESULT OnInitDialog(HWND dialog) {
    WinSendDlgItemMsg(dialog, IDC_SAVEASNAME, EM_SETTEXTLIMIT, MPFROMSHORT(FIELD_LIMIT), MPVOID);
    WinSetWindowText(WinWindowFromID(dialog, IDC_SAVEASNAME), appState.currentName);
    WinSendDlgItemMsg(dialog, IDC_SAVEASNAME, EM_SETSEL,
                      MPFROM2SHORT(0, strlen(appState.currentName)), MPVOID);
    CenterDialog(dialog);
    return 0;
}

static MRESULT OnCommand(HWND dialog, MPARAM mp1, MPARAM mp2) {
    switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
            /* Taken as typed: blanks and every other byte stay. */
            appState.saveAsName[0] = '\0';
            WinQueryWindowText(WinWindowFromID(dialog, IDC_SAVEASNAME), NAME_SIZE,
                               appState.saveAsName);
            WinDismissDlg(dialog, appState.saveAsName[0] != '\0');
            return 0;
        case DID_CANCEL:
            WinDismissDlg(dialog, FALSE);
            return 0;
        default:
            return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
    }
}

MRESULT EXPENTRY SAVEASDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_INITDLG:
            return OnInitDialog(dialog);
        case WM_COMMAND:
            return OnCommand(dialog, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, message, mp1, mp2);
    }
}
