/* Where the preference file is read from and where saves go. */
#ifndef VARNEK_FILE_LOCATION_H
#define VARNEK_FILE_LOCATION_H

#include "pm.h"

/* Sets preferenceFilePath (the file found, else the bare name) and
   saveFilePath (where a save goes, as the desktop says). */
VOID FindPreferenceFile(VOID);

/* Makes the folder a save goes to, and the folders above it, with mode
   0700 where they are missing: the user's own folder is made by the first
   save, not by a start.  FALSE when one cannot be made. */
BOOL MakeSaveFolder(VOID);

#endif
