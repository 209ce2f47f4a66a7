/* The settings between the Control Panel and the system: read at start,
   set by Apply through the same calls and broadcasts every program uses,
   and written to the user profile by Save. */
#include <stdio.h>

#include "panel.h"

/* Under version 10.10 only the colours from SYSCLR_WINDOWSTATICTEXT on and
   the first five values exist. */
#define FIRST_SMALL_SET_COLOUR 15
#define SMALL_SET_VALUES 5

VOID LoadKeyTable(VOID) {
    for (USHORT row = 0; row < CSETTINGS; row++) PmQuerySettingKey(row, &panel.keys[row]);
}

BOOL ColourInSet(SHORT slot) { return panel.fullSet || slot >= FIRST_SMALL_SET_COLOUR; }

BOOL ValueInSet(SHORT slot) { return panel.fullSet || slot < SMALL_SET_VALUES; }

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

static VOID ReportError(VOID) {
    CHAR text[64];
    snprintf(text, sizeof text, "Error number %d has occurred.",
             (int)ERRORIDERROR(WinGetLastError(panel.anchorBlock)));
    WinMessageBox(HWND_DESKTOP, panel.dialog, text, "Control Panel Error", 0,
                  MB_OK | MB_ICONEXCLAMATION | MB_MOVEABLE);
}

/* Every frame of the session hears of the value, as after a restore. */
static VOID SetValue(SHORT index, LONG value) {
    if (!WinSetSysValue(HWND_DESKTOP, index, value)) {
        ReportError();
        return;
    }
    WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, MPFROMLONG((USHORT)index),
                    MPFROMLONG((USHORT)index), BMSG_SEND | BMSG_FRAMEONLY);
}

/* One call for the colours, then each value in key-table order; the
   border width sets both sizing borders.  A failure is shown and the rest
   is still set. */
VOID ApplyScheme(const SCHEME *scheme) {
    SHORT first = panel.fullSet ? 0 : FIRST_SMALL_SET_COLOUR;
    if (!WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_BUTTONLIGHT + first,
                         (ULONG)(COLOUR_COUNT - first), (PLONG)&scheme->colours[first]))
        ReportError();
    for (SHORT slot = 0; slot < VALUE_COUNT; slot++) {
        if (!ValueInSet(slot)) continue;
        SetValue(ValueIndex(slot), scheme->values[slot]);
        if (ValueIndex(slot) == SV_CXSIZEBORDER) SetValue(SV_CYSIZEBORDER, scheme->values[slot]);
    }
    /* The desktop takes the calls as one update; only writing it now tells
       whether it held. */
    if (!WinCommitSysSettings(panel.anchorBlock)) ReportError();
}

/* As "make permanent" writes a preference: PM_Colors "R G B" and
   PM_ControlPanel decimal, one entry per setting of the set. */
VOID SaveScheme(const SCHEME *scheme) {
    CHAR text[40];
    for (SHORT row = 0; row < CSETTINGS; row++) {
        const SETTINGKEY *key = &panel.keys[row];
        if (row < COLOUR_COUNT) {
            if (!ColourInSet(row)) continue;
            ULONG rgb = (ULONG)scheme->colours[row];
            snprintf(text, sizeof text, "%u %u %u", (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF,
                     rgb & 0xFF);
            WinWriteProfileString(panel.anchorBlock, "PM_Colors", key->szKey, text);
        } else {
            if (!ValueInSet((SHORT)(row - COLOUR_COUNT))) continue;
            snprintf(text, sizeof text, "%d", (int)scheme->values[row - COLOUR_COUNT]);
            WinWriteProfileString(panel.anchorBlock, "PM_ControlPanel", key->szKey, text);
        }
    }
}
