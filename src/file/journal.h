/* The rollback journal of a preference file written in place.  Before the
   first byte of the file is overwritten, its old contents go to a journal
   in the user's state folder ($XDG_STATE_HOME/varnek, else
   ~/.local/state/varnek) and reach the disk; the journal goes once the new
   text is on the disk.  A journal still there at the next start is played
   back, so a crash at any instant leaves the old file or the new one. */
#ifndef VARNEK_JOURNAL_H
#define VARNEK_JOURNAL_H

#include <limits.h>
#include <sys/types.h>

#include "pm.h"

typedef struct _Journal {
    CHAR path[PATH_MAX]; /* the journal file; empty while there is none */
} Journal;

/* Copies the whole of `target` (`oldSize` bytes) into a new journal and
   brings it and its folder to the disk.  FALSE when that cannot be done;
   nothing exists then. */
BOOL WriteJournal(Journal *journal, PCSZ target, off_t oldSize);

/* Puts the old contents back into the file (the write in place failed part
   way) and removes the journal.  FALSE when the file could not be
   restored; the journal then stays for the next start. */
BOOL RollBackJournal(Journal *journal, PCSZ target);

/* Removes the journal: the new text is on the disk. */
VOID RemoveJournal(Journal *journal);

/* At start-up, before the file is read: a journal left for `target` by a
   write that did not finish is played back and removed.  A damaged one, or
   one that names another file, is left alone with a warning on stderr. */
VOID RecoverFromJournal(PCSZ target);

/* After a save that reached the disk by any road: a journal still left for
   `target` (one that could not be played back) is out of date; it goes. */
VOID DropStaleJournal(PCSZ target);

#endif
