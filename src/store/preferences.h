/* The settings catalogue and the preference list. */
#ifndef VARNEK_PREFERENCES_H
#define VARNEK_PREFERENCES_H

#include <stddef.h>
#include <stdint.h>

#include "appstate.h"

extern const SettingEntry SettingsCatalogue[SETTING_COUNT];
extern const PreferenceRecord DefaultPreference;

SHORT FindSetting(PCSZ key);
#define SETTING_KEY_SIZE sizeof SettingsCatalogue[0].key

/* A key's characters with NULs after them, as whole words, which compare
   at once. */
typedef struct _PaddedKey {
    uint64_t words[(SETTING_KEY_SIZE + 7) / 8];
} PaddedKey;

/* FindSetting for a key of `length` characters. */
SHORT FindPaddedSetting(const PaddedKey *key, size_t length);
SHORT FindPreference(PCSZ name);
SHORT GrowPreferenceList(void);
VOID FreePreferenceList(void); /* the block, if there is one */
SHORT AddPreferenceSlot(void);
VOID DeletePreference(SHORT slot);
/* No named preference is current, nor one to undo to: the title says
   "Varnek". */
VOID ForgetCurrentPreference(void);

#endif
