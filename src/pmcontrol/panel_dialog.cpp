/* PANELDLGPROC: the Control Panel's window, a dialog that is the program's
   main window.  Edits arrive as scroll, entry, list and button notes and
   change only the fields; the push buttons act on the desktop with what was
   edited.  Changes of the live settings reach it as WM_SYSCOLORCHANGE and
   WM_SYSVALUECHANGED. */
#include "control_ids.h"
#include "panel.h"

VOID ShowScheme(VOID) {
    ShowElement();
    ShowValueSwitches();
    ShowEditMarks();
    SchemeEdited();
}

/* Only the Control Panel's own samples change; the desktop waits for Apply. */
VOID SchemeEdited(VOID) {
    WinInvalidateRect(WinWindowFromID(panel.dialog, IDC_PREVIEW), NULL, FALSE);
    WinSendDlgItemMsg(panel.dialog, IDC_BLINK_SAMPLE, PM_INTERVALCHANGED, MPVOID, MPVOID);
}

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
    return NumberRowScrolled(SHORT1FROMMP(mp1), SHORT2FROMMP(mp2), (SHORT)SHORT1FROMMP(mp2));
}

static VOID Apply(VOID) {
    if (ApplyEdits()) DropEdits();
}

/* Edits the profile did not take stay, applied, for another Save. */
static VOID Save(VOID) {
    if (!ApplyEdits()) return;
    panel.saveFailed = !SaveEdits();
    if (!panel.saveFailed) DropEdits();
}

/* Edits not applied are the user's work: closing asks what becomes of
   them.  Yes applies them (and stays when that fails), No drops them;
   Cancel, or a box the desktop ended, stays. */
static VOID Close(HWND dialog) {
    if (EditCount() > 0) {
        switch (WinMessageBox(HWND_DESKTOP, dialog, "Apply the changes?", "Control Panel", 0,
                              MB_YESNOCANCEL | MB_ICONQUESTION | MB_MOVEABLE)) {
            case MBID_YES:
                if (!ApplyEdits()) return;
                DropEdits();
                break;
            case MBID_NO:
                break;
            default:
                return;
        }
    }
    WinPostMsg(dialog, WM_QUIT, MPVOID, MPVOID);
}

/* Esc and the window's Close come as DID_CANCEL. */
static MRESULT OnCommand(HWND dialog, MPARAM mp1) {
    switch (SHORT1FROMMP(mp1)) {
        case IDC_APPLY:
            Apply();
            break;
        case IDC_REVERT:
            DropEdits();
            break;
        case IDC_SAVE:
            Save();
            break;
        case IDC_CLOSE:
        case DID_CANCEL:
            Close(dialog);
            break;
        default:
            break;
    }
    return 0;
}

/* Another program (or this one's Apply) changed the live settings. */
static MRESULT OnSettingsChanged(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2) {
    FollowDesktop();
    return WinDefDlgProc(dialog, message, mp1, mp2);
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
        case WM_SYSCOLORCHANGE:
        case WM_SYSVALUECHANGED:
            return OnSettingsChanged(dialog, message, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, message, mp1, mp2);
    }
}
