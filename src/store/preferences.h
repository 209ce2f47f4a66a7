/* The settings catalogue and the preference list. */
#ifndef VARNEK_PREFERENCES_H
#define VARNEK_PREFERENCES_H

#include <stddef.h>

#include "appstate.h"

extern const SettingEntry SettingsCatalogue[SETTING_COUNT];
extern const PreferenceRecord DefaultPreference;

SHORT FindSetting(PCSZ key);
/* FindSetting for a key whose length the caller knows. */
SHORT FindSettingOfLength(PCSZ key, size_t length);
SHORT FindPreference(PCSZ name);
SHORT GrowPreferenceList(void);
VOID FreePreferenceList(void); /* the block, if there is one */
SHORT AddPreferenceSlot(void);
VOID DeletePreference(SHORT slot);

#endif
