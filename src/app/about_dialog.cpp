/* ABOUTDLGPROC: the program's name, purpose and where to report problems. */
#include "dialogs.h"

// Runs the About box: it is centred when it opens, and OK and Esc both end it with TRUE, so the
// result tells the caller nothing. Other commands and messages get the default dialog handling.
static MRESULT OnCommand(HWND dialog, MPARAM mp1, MPARAM mp2) {
    USHORT command = SHORT1FROMMP(mp1);
    if (command != DID_OK && command != DID_CANCEL) /* Esc sends DID_CANCEL */
        return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
    WinDismissDlg(dialog, TRUE);
    return 0;
}

MRESULT EXPENTRY ABOUTDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_INITDLG:
            CenterDialog(dialog);
            return 0;
        case WM_COMMAND:
            return OnCommand(dialog, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, message, mp1, mp2);
    }
}
