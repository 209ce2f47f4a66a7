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
/* TRUE when the whole list reached the disk; a failure has been reported. */
BOOL WritePreferenceFile(VOID);
PCH TrimTrailing(PCH text);

#endif
