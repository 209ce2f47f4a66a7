/* Finishing a restore and a Save As, and the title that names the current
   preference. */
#include <stdio.h>
#include <string.h>

#include "appstate.h"
#include "bridge.h"
#include "mainwnd.h"
#include "preferences.h"
#include "preffile.h"
#include "report.h"
#include "title.h"

VOID ShowCurrentTitle(VOID) {
    HWND frame = WinQueryWindow(appState.clientWindow, QW_PARENT, FALSE);
    if (appState.currentIndex == 0) {
        appState.currentName[0] = '\0';
        WinSetWindowText(frame, PROGRAM_TITLE);
        return;
    }
    snprintf(appState.currentName, sizeof appState.currentName, "%s",
             preferenceList.records[appState.currentIndex].name);
    snprintf(appState.titleText, sizeof appState.titleText, "%s - %s", PROGRAM_TITLE,
             appState.currentName);
    WinSetWindowText(frame, appState.titleText);
}

VOID RestoreCurrent(VOID) {
    ShowWaitPointer();
    ApplyPreference(appState.currentIndex);
    if (appState.makePermanent) WritePermanent(appState.currentIndex);
    ShowCurrentTitle();
    ShowArrowPointer();
}

static BOOL ReplaceConfirmed(HWND owner) {
    /* Room for the question around a 99-character name. */
    CHAR question[NAME_SIZE + 32];
    snprintf(question, sizeof question, "Replace existing '%s'?", appState.saveAsName);
    return WinMessageBox(HWND_DESKTOP, owner, question, PROGRAM_TITLE, 0,
                         MB_YESNO | MB_ICONQUESTION) != MBID_NO;
}

/* A new slot, or -1 once the failure has been reported. */
static SHORT NewSlot(VOID) {
    SHORT slot = AddPreferenceSlot();
    if (slot < 0) {
        ReportFatal("Not enough memory");
        return -1;
    }
    /* Settings a 1.1 system cannot capture keep their defaults, not
       whatever the slot held before. */
    preferenceList.records[slot] = DefaultPreference;
    appState.listEmpty = FALSE;
    return slot;
}

BOOL SaveAsCurrent(HWND owner) {
    SHORT slot = FindPreference(appState.saveAsName);
    if (slot >= 0 ? !ReplaceConfirmed(owner) : (slot = NewSlot()) < 0) return FALSE;
    appState.currentIndex = slot;
    CapturePreference(slot);
    PreferenceRecord *record = &preferenceList.records[slot];
    snprintf(record->name, sizeof record->name, "%s", appState.saveAsName);
    ShowCurrentTitle();
    return SavePreference(slot);
}
