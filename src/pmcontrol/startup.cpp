/* Start-up, the one message loop and shutdown. */
#include <stdio.h>
#include <string.h>

#include "control_ids.h"
#include "panel.h"

// Runs the program from its arguments to its exit code: an optional scheme file is checked, the
// settings are read, the dialog is loaded, and messages are dispatched until WM_QUIT. The other
// modules share this one state, which Start must fill before the dialog is created.
PANELSTATE panel;

/* Versions after 1.1 have every setting. */
static BOOL FullSet(VOID) {
    USHORT version = 0;
    DosGetVersion(&version);
    // The high byte is the major version: 0x0A0A (10.10) gives FALSE, 0x0A14 (10.20) TRUE.
    return HIUCHAR(version) >= 10 && LOUCHAR(version) > 10;
}

static VOID RegisterClasses(VOID) {
    WinRegisterClass(panel.anchorBlock, PALETTE_CLASS, PALETTEWNDPROC, 0, 0);
    WinRegisterClass(panel.anchorBlock, PREVIEW_CLASS, PREVIEWWNDPROC, 0, 0);
    WinRegisterClass(panel.anchorBlock, CLICKTEST_CLASS, CLICKTESTWNDPROC, 0, 0);
    WinRegisterClass(panel.anchorBlock, CARET_CLASS, CARETWNDPROC, 0, 0);
}

static VOID AddSwitchEntry(VOID) {
    SWCNTRL entry;
    memset(&entry, 0, sizeof entry);
    entry.hwnd = panel.dialog;
    snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "%s", "Control Panel");
    WinAddSwitchEntry(&entry);
}

/* The settings are read before the window exists, so it opens on them. */
static BOOL Start(VOID) {
    panel.fullSet = FullSet();
    panel.anchorBlock = WinInitialize(0);
    panel.messageQueue = WinCreateMsgQueue(panel.anchorBlock, 0);
    LoadKeyTable();
    // Needs fullSet and the key table, which decide whether a value is queried or takes its
    // default.
    CaptureScheme(&panel.live);
    panel.edited = panel.live;
    EditSchemeFromFile();
    panel.element = SYSCLR_BACKGROUND - SYSCLR_BUTTONLIGHT;
    RegisterClasses();
    WinSetHook(panel.anchorBlock, panel.messageQueue, HK_HELP, (PFN)HELPHOOK, 0);
    // WM_INITDLG arrives inside this call and already shows the scheme and the chosen element, so
    // both must be set by now; OnInitDialog stores panel.dialog itself for the same reason.
    panel.dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, PANELDLGPROC, 0, ID_PANEL, NULL);
    if (!panel.dialog) {
        fprintf(stderr, "pmcontrol: the Control Panel's window could not be made\n");
        return FALSE;
    }
    AddSwitchEntry();
    WinShowWindow(panel.dialog, TRUE);
    WinSetActiveWindow(HWND_DESKTOP, panel.dialog);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(panel.dialog, IDC_ELEMENTS));
    return TRUE;
}

static VOID RunMessageLoop(VOID) {
    QMSG message;
    while (WinGetMsg(panel.anchorBlock, &message, 0, 0, 0))
        WinDispatchMsg(panel.anchorBlock, &message);
}

static VOID ShutDown(VOID) {
    if (panel.dialog) WinDestroyWindow(panel.dialog);
    WinReleaseHook(panel.anchorBlock, panel.messageQueue, HK_HELP, (PFN)HELPHOOK, 0);
    WinDestroyMsgQueue(panel.messageQueue);
    WinTerminate(panel.anchorBlock);
}

int RunControlPanel(PCSZ file, PCSZ scheme) {
    // Nothing has been initialised yet, so this return needs no ShutDown.
    if (file && !ReadSchemeArguments(file, scheme)) return 2;
    BOOL started = Start();
    if (started) RunMessageLoop();
    // EndOfRun uses the anchor block, so it must come before ShutDown.
    int exitCode = started ? EndOfRun() : 1;
    ShutDown();
    return exitCode;
}
