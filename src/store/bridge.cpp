/*
 * Copies settings between the preference records and the running desktop, and from a record to the
 * user profile. Capturing, applying values and writing the profile walk SettingsCatalogue row by
 * row and pass over what InGate refuses, while the colours are applied in one call. The slot
 * passed in must already lie within the allocated records.
 */
#include "bridge.h"

#include "preferences.h"
#include "report.h"
#include "settingtext.h"

/* On 1.1 (extendedSettings 0) only colours from WindowStaticText on and
   the values before TaskListMouseAccess exist. */
#define SMALL_FIRST_COLOUR_SLOT 15
#define SMALL_VALUE_COUNT 5

static BOOL InGate(const SettingEntry *entry)
{
    if (appState.extendedSettings)
        return TRUE;
    if (entry->kind == SETTING_COLOR)
        return entry->slot >= SMALL_FIRST_COLOUR_SLOT;
    return entry->slot < SMALL_VALUE_COUNT;
}

VOID CapturePreference(SHORT slot)
{
    PreferenceRecord *record = &preferenceList.records[slot];
    for (SHORT row = 0; row < SETTING_COUNT; row++) {
        const SettingEntry *entry = &SettingsCatalogue[row];
        // A setting the system lacks leaves its field in the record as it was.
        if (!InGate(entry))
            continue;
        if (entry->kind == SETTING_COLOR)
            record->colours[entry->slot] = WinQuerySysColor(HWND_DESKTOP, entry->id, 0);
        else
            record->values[entry->slot] = WinQuerySysValue(HWND_DESKTOP, (SHORT)entry->id);
    }
}

VOID SetSystemValue(SHORT id, LONG value)
{
    if (!WinSetSysValue(HWND_DESKTOP, id, value)) {
        ReportPmError();
        return;
    }
    // The first and last changed value are the same id, as only one changed. BMSG_SEND lets the
    // frames handle the message before this returns.
    WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, MPFROMLONG((USHORT)id),
                    MPFROMLONG((USHORT)id), BMSG_SEND | BMSG_FRAMEONLY);
}

VOID ApplyPreference(SHORT slot)
{
    SHORT first = appState.extendedSettings ? 0 : SMALL_FIRST_COLOUR_SLOT;
    // One call covers a consecutive run, so the colour slots must keep the order of the SYSCLR_
    // indexes. With extendedSettings 0 it starts at slot 15 and sends 17 colours, slots 15 to 31.
    // A failure is reported and the values are still applied.
    if (!WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_BUTTONLIGHT + first,
                         COLOUR_COUNT - first, &preferenceList.records[slot].colours[first]))
        ReportPmError();

    for (SHORT row = 0; row < SETTING_COUNT; row++) {
        const SettingEntry *entry = &SettingsCatalogue[row];
        if (entry->kind != SETTING_VALUE || !InGate(entry))
            continue;
        LONG value = preferenceList.records[slot].values[entry->slot];
        SetSystemValue((SHORT)entry->id, value);
        /* The sizing border is square: its height follows the width. */
        if (entry->id == SV_CXSIZEBORDER)
            SetSystemValue(SV_CYSIZEBORDER, value);
    }
    /* The calls above answered at once; the desktop takes them as one
       update, and only writing it now tells whether it held. */
    if (!PmCommitSysSettings(appState.anchorBlock))
        ReportPmError();
}

VOID WritePermanent(SHORT slot)
{
    for (SHORT row = 0; row < SETTING_COUNT; row++) {
        const SettingEntry *entry = &SettingsCatalogue[row];
        if (!InGate(entry))
            continue;
        CHAR text[SETTING_TEXT_SIZE];
        FormatSetting(row, &preferenceList.records[slot], text);
        WinWriteProfileString(appState.anchorBlock,
                              entry->kind == SETTING_COLOR ? "PM_Colors" : "PM_ControlPanel",
                              entry->key, text);
    }
}
