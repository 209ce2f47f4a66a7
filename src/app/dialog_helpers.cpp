/* What the dialogs share: the list of names, Enter on it, and the placement. */
#include "appstate.h"
#include "dialogs.h"

// Fills a dialog's list box from the preference list, turns Enter on a name into the dialog's own
// OK command, and places a dialog over its owner. The list starts at slot 1, because slot 0 holds
// the start-up settings and has no entry of its own.
VOID FillNameList(HWND dialog, USHORT listId) {
    WinSendDlgItemMsg(dialog, listId, LM_DELETEALL, MPVOID, MPVOID);
    for (SHORT slot = 1; slot < preferenceList.count; slot++)
        WinSendDlgItemMsg(dialog, listId, LM_INSERTITEM, MPFROMSHORT(LIT_END),
                          MPFROMP(preferenceList.records[slot].name));
}

MRESULT ListEnterActsAsOk(HWND dialog, USHORT listId, MPARAM mp1, MPARAM mp2) {
    if (SHORT1FROMMP(mp1) != listId || SHORT2FROMMP(mp1) != LN_ENTER)
        return WinDefDlgProc(dialog, WM_CONTROL, mp1, mp2);
    WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    return 0;
}

// The upper limit comes first so that 0 wins when the dialog is larger than the screen: with room
// -60, a value of 20 becomes -60 and then 0.
static SHORT Clamp(SHORT value, SHORT room) {
    if (value > room) value = room;
    return value < 0 ? 0 : value;
}

VOID CenterDialog(HWND dialog) {
    SHORT screenWidth = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    SHORT screenHeight = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    HWND owner = WinQueryWindow(dialog, QW_OWNER, FALSE);
    HWND client = WinWindowFromID(owner, FID_CLIENT);
    SWP ownerPos = {}, clientPos = {};
    RECTL rect;
    WinQueryWindowPos(owner, &ownerPos);
    if (client) {
        WinQueryWindowPos(client, &clientPos);
    } else {
        /* An owner without a client: centre over the owner itself. */
        clientPos.cx = ownerPos.cx;
        clientPos.cy = ownerPos.cy;
    }
    WinQueryWindowRect(dialog, &rect);
    SHORT width = (SHORT)(rect.xRight - rect.xLeft);
    SHORT height = (SHORT)(rect.yTop - rect.yBottom);
    // The client's position is relative to its frame, so the frame's own is added: a 200-wide
    // dialog over a 400-wide client at 4 in a frame at 100 gets 100 + 100 + 4 = 204.
    SHORT x = (SHORT)((SHORT)(clientPos.cx - width) / 2 + ownerPos.x + clientPos.x);
    SHORT y = (SHORT)((SHORT)(clientPos.cy - height) / 2 + ownerPos.y + clientPos.y);
    WinSetWindowPos(dialog, HWND_TOP, Clamp(x, (SHORT)(screenWidth - width)),
                    Clamp(y, (SHORT)(screenHeight - height)), 0, 0, SWP_MOVE);
}
