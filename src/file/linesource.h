/* The preference file as a sequence of line pieces: at most 255 characters
   each, the LF counting as one, a CR right before an LF dropped, and the
   data ending at the first 0x1A. */
#ifndef VARNEK_LINESOURCE_H
#define VARNEK_LINESOURCE_H

#include <stddef.h>

#include "pm.h"

#define LINE_SIZE 256      /* a piece of 255 characters and its end */
#define SOURCE_CHUNK 16384 /* bytes fetched from the file at a time */

typedef struct _LineSource {
    int fd;
    BOOL ended;    /* end of data, 0x1A or a read error */
    BOOL failed;   /* the end came from a read error, not from the data */
    size_t next;   /* first unread byte of chunk */
    size_t filled; /* bytes in chunk */
    UCHAR chunk[SOURCE_CHUNK];
} LineSource;

VOID OpenLineSource(LineSource *source, int fd);

/* Fills `line` with the next piece, NUL-terminated; a NUL byte in the data
   stays in place and so ends the usable text.  FALSE at the end of the data. */
BOOL NextLinePiece(LineSource *source, CHAR line[LINE_SIZE]);

#endif
