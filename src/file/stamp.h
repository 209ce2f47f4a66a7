/* Which file, and which bytes, this process last read or wrote: enough to
   tell whether another process has written the preference file since. */
#ifndef VARNEK_FILE_STAMP_H
#define VARNEK_FILE_STAMP_H

#include <stdint.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include "pm.h"

typedef struct _FileStamp {
    BOOL known; /* FALSE: no file, or none read whole */
    dev_t device;
    ino_t inode;
    off_t size;
    struct timespec modified;
    uint64_t sum; /* ByteSumValue of its bytes */
} FileStamp;

/* The file part of a stamp from its status; the sum is the caller's. */
VOID StampFromStatus(FileStamp *stamp, const struct stat *status);

/* Whether `status` and the bytes of the file open at `fd` are the ones the
   stamp knows.  FALSE too when the bytes cannot be read. */
BOOL StampStillHolds(const FileStamp *stamp, const struct stat *status, int fd);

/* The sum of the bytes the file open at `fd` holds now; FALSE when they
   cannot be read. */
BOOL SumOfFile(int fd, uint64_t *sum);

#endif
