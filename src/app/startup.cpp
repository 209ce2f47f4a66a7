/* Start-up in its fixed order, the one message loop, and shutdown. */
#include "startup.h"

#include <stdio.h>
#include <string.h>

#include "appstate.h"
#include "bridge.h"
#include "help.h"
#include "mainwnd.h"
#include "preferences.h"
#include "preffile.h"
#include "report.h"
#include "run_end.h"
#include "terminal.h"
#include "title.h"

// Takes the program from the first system call to process exit. RunVarnek creates the hidden
// window, loads the preferences and then shows the window, unless a name from the command line was
// restored. In that case a posted WM_QUIT ends the loop, so both kinds of run leave through the
// same shutdown. The queue handle and the restore flag are kept here because several of these
// steps need them.
static HMQ messageQueue;
static BOOL restoredFromCommandLine;

/* The preferences of a later version than 1.1 are all available. */
static VOID TestVersion(VOID) {
    USHORT version = 0;
    DosGetVersion(&version);
    appState.extendedSettings = HIUCHAR(version) >= 10 && LOUCHAR(version) > 10;
}

static VOID CreateMainWindow(VOID) {
    ULONG flags = MAIN_FRAME_FLAGS;
    WinRegisterClass(appState.anchorBlock, MAIN_CLASS, PREFWNDPROC, 0, 0);
    InstallHelp(appState.anchorBlock, messageQueue);
    // Created without the visible style, so a command-line restore ends without the window
    // appearing. OnCreate runs inside this call and therefore works from its own window handle,
    // not from clientWindow.
    appState.frameWindow = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, MAIN_CLASS, PROGRAM_TITLE, 0,
                                              0, 1, &appState.clientWindow);
}

static VOID AddSwitchEntry(VOID) {
    SWCNTRL entry;
    memset(&entry, 0, sizeof entry);
    entry.hwnd = appState.frameWindow;
    snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "%s", PROGRAM_TITLE);
    WinAddSwitchEntry(&entry);
}

/* Said on the terminal too, where the command was typed; a character code
   page 850 lacks is named there, as typed. */
#define NOT_IN_THE_LIST "\"%s\" is not in the list of preferences."

static VOID ReportUnknownName(PCSZ argument, PCSZ name, const TEXTCONV *conv) {
    CHAR text[256], echo[ECHO_SIZE], line[ECHO_SIZE + sizeof NOT_IN_THE_LIST];
    /* A notice that would run longer is cut; its length is of no use. */
    if (snprintf(text, sizeof text, NOT_IN_THE_LIST, name) < 0) text[0] = '\0';
    /* The terminal gets the name with its control bytes escaped. */
    if (conv->cMissing)
        fprintf(stderr,
                "varnek: \"%s\" is not in the list of preferences: code page 850, the"
                " preference file's character set, has no \"%s\" (U+%04lX)\n",
                PmEchoText(argument, echo, sizeof echo), conv->szMissing,
                (unsigned long)conv->ulMissing);
    else if (snprintf(line, sizeof line, NOT_IN_THE_LIST, PmEchoText(name, echo, sizeof echo)) >= 0)
        TellOnTerminal(line);
    ShowNotice(text);
}

/* A name found is restored and the program ends without showing itself;
   for one not found the window opens, on the list with every preference's
   settings. */
static VOID RestoreFromCommandLine(PCSZ argument, PCSZ name, const TEXTCONV *conv) {
    /* A name with a character code page 850 lacks cannot be in the file. */
    SHORT slot = conv->cMissing ? -1 : FindPreference(name);
    if (slot < 0) {
        ReadPreferenceFile();
        ReportUnknownName(argument, name, conv);
        return;
    }
    appState.currentIndex = slot;
    restoredFromCommandLine = TRUE;
    RestoreCurrent();
    WinPostMsg(appState.frameWindow, WM_QUIT, MPVOID, MPVOID);
}

/* The name is typed in the locale's character set; one that is not valid
   there is taken as code page 850 bytes, as the file holds them. */
static VOID LoadPreferences(PCSZ argument) {
    if (!GrowPreferenceList()) {
        ReportFatal("Not enough memory");
        return;
    }
    CapturePreference(0);
    CHAR name[256]; /* longer than any name: one cut to fit is not found either */
    TEXTCONV conv;
    if (argument) {
        PmTextFromLocale(argument, name, sizeof name, &conv);
        ReadOnePreference(name);
    } else {
        ReadPreferenceFile();
    }
    appState.currentName[0] = '\0';
    if (preferenceList.count <= 1) return; /* a name is ignored without a word */
    appState.listEmpty = FALSE;
    if (argument) RestoreFromCommandLine(argument, name, &conv);
}

static VOID ShowMainWindow(VOID) {
    // Stays hidden after a command-line restore, or when the list could not be allocated.
    if (appState.currentIndex != 0 || preferenceList.capacity <= 0) return;
    WinShowWindow(appState.frameWindow, TRUE);
    WinSetFocus(HWND_DESKTOP, appState.clientWindow);
}

static VOID RunMessageLoop(VOID) {
    QMSG message;
    while (WinGetMsg(appState.anchorBlock, &message, 0, 0, 0))
        WinDispatchMsg(appState.anchorBlock, &message);
}

static VOID ShutDown(USHORT exitCode) {
    // Torn down in reverse order of creation: the window and help go while the queue exists, and
    // the queue goes before the anchor block.
    FreePreferenceList();
    WinDestroyWindow(appState.frameWindow);
    RemoveHelp(appState.anchorBlock, messageQueue);
    WinDestroyMsgQueue(messageQueue);
    WinTerminate(appState.anchorBlock);
    DosExit(EXIT_PROCESS, exitCode);
}

VOID RunVarnek(PCSZ name) {
    TestVersion();
    appState.anchorBlock = WinInitialize(0);
    messageQueue = WinCreateMsgQueue(appState.anchorBlock, 0);
    ShowWaitPointer();
    CreateMainWindow();
    AddSwitchEntry();
    LoadPreferences(name);
    ShowMainWindow();
    ShowArrowPointer();
    RunMessageLoop();
    // EndOfRun is evaluated before ShutDown starts, so it can still query the anchor block that
    // ShutDown terminates.
    ShutDown(EndOfRun(restoredFromCommandLine));
}
