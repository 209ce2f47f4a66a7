/* Reading a preference file into the list: at start-up, and again under
   the save lock when another process has written it. */
#ifndef VARNEK_FILE_READLIST_H
#define VARNEK_FILE_READLIST_H

#include "pm.h"
#include "stamp.h"

typedef enum _ReadOutcome {
    READ_WHOLE, /* every section read */
    READ_FULL,  /* a section found no slot: the list cannot grow */
    READ_FAILED /* the file could not be read to its end */
} ReadOutcome;

/* `path` open for reading when it is a regular file; -1 otherwise.  A FIFO
   or a device of that name would block or never end, so it is opened
   without blocking and refused. */
int OpenForReading(PCSZ path);

/* Reads the file open at `fd` into slots 1 onward (slot 0 is left alone);
   with `wanted`, only the sections of that name have their settings read,
   the others hold the defaults.  With READ_WHOLE `stamp` says which file
   and bytes were read.  Reports nothing: a failure leaves the sections
   read before it. */
ReadOutcome ReadListFrom(int fd, PCSZ wanted, FileStamp *stamp);

#endif
