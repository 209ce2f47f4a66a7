/* Replacing a file so that a failure or a crash part-way leaves the old one
   whole: the text goes to a new file beside the target, reaches the disk,
   and is renamed over it.  Where no file can be made beside the target, the
   target is written in place: the text goes to a journal with the old
   contents first (journal.h), and is copied over the target once the
   journal is on the disk. */
#ifndef VARNEK_REPLACEMENT_H
#define VARNEK_REPLACEMENT_H

#include <limits.h>
#include <stddef.h>
#include <sys/types.h>

#include "journal.h"
#include "pm.h"

typedef struct _Replacement {
    int targetFd; /* the target, open for writing, never truncated */
    int outputFd; /* the new file, or the target when in place */
    BOOL inPlace;
    BOOL createdTarget;          /* the target did not exist before */
    off_t oldSize;               /* the target's size when opened */
    off_t newSize;               /* in place: the text's size, as promised */
    off_t written;               /* bytes of the text written */
    Journal journal;             /* the old contents and the text, while written in place */
    CHAR targetPath[PATH_MAX];   /* the file itself, symbolic links resolved */
    CHAR newPath[PATH_MAX + 24]; /* the new file beside it */
} Replacement;

/* Opens `path` for writing without truncating it (creating it when it
   does not exist) and prepares the output.  FALSE when the target cannot
   be opened for writing; nothing is changed then. */
BOOL BeginReplacement(Replacement *replacement, PCSZ path);

/* Readies a replacement in place for a text of exactly `size` bytes:
   begins its journal with the old contents.  Does nothing for a new file.
   FALSE when the journal cannot be had; the target is as it was. */
BOOL PrepareInPlace(Replacement *replacement, off_t size);

BOOL WriteReplacement(Replacement *replacement, const void *bytes, size_t length);

/* Brings the text to the disk and puts it in the target's place.  On
   FALSE the replacement has been abandoned. */
BOOL FinishReplacement(Replacement *replacement);

/* Removes the new file (and a target this replacement created), puts the
   journal's old contents back into a target written in place, and closes
   everything: the old file stays as it was. */
VOID AbandonReplacement(Replacement *replacement);

#endif
