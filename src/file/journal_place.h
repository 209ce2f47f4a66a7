/* Where journals live: the user's checked state folder, one journal a file
   named for a sum of the file's path. */
#ifndef VARNEK_JOURNAL_PLACE_H
#define VARNEK_JOURNAL_PLACE_H

#include "pm.h"

#define JOURNAL_NAME_SIZE 96
/* A journal being written: its name, then ".<pid>.tmp". */
#define JOURNAL_TEMPORARY_FORMAT "%s.%ld.tmp"

#define JOURNAL_FOLDER_MAKE 1 /* made when missing */
#define JOURNAL_FOLDER_WARN 2 /* one that may not be used is named on stderr */

/* The state folder's descriptor, or -1 when there is none or it may not be
   used.  `path` (PATH_MAX bytes; may be NULL) receives its path. */
int OpenJournalFolder(USHORT options, PCH path);

/* "preferences-<sum of the path>.journal", into JOURNAL_NAME_SIZE bytes. */
VOID JournalName(PCSZ target, PCH name);

#endif
