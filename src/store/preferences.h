/* The settings catalogue and the preference list. */
#ifndef VARNEK_PREFERENCES_H
#define VARNEK_PREFERENCES_H

#include "appstate.h"

extern const SettingEntry SettingsCatalogue[SETTING_COUNT];
extern const PreferenceRecord DefaultPreference;

SHORT FindSetting(PCSZ key);
SHORT FindPreference(PCSZ name);
SHORT GrowPreferenceList(void);
SHORT AddPreferenceSlot(void);
VOID DeletePreference(SHORT slot);

#endif
