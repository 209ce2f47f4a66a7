/* The journal of a preference file written in place.  It lives in the
   user's checked state folder ($XDG_STATE_HOME/varnek, else
   ~/.local/state/varnek: the user's alone, or it is not used) and holds the
   file's path, its old contents and the new text.  It is made as a new file
   under a name of this process's own, written whole, brought to the disk
   and only then renamed to its name, so a journal is complete or absent;
   only then is the file touched, and the journal goes once the new text is
   on the disk.  A journal still there at the next start is weighed against
   the file: a save that finished, or never began, leaves the file alone; a
   write cut short is rolled back to the old text; a file changed since is
   never overwritten and the journal is kept aside for the user. */
#ifndef VARNEK_JOURNAL_H
#define VARNEK_JOURNAL_H

#include <stdint.h>
#include <sys/types.h>

#include "journal_place.h"
#include "pm.h"

typedef struct _Journal {
    int folder; /* the checked state folder; -1 while there is none */
    int fd;     /* the journal, locked while this process uses it; -1 for none */
    BOOL named; /* complete, on the disk and under its own name */
    uint64_t pathLength, oldSize, newSize;
    uint64_t sum;                 /* FNV-1a over the path, the old bytes and the new text so far */
    uint64_t added;               /* bytes of new text added */
    CHAR name[JOURNAL_NAME_SIZE]; /* preferences-<sum of the path>.journal */
    CHAR temporary[JOURNAL_NAME_SIZE + 32]; /* the same, .<pid>.tmp */
} Journal;

/* Begins a journal of `target` (`oldSize` bytes now) for a new text of
   `newSize` bytes: a new file under this process's temporary name holding
   the path and the old contents.  FALSE when the folder cannot be used or
   the journal cannot be written; nothing is left then, and a folder that
   is not the user's alone has been named on stderr. */
BOOL BeginJournal(Journal *journal, PCSZ target, off_t oldSize, off_t newSize);

/* Adds the next bytes of the new text. */
BOOL AddToJournal(Journal *journal, const void *bytes, size_t length);

/* Brings the whole journal to the disk under its own name.  Only after it
   may the file change.  FALSE when it cannot be done; nothing is left. */
BOOL CompleteJournal(Journal *journal);

/* Writes the journal's new text over the file (`fd`, open for writing),
   from its first byte; the caller cuts and syncs the file. */
BOOL CopyNewText(Journal *journal, int fd);

/* Puts the old contents back into the file (the write in place failed part
   way) and removes the journal; a journal not yet named just goes.  FALSE
   when the file could not be restored: the journal then stays for the next
   start. */
BOOL RollBackJournal(Journal *journal, int fd);

/* Removes the journal: the new text is on the disk (or none was named). */
VOID RemoveJournal(Journal *journal);

/* At start-up, before the file is read: a journal left for `target` by a
   save that did not finish is settled (see above), and temporary journals
   whose process is gone are removed.  A journal that is not the user's own
   regular file of mode 0600 in a checked folder, a damaged one and one that
   names another file are left alone with a warning on stderr. */
VOID RecoverFromJournal(PCSZ target);

/* After a save that reached the disk by any road: a journal of the user's
   still left for `target` (one that could not be played back) is out of
   date; it goes. */
VOID DropStaleJournal(PCSZ target);

#endif
