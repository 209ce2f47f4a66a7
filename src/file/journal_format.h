/* The journal's layout, and reading one back.  A journal is:
     VARNEK-JOURNAL 2
     <path length> <old length> <new length> <sum>   (fixed width: 20, 20, 20
                                                      decimal digits, 16 hex)
     <the file's path>
     <the old bytes><the new text>
   The sum is FNV-1a (64 bits) over the path, the old bytes and the new
   text. */
#ifndef VARNEK_JOURNAL_FORMAT_H
#define VARNEK_JOURNAL_FORMAT_H

#include <stdint.h>
#include <sys/types.h>

#include "pm.h"

#define JOURNAL_MAGIC "VARNEK-JOURNAL 2\n"
#define JOURNAL_COUNTS_FORMAT "%020" PRIu64 " %020" PRIu64 " %020" PRIu64 " %016" PRIx64 "\n"
#define JOURNAL_COUNTS_SIZE (20 + 1 + 20 + 1 + 20 + 1 + 16 + 1)
#define JOURNAL_HEADER_SIZE (sizeof JOURNAL_MAGIC - 1 + JOURNAL_COUNTS_SIZE)
#define JOURNAL_SUM_START 14695981039346656037ull

typedef struct _JournalHeader {
    uint64_t pathLength;
    uint64_t oldSize;
    uint64_t newSize;
    uint64_t sum;
} JournalHeader;

uint64_t AddToSum(uint64_t sum, const void *bytes, size_t length);

/* Where the old bytes and the new text begin. */
off_t OldBytesAt(const JournalHeader *header);
off_t NewTextAt(const JournalHeader *header);

/* Copies `size` bytes from `from` at `fromAt` to `to` at `toAt`, adding
   them to `sum` when one is given. */
BOOL CopyBytes(int from, off_t fromAt, int to, off_t toAt, uint64_t size, uint64_t *sum);

typedef enum _JournalCheck {
    JOURNAL_WHOLE,      /* of `target`, and its sum holds */
    JOURNAL_DAMAGED,    /* not a journal, cut short or its sum fails */
    JOURNAL_OTHER_FILE, /* a whole journal of another file */
} JournalCheck;

/* Reads the journal open at `fd` and checks it against `target`. */
JournalCheck ReadJournal(int fd, PCSZ target, JournalHeader *header);

typedef enum _FileState {
    FILE_OLD,        /* the old text: the save never touched it */
    FILE_NEW,        /* the new text: the save finished */
    FILE_TORN,       /* a write of the save cut short */
    FILE_CHANGED,    /* anything else: it changed after the save */
    FILE_UNREADABLE, /* it could not be read */
} FileState;

/* The file open at `file` weighed against a whole journal.  A torn write's
   file is as long as the old or the new text or between the two, and each
   byte is the old or the new one at its place, or a zero of the room
   reserved past the old length. */
FileState WeighFile(int journal, const JournalHeader *header, int file);

#endif
