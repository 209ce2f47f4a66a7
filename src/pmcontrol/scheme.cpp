/* The settings between the Control Panel and the system: read at start,
   set by Apply through the same calls and broadcasts every program uses,
   and written to the user profile by Save. */
#include <stdio.h>

#include "panel.h"

/* The settings of the first version (10.10) exist on every system; those
   a later version brought, as the key table says, only with the full set. */
#define FIRST_VERSION 0x0A0A

VOID LoadKeyTable(VOID) {
    for (USHORT row = 0; row < CSETTINGS; row++) PmQuerySettingKey(row, &panel.keys[row]);
}

static BOOL InSet(SHORT row) { return panel.fullSet || panel.keys[row].usSince <= FIRST_VERSION; }

BOOL ColourInSet(SHORT slot) { return InSet(slot); }

BOOL ValueInSet(SHORT slot) { return InSet((SHORT)(COLOUR_COUNT + slot)); }

static SHORT ValueIndex(SHORT slot) { return (SHORT)panel.keys[COLOUR_COUNT + slot].lIndex; }

/* A setting this version lacks keeps its built-in default in the scheme,
   which is what the desktop shows for it. */
VOID CaptureScheme(SCHEME *scheme) {
    for (SHORT slot = 0; slot < COLOUR_COUNT; slot++)
        scheme->colours[slot] = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT + slot, 0);
    for (SHORT slot = 0; slot < VALUE_COUNT; slot++)
        scheme->values[slot] = ValueInSet(slot) ? WinQuerySysValue(HWND_DESKTOP, ValueIndex(slot))
                                                : panel.keys[COLOUR_COUNT + slot].lDefault;
}

static VOID ShowError(PCSZ text) {
    WinMessageBox(HWND_DESKTOP, panel.dialog, text, "Control Panel Error", 0,
                  MB_OK | MB_ICONEXCLAMATION | MB_MOVEABLE);
}

/* The file that did not take the changes, and that the edits stay. */
static VOID ReportNotStored(PCSZ retry) {
    CHAR failure[512], text[640];
    PmQueryStoreFailure(panel.anchorBlock, sizeof failure, failure);
    snprintf(text, sizeof text,
             "%s\n\nYour edits are kept: choose %s again when it can be written.", failure, retry);
    ShowError(text);
}

static VOID ReportError(VOID) {
    USHORT error = ERRORIDERROR(WinGetLastError(panel.anchorBlock));
    if (error == PMERR_SESSION_NOT_STORED) {
        ReportNotStored("Apply");
        return;
    }
    CHAR text[64];
    snprintf(text, sizeof text, "Error number %d has occurred.", (int)error);
    ShowError(text);
}

/* Every frame of the session hears of the value, as after a restore. */
static BOOL SetValue(SHORT index, LONG value) {
    if (!WinSetSysValue(HWND_DESKTOP, index, value)) return FALSE;
    WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, MPFROMLONG((USHORT)index),
                    MPFROMLONG((USHORT)index), BMSG_SEND | BMSG_FRAMEONLY);
    return TRUE;
}

/* Each run of edited colours in one call, as they lie in the table. */
static BOOL SetEditedColours(VOID) {
    BOOL ok = TRUE;
    for (SHORT first = 0; first < COLOUR_COUNT;) {
        if (!panel.changed[first]) {
            first++;
            continue;
        }
        SHORT end = first;
        while (end < COLOUR_COUNT && panel.changed[end]) end++;
        if (!WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_BUTTONLIGHT + first,
                             (ULONG)(end - first), (PLONG)&panel.edited.colours[first]))
            ok = FALSE;
        first = end;
    }
    return ok;
}

/* The border width sets both sizing borders. */
static BOOL SetEditedValues(VOID) {
    BOOL ok = TRUE;
    for (SHORT slot = 0; slot < VALUE_COUNT; slot++) {
        if (!panel.changed[COLOUR_COUNT + slot]) continue;
        LONG value = panel.edited.values[slot];
        if (!SetValue(ValueIndex(slot), value)) ok = FALSE;
        if (ValueIndex(slot) == SV_CXSIZEBORDER && !SetValue(SV_CYSIZEBORDER, value)) ok = FALSE;
    }
    return ok;
}

/* Only the edited settings, the colours first, then each value in
   key-table order; settings not edited stay as the desktop has them.  A
   failure is shown once and the rest is still set.  TRUE when all held. */
BOOL ApplyEdits(VOID) {
    if (EditCount() == 0) return TRUE;
    BOOL ok = SetEditedColours();
    if (!SetEditedValues()) ok = FALSE;
    /* The desktop takes the calls as one update; only writing it now tells
       whether it held. */
    if (ok && !PmCommitSysSettings(panel.anchorBlock)) ok = FALSE;
    if (!ok) ReportError();
    return ok;
}

/* As "make permanent" writes a preference, but only the edited settings:
   PM_Colors "R G B" and PM_ControlPanel decimal. */
BOOL SaveEdits(VOID) {
    CHAR text[40];
    BOOL ok = TRUE;
    for (SHORT row = 0; row < CSETTINGS; row++) {
        if (!panel.changed[row]) continue;
        const SETTINGKEY *key = &panel.keys[row];
        if (row < COLOUR_COUNT) {
            ULONG rgb = (ULONG)panel.edited.colours[row];
            snprintf(text, sizeof text, "%u %u %u", (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF,
                     rgb & 0xFF);
            if (!WinWriteProfileString(panel.anchorBlock, "PM_Colors", key->szKey, text))
                ok = FALSE;
        } else {
            snprintf(text, sizeof text, "%d", (int)panel.edited.values[row - COLOUR_COUNT]);
            if (!WinWriteProfileString(panel.anchorBlock, "PM_ControlPanel", key->szKey, text))
                ok = FALSE;
        }
    }
    /* Written now, so that a file that does not take them is told here. */
    if (!PmCommitProfile(panel.anchorBlock)) ok = FALSE;
    if (!ok) ReportNotStored("Save");
    return ok;
}
