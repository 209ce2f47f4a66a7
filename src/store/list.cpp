/*
 * Keeps the preference records in one segment that grows by LIST_GROWTH, and finds, adds and
 * deletes slots in it. Adding grows the block on demand; deleting closes the gap and keeps the
 * current and previous indexes in appState on the same records.
 */
#include "preferences.h"

#include <string.h>

#include "names.h"
#include "title.h"

SHORT FindPreference(PCSZ name)
{
    // Slot 0 is never matched by name.
    for (SHORT slot = 1; slot < preferenceList.count; slot++) {
        if (PreferenceNamesEqual(name, preferenceList.records[slot].name))
            return slot;
    }
    return -1;
}

SHORT GrowPreferenceList(void)
{
    if (preferenceList.records == NULL) {
        SEL selector = 0;
        if (DosAllocSeg(LIST_GROWTH * sizeof(PreferenceRecord), &selector, SEG_NONSHARED) !=
            NO_ERROR)
            return 0;
        preferenceList.selector = selector;
    } else {
        // The byte size must fit a USHORT: with a 4-byte LONG a record is 252 bytes, so 256 of
        // them take 64512, while another growth to 288 would need 72576.
        if (preferenceList.capacity >= LIST_LIMIT)
            return 0;
        USHORT size = (USHORT)((preferenceList.capacity + LIST_GROWTH) * sizeof(PreferenceRecord));
        if (DosReallocSeg(size, preferenceList.selector) != NO_ERROR)
            return 0;
    }
    preferenceList.records = (PreferenceRecord *)MAKEP(preferenceList.selector, 0);
    preferenceList.capacity += LIST_GROWTH;
    return 1;
}

VOID FreePreferenceList(void)
{
    if (preferenceList.capacity <= 0)
        return;
    DosFreeSeg(preferenceList.selector);
    preferenceList.records = NULL;
    preferenceList.capacity = 0;
}

SHORT AddPreferenceSlot(void)
{
    /* Also when there is no block yet: count 1 is then past capacity 0. */
    if (preferenceList.count >= preferenceList.capacity && !GrowPreferenceList())
        return -1;
    // The old count is the new slot's index; the caller fills the record.
    return preferenceList.count++;
}

VOID ForgetCurrentPreference(void)
{
    appState.currentIndex = 0;
    appState.previousIndex = 0;
    appState.currentName[0] = '\0';
    WinSetWindowText(appState.frameWindow, PROGRAM_TITLE);
}

VOID DeletePreference(SHORT slot)
{
    if (slot == appState.currentIndex)
        ForgetCurrentPreference();
    if (slot == appState.previousIndex)
        appState.previousIndex = 0;
    for (SHORT i = slot + 1; i < preferenceList.count; i++) {
        preferenceList.records[i - 1] = preferenceList.records[i];
        // With count 5, deleting slot 2 moves 3 and 4 down, and a current index of 4 becomes 3. As
        // i only rises, a lowered index is not lowered twice.
        if (appState.currentIndex == i)
            appState.currentIndex = i - 1;
        if (appState.previousIndex == i)
            appState.previousIndex = i - 1;
    }
    preferenceList.count--;
    appState.listChanged = 1;
    appState.unsavedDeletions++;
}
