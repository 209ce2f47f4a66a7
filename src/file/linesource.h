/* The preference file as a sequence of line pieces: at most 255 characters
   each, the LF counting as one, a CR right before an LF dropped, and the
   data ending at the first 0x1A. */
#ifndef VARNEK_LINESOURCE_H
#define VARNEK_LINESOURCE_H

#include <stddef.h>

#include "pm.h"

#define PIECE_LIMIT 255    /* characters of a piece, its LF counted */
#define SOURCE_CHUNK 16384 /* bytes fetched from the file at a time */
#define PIECE_READ_AHEAD 24 /* bytes past a piece's NUL that may be read */

typedef struct _LineSource {
    int fd;
    BOOL ended;    /* nothing more to fetch: end of data, 0x1A or a read error */
    BOOL failed;   /* the end came from a read error, not from the data */
    size_t next;   /* first byte of the next piece in buffer */
    size_t filled; /* bytes of data in buffer */
    BOOL cut;      /* the last piece ended inside a line: its NUL stands on */
    UCHAR held;    /*   this byte, the first of the next piece */
    /* Less than a whole piece left at the end of a chunk moves to the
       front and the next chunk follows it; then room for the last piece's
       NUL and the bytes read ahead of it, kept zero. */
    UCHAR buffer[PIECE_LIMIT + SOURCE_CHUNK + 1 + PIECE_READ_AHEAD];
} LineSource;

VOID OpenLineSource(LineSource *source, int fd);

/* The next piece, without its line end and NUL-terminated, in the source's
   own buffer: the caller may change it until the next call, and may read
   PIECE_READ_AHEAD bytes past its NUL, so as to take words of eight bytes
   at a time.  A NUL byte in the data stays in place and so ends the usable
   text.  NULL at the end of the data. */
PCH NextLinePiece(LineSource *source);

#endif
