/* PANELDLGPROC: the Control Panel's window, a dialog that is the program's
   main window.  Edits arrive as scroll, entry, list and button notes and
   change only the edited scheme; the push buttons act on the desktop. */
#include "control_ids.h"
#include "panel.h"

// Routes the dialog's messages to the routines that edit, show or apply the scheme. Setup stores
// panel.dialog before anything else, because those routines reach their controls through it, and
// fills the list before ShowScheme. Later notes go by control id to the list, palette, switch or
// number-row code, while WM_COMMAND works on the edited scheme as a whole.
static MRESULT OnInitDialog(HWND dialog) {
    panel.dialog = dialog;
    LimitNumberEntries();
    FillElementList();
    ShowScheme();
    return 0;
}

static MRESULT OnControl(HWND dialog, MPARAM mp1, MPARAM mp2) {
    USHORT id = SHORT1FROMMP(mp1), note = SHORT2FROMMP(mp1);
    switch (id) {
        case IDC_ELEMENTS:
            if (note == LN_SELECT) ShowElement();
            return 0;
        case IDC_PALETTE:
            if (note == PN_SELECT) PickColour((LONG)LONGFROMMP(mp2));
            return 0;
        case IDC_BEEP:
        case IDC_SWAP:
        case IDC_TASKLIST_B2:
        case IDC_TASKLIST_B1DBL:
        case IDC_TASKLIST_B2DBL:
            if (note == BN_CLICKED) ValueSwitchClicked(id);
            return 0;
        default:
            // NumberRowTyped ignores an id that belongs to no row, so any other control may pass
            // through it on the way to the default procedure.
            NumberRowTyped(id, note);
            return WinDefDlgProc(dialog, WM_CONTROL, mp1, mp2);
    }
}

static MRESULT OnMeasureItem(HWND dialog, MPARAM mp1) {
    return MRFROMSHORT(SHORT1FROMMP(mp1) == IDC_ELEMENTS ? MeasureElement(dialog) : 0);
}

static MRESULT OnDrawItem(MPARAM mp1, MPARAM mp2) {
    if (SHORT1FROMMP(mp1) != IDC_ELEMENTS) return MRFROMSHORT(FALSE);
    return MRFROMSHORT(DrawElement((const OWNERITEM *)PVOIDFROMMP(mp2)));
}

static MRESULT OnHScroll(MPARAM mp1, MPARAM mp2) {
    // The position counts only for slider commands; arrow and page steps start from the edited
    // value.
    return NumberRowScrolled(SHORT1FROMMP(mp1), SHORT2FROMMP(mp2), (SHORT)SHORT1FROMMP(mp2));
}

static VOID Revert(VOID) {
    // The copy also discards edits not yet applied. Apply and Save leave panel.original alone, so
    // Revert still reaches the opening scheme after either.
    panel.edited = panel.original;
    ApplyScheme(&panel.edited);
    ShowScheme();
}

// Posted, not sent, so the current message finishes before the queue yields WM_QUIT.
static VOID Close(HWND dialog) { WinPostMsg(dialog, WM_QUIT, MPVOID, MPVOID); }

/* Esc and the window's Close come as DID_CANCEL. */
static MRESULT OnCommand(HWND dialog, MPARAM mp1) {
    switch (SHORT1FROMMP(mp1)) {
        case IDC_APPLY:
            ApplyScheme(&panel.edited);
            break;
        case IDC_REVERT:
            Revert();
            break;
        case IDC_SAVE:
            ApplyScheme(&panel.edited);
            SaveScheme(&panel.edited);
            break;
        case IDC_CLOSE:
        case DID_CANCEL:
            Close(dialog);
            break;
        // Other commands stop here, since WinDefDlgProc would dismiss the dialog on WM_COMMAND.
        default:
            break;
    }
    return 0;
}

MRESULT EXPENTRY PANELDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_INITDLG:
            return OnInitDialog(dialog);
        case WM_CONTROL:
            return OnControl(dialog, mp1, mp2);
        case WM_MEASUREITEM:
            return OnMeasureItem(dialog, mp1);
        case WM_DRAWITEM:
            return OnDrawItem(mp1, mp2);
        case WM_HSCROLL:
            return OnHScroll(mp1, mp2);
        case WM_COMMAND:
            return OnCommand(dialog, mp1);
        default:
            return WinDefDlgProc(dialog, message, mp1, mp2);
    }
}
