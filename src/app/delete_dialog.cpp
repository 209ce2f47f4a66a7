/* DELETEDLGPROC: any number of preferences to remove from the list. */
#include "appstate.h"
#include "dialogs.h"
#include "preferences.h"
#include "preffile.h"
#include "resource_ids.h"

static MRESULT OnInitDialog(HWND dialog) {
    RefreshPreferenceList();
    FillNameList(dialog, IDC_DELETELIST);
    CenterDialog(dialog);
    return 0;
}

/* The list box stays as it is during the loop, so its indices stay valid;
   each name is looked up afresh because deletions move the slots. */
static VOID DeleteSelected(HWND dialog) {
    CHAR name[NAME_SIZE];
    SHORT item = LIT_FIRST;
    for (;;) {
        item = SHORT1FROMMR(WinSendDlgItemMsg(dialog, IDC_DELETELIST, LM_QUERYSELECTION,
                                              MPFROMSHORT(item), MPVOID));
        if (item == LIT_NONE) break;
        name[0] = '\0';
        WinSendDlgItemMsg(dialog, IDC_DELETELIST, LM_QUERYITEMTEXT, MPFROM2SHORT(item, NAME_SIZE),
                          MPFROMP(name));
        SHORT slot = FindPreference(name);
        if (slot > 0) DeletePreference(slot);
    }
    if (preferenceList.count <= 1) appState.listEmpty = TRUE;
}

static MRESULT OnCommand(HWND dialog, MPARAM mp1, MPARAM mp2) {
    switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
            DeleteSelected(dialog);
            WinDismissDlg(dialog, TRUE);
            return 0;
        case DID_CANCEL:
            WinDismissDlg(dialog, FALSE);
            return 0;
        default:
            return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
    }
}

MRESULT EXPENTRY DELETEDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_INITDLG:
            return OnInitDialog(dialog);
        case WM_CONTROL:
            return ListEnterActsAsOk(dialog, IDC_DELETELIST, mp1, mp2);
        case WM_COMMAND:
            return OnCommand(dialog, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, message, mp1, mp2);
    }
}
