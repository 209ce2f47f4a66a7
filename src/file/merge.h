/* A save never drops what another process saved.  The run keeps the list
   its file held when it was last read or written (the base) and the names
   it has saved since; when the file on disk is no longer that one, it is
   read again under the save lock and this run's own edits are replayed on
   it by name: a name saved replaces or adds its section with this run's
   settings, a name of the base this run no longer has goes, nothing else
   changes.  Names this run adds follow the file's own, in the order saved. */
#ifndef VARNEK_FILE_MERGE_H
#define VARNEK_FILE_MERGE_H

#include "pm.h"
#include "stamp.h"

typedef enum _MergeOutcome {
    MERGE_UNCHANGED, /* the file is as this run knows it, or not there */
    MERGE_DONE,      /* the list is the file's with this run's edits */
    MERGE_FULL,      /* the merge would pass 255 preferences: nothing changed */
    MERGE_FAILED     /* the file could not be read: nothing changed */
} MergeOutcome;

/* The list in memory is what the file `stamp` knows holds, just read or
   written (not known: no file, or one not read whole): it is the base,
   with no edits yet. */
VOID RememberFileList(const FileStamp *stamp);

/* This run saves the preference named `name`. */
VOID NoteSavedName(PCSZ name);

/* With the save lock held: when the file at `path` is not the one this run
   last read or wrote, the list in memory becomes the file's present list
   with this run's edits replayed, which it keeps as edits still to save;
   the current and the previous preference are kept by name. */
MergeOutcome BringListUpToDate(PCSZ path);

#endif
