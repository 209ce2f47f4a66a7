/* The preference file varnek.ini: found once at start-up, read into slots 1
   onward, written back whole. */
#ifndef VARNEK_PREFFILE_H
#define VARNEK_PREFFILE_H

#include "appstate.h"

#define PREFERENCE_FILE_NAME "varnek.ini"

VOID ReadPreferenceFile(VOID);
/* The list as ReadPreferenceFile reads it, but with the settings of `name`'s
   preference alone: the others hold their defaults. */
VOID ReadOnePreference(PCSZ name);
/* TRUE when the whole list reached the disk; a failure has been reported.
   When another process has written the file since this one read or wrote
   it, what that process saved is kept: the list written, and then the
   list in memory, is the file's with this run's edits replayed by name. */
BOOL WritePreferenceFile(VOID);
/* WritePreferenceFile after this run saved the preference of `slot`. */
BOOL SavePreference(SHORT slot);
/* Brings the list up to date with the file as another process left it,
   keeping this run's edits: for the dialogs that offer its names. */
VOID RefreshPreferenceList(VOID);
PCH TrimTrailing(PCH text);

#endif
