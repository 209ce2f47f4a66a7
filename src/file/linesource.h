/* The preference file as a sequence of line pieces: at most 255 characters
   each, the LF counting as one, a CR right before an LF dropped, and the
   data ending at the first 0x1A. */
#ifndef VARNEK_LINESOURCE_H
#define VARNEK_LINESOURCE_H

#include <stddef.h>

#include "bytesum.h"
#include "lanes.h"
#include "pm.h"

#define PIECE_LIMIT 255     /* characters of a piece, its LF counted */
#define SOURCE_CHUNK 16384  /* bytes fetched from the file at a time */
#define PIECE_READ_AHEAD 24 /* bytes past a piece's NUL that may be read */

typedef struct _LineSource {
    int fd;
    BOOL ended;    /* nothing more to fetch: end of data, 0x1A or a read error */
    BOOL failed;   /* the end came from a read error, not from the data */
    BOOL marked;   /* the end came from a 0x1A: bytes may follow it */
    BOOL summed;   /* the bytes fetched are summed, for the file's stamp */
    ByteSum sum;   /* of every byte fetched from the file */
    size_t next;   /* first byte of the next piece in buffer */
    size_t filled; /* bytes of data in buffer */
    BOOL cut;      /* the last piece ended inside a line: its NUL stands on */
    UCHAR held;    /*   this byte, the first of the next piece */
    /* Less than a whole piece left at the end of a chunk moves to the
       front and the next chunk follows it; then room for the last piece's
       NUL and the bytes read ahead of it, kept zero. */
    UCHAR buffer[PIECE_LIMIT + SOURCE_CHUNK + 1 + PIECE_READ_AHEAD];
} LineSource;

VOID OpenLineSource(LineSource *source, int fd, BOOL summed);

/* Ends the piece at the source's next byte that holds `length` bytes,
   taking `taken` bytes of the data; the piece cut inside its line holds
   the byte under its NUL for the next one. */
static inline PCH EndLinePiece(LineSource *source, size_t length, size_t taken)
{
    UCHAR *piece = source->buffer + source->next;
    source->next += taken;
    source->cut = taken == length;
    if (source->cut)
        source->held = piece[length];
    piece[length] = '\0';
    return (PCH)piece;
}

/* Ends the piece at the source's next byte whose line ends at `lineFeed`,
   which lies within its first PIECE_LIMIT + 1 bytes. */
static inline PCH EndLinePieceAt(LineSource *source, const UCHAR *lineFeed)
{
    size_t before = (size_t)(lineFeed - (source->buffer + source->next));
    BOOL crBefore = before > 0 && lineFeed[-1] == '\r';
    /* The LF itself is a character of the piece; CR LF counts once. */
    if (before + !crBefore <= PIECE_LIMIT)
        return EndLinePiece(source, before - crBefore, before + 1);
    return EndLinePiece(source, PIECE_LIMIT, PIECE_LIMIT);
}

/* Once the pieces are read: the sum of all the file's bytes, those after
   a 0x1A fetched as well.  FALSE when a read failed. */
BOOL FinishSourceSum(LineSource *source, uint64_t *sum);

/* NextLinePiece where less than a whole piece may be left in the buffer. */
PCH NextLinePieceNearChunkEnd(LineSource *source);

/* The next piece that NextLinePiece would give whose text past its white
   space starts with "[", the pieces before it passed over unread; NULL at
   the end of the data.  A section whose settings are not wanted is crossed
   at the speed of a search for one byte. */
PCH NextHeaderPiece(LineSource *source);

/* The next piece, without its line end and NUL-terminated, in the source's
   own buffer: the caller may change it until the next call, and may read
   PIECE_READ_AHEAD bytes past its NUL, so as to take words of eight bytes
   at a time.  A NUL byte in the data stays in place and so ends the usable
   text.  NULL at the end of the data.  Inline for the common case, a whole
   piece in the buffer: it runs once a line. */
static inline PCH NextLinePiece(LineSource *source)
{
    if (source->cut) {
        source->buffer[source->next] = source->held;
        source->cut = FALSE;
    }
    if (source->filled - source->next <= PIECE_LIMIT)
        return NextLinePieceNearChunkEnd(source);
    /* A whole piece lies within its first 256 bytes (255 characters, or 254
       and a CR LF): 32 words. */
    static_assert((PIECE_LIMIT + 1) % 8 == 0, "the window is whole words");
    const UCHAR *start = source->buffer + source->next;
    for (size_t at = 0; at < PIECE_LIMIT + 1; at += 8) {
        uint64_t lanes = LanesEqualTo(WordAt(start + at), '\n');
        if (lanes != 0)
            return EndLinePieceAt(source, start + at + FirstLane(lanes));
    }
    return EndLinePiece(source, PIECE_LIMIT, PIECE_LIMIT);
}

#endif
