/* PREFWNDPROC: the main client window.  Every user action arrives here as
   a command or a close request. */
#include "appstate.h"
#include "bridge.h"
#include "dialogs.h"
#include "mainwnd.h"
#include "preffile.h"
#include "resource_ids.h"
#include "title.h"

// Turns menu choices, accelerators and close requests into work on the shared appState, whose
// current and previous slots and list flags decide what may run. The rule here is used twice: to
// grey items as the Preference menu opens, and again when a command arrives. Restore and Delete
// need a list that is not empty, Undo and Save a current preference with a name; other ids pass.
// Commands that need a choice run a dialog first, which leaves its answer in appState. The close
// request asks about a list changed but not yet written.
BOOL CommandEnabled(USHORT command) {
    switch (command) {
        case IDM_RESTORE:
        case IDM_DELETE:
            return !appState.listEmpty;
        case IDM_UNDO:
        case IDM_SAVE:
            return appState.currentName[0] != '\0';
        default:
            return TRUE;
    }
}

/* TRUE only for a dialog that ended with TRUE: DID_ERROR (a template that
   could not be loaded) is not a confirmation. */
static BOOL RunDialog(PFNWP procedure, USHORT id) {
    return WinDlgBox(HWND_DESKTOP, appState.clientWindow, procedure, 0, id, NULL) == TRUE;
}

// This runs while WinCreateStdWindow is still working, before start-up has stored the frame handle
// in appState, so the frame is found as the client's parent.
static MRESULT OnCreate(HWND window) {
    HWND frame = WinQueryWindow(window, QW_PARENT, FALSE);
    appState.menuWindow = WinWindowFromID(frame, FID_MENU);
    return 0;
}

static VOID SetItemEnabled(USHORT item) {
    // The mask in the message selects MIA_DISABLED alone, so a value of 0 clears that attribute
    // and leaves the item's others as they were. The TRUE beside the item id makes the search go
    // down into submenus.
    USHORT value = CommandEnabled(item) ? 0 : MIA_DISABLED;
    WinSendMsg(appState.menuWindow, MM_SETITEMATTR, MPFROM2SHORT(item, TRUE),
               MPFROM2SHORT(MIA_DISABLED, value));
}

static MRESULT OnInitMenu(HWND window, MPARAM mp1, MPARAM mp2) {
    if (SHORT1FROMMP(mp1) != IDM_PREFERENCE) return WinDefWindowProc(window, WM_INITMENU, mp1, mp2);
    SetItemEnabled(IDM_RESTORE);
    SetItemEnabled(IDM_DELETE);
    SetItemEnabled(IDM_UNDO);
    SetItemEnabled(IDM_SAVE);
    return 0;
}

// Swaps the two slots instead of dropping one, so a second Undo brings back what the first took
// away: with current 3 and previous 1, it restores 1 and leaves 3 as previous.
static VOID UndoRestore(VOID) {
    SHORT current = appState.currentIndex;
    appState.currentIndex = appState.previousIndex;
    appState.previousIndex = current;
    RestoreCurrent();
}

static VOID Save(VOID) {
    // The slot is captured before it is written. When the write fails listChanged is left as it
    // was, so a pending change still brings up the question at close.
    CapturePreference(appState.currentIndex);
    if (SavePreference(appState.currentIndex)) appState.listChanged = FALSE;
}

static VOID SaveAs(VOID) {
    // The order matters: the dialog fills saveAsName, and a cancelled or empty entry ends it with
    // FALSE, so SaveAsCurrent is not reached.
    if (RunDialog(SAVEASDLGPROC, IDD_SAVEAS) && SaveAsCurrent(appState.clientWindow))
        appState.listChanged = FALSE;
}

static MRESULT OnCommand(HWND window, MPARAM mp1, MPARAM mp2) {
    USHORT command = SHORT1FROMMP(mp1);
    if (!CommandEnabled(command)) return 0;
    switch (command) {
        case IDM_RESTORE:
            // The dialog has already moved currentIndex by the time it returns TRUE.
            if (RunDialog(RESTOREDLGPROC, IDD_RESTORE)) RestoreCurrent();
            return 0;
        case IDM_UNDO:
            UndoRestore();
            return 0;
        case IDM_SAVE:
            Save();
            return 0;
        case IDM_SAVEAS:
            SaveAs();
            return 0;
        case IDM_DELETE:
            RunDialog(DELETEDLGPROC, IDD_DELETE); /* deletions wait for the next write */
            return 0;
        case IDM_ABOUT:
            RunDialog(ABOUTDLGPROC, IDD_ABOUT);
            return 0;
        default:
            return WinDefWindowProc(window, WM_COMMAND, mp1, mp2);
    }
}

static MRESULT OnPaint(HWND window) {
    // Needed even with nothing to draw: WinBeginPaint validates the update region, and without
    // that WM_PAINT would keep coming.
    HPS ps = WinBeginPaint(window, 0, NULL);
    GpiErase(ps);
    WinEndPaint(ps);
    return 0;
}

/* Runs nested when a failed write reports through ReportFatal; it keeps no
   state of its own across that nesting. */
static MRESULT OnClose(HWND window, MPARAM mp1, MPARAM mp2) {
    if (appState.listChanged) {
        USHORT answer = WinMessageBox(HWND_DESKTOP, window, "Save preference list changes?",
                                      PROGRAM_TITLE, 0, MB_YESNOCANCEL | MB_ICONQUESTION);
        // Returning here skips the default processing, which posts WM_QUIT and so ends the message
        // loop.
        if (answer == MBID_CANCEL) return 0;
        if (answer == MBID_YES && WritePreferenceFile()) appState.listChanged = FALSE;
    }
    return WinDefWindowProc(window, WM_CLOSE, mp1, mp2);
}

MRESULT EXPENTRY PREFWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(window);
        case WM_INITMENU:
            return OnInitMenu(window, mp1, mp2);
        case WM_COMMAND:
            return OnCommand(window, mp1, mp2);
        case WM_PAINT:
            return OnPaint(window);
        case WM_CLOSE:
            return OnClose(window, mp1, mp2);
        default:
            return WinDefWindowProc(window, message, mp1, mp2);
    }
}
