/* RESTOREDLGPROC: choose a preference to apply, or the start-up settings. */
#include "appstate.h"
#include "dialogs.h"
#include "preferences.h"
#include "preffile.h"
#include "resource_ids.h"

// Shows the preference names and turns OK or the original-settings button into a slot number in
// appState; the caller does the restoring when the dialog ends with TRUE. The list is refreshed
// before it is filled, so the names shown come from the refreshed list. Cancel, or OK without a
// usable selection, ends with FALSE and leaves the slots and the permanent flag alone.
static MRESULT OnInitDialog(HWND dialog) {
    RefreshPreferenceList();
    FillNameList(dialog, IDC_RESTORELIST);
    WinSendDlgItemMsg(dialog, IDC_RESTORELIST, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
    WinSendDlgItemMsg(dialog, IDC_PERMANENT, BM_SETCHECK, MPFROMSHORT(appState.makePermanent),
                      MPVOID);
    CenterDialog(dialog);
    return 0;
}

static VOID Choose(HWND dialog, SHORT slot, SHORT ticked) {
    // The old slot must be kept before it is overwritten, because Undo returns to it: choosing 5
    // while 2 is current leaves previous 2, current 5.
    appState.previousIndex = appState.currentIndex;
    appState.currentIndex = slot;
    appState.makePermanent = ticked;
    WinDismissDlg(dialog, TRUE);
}

/* The slot of the selected name, or -1. */
static SHORT SelectedSlot(HWND dialog) {
    CHAR name[NAME_SIZE];
    /* From the start: a single-selection list has at most one. */
    SHORT item = SHORT1FROMMR(WinSendDlgItemMsg(dialog, IDC_RESTORELIST, LM_QUERYSELECTION,
                                                MPFROMSHORT(LIT_FIRST), MPVOID));
    if (item == LIT_NONE) return -1;
    // Keeps the lookup from reading an unset buffer if the query stores nothing.
    name[0] = '\0';
    WinSendDlgItemMsg(dialog, IDC_RESTORELIST, LM_QUERYITEMTEXT, MPFROM2SHORT(item, NAME_SIZE),
                      MPFROMP(name));
    // Looked up by name, so an item's position in the list box need not equal its slot.
    return FindPreference(name);
}

static MRESULT OnCommand(HWND dialog, MPARAM mp1, MPARAM mp2) {
    USHORT command = SHORT1FROMMP(mp1);
    if (command == DID_OK || command == IDC_ORIGINAL) {
        SHORT ticked = SHORT1FROMMR(WinSendDlgItemMsg(dialog, IDC_PERMANENT, BM_QUERYCHECK, MPVOID,
                                                      MPVOID)) == 1;
        // Slot 0 was captured at start-up before the preference file was read, so it needs no
        // selection in the list.
        SHORT slot = command == IDC_ORIGINAL ? 0 : SelectedSlot(dialog);
        if (slot < 0)
            WinDismissDlg(dialog, FALSE);
        else
            Choose(dialog, slot, ticked);
        return 0;
    }
    if (command == DID_CANCEL) {
        WinDismissDlg(dialog, FALSE);
        return 0;
    }
    return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
}

MRESULT EXPENTRY RESTOREDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_INITDLG:
            return OnInitDialog(dialog);
        case WM_CONTROL:
            return ListEnterActsAsOk(dialog, IDC_RESTORELIST, mp1, mp2);
        case WM_COMMAND:
            return OnCommand(dialog, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, message, mp1, mp2);
    }
}
