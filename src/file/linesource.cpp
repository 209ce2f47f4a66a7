#include "linesource.h"

#include "text.h"

#include <errno.h>
#include <string.h>
#include <unistd.h>

#define END_OF_FILE_MARK 0x1A

VOID OpenLineSource(LineSource *source, int fd, BOOL summed)
{
    source->fd = fd;
    source->summed = summed;
    source->ended = FALSE;
    source->failed = FALSE;
    source->marked = FALSE;
    StartByteSum(&source->sum);
    source->next = 0;
    source->filled = 0;
    source->cut = FALSE;
}

/* One chunk into `into`, added to the sum; its length, 0 at the end of the
   file or after a read error. */
static size_t Fetch(LineSource *source, UCHAR *into)
{
    ssize_t got;
    do {
        got = read(source->fd, into, SOURCE_CHUNK);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        source->ended = TRUE;
        source->failed = got < 0;
        return 0;
    }
    if (source->summed)
        AddToByteSum(&source->sum, into, (size_t)got);
    return (size_t)got;
}

/* Moves the unread bytes to the front and fetches one chunk after them.
   The data ends at a 0x1A, so the chunk is cut there. */
static VOID Refill(LineSource *source)
{
    size_t unread = source->filled - source->next;
    memmove(source->buffer, source->buffer + source->next, unread);
    source->next = 0;
    source->filled = unread;
    UCHAR *fetched = source->buffer + unread;
    size_t got = Fetch(source, fetched);
    UCHAR *mark = (UCHAR *)memchr(fetched, END_OF_FILE_MARK, got);
    if (mark) {
        got = (size_t)(mark - fetched);
        source->ended = TRUE;
        source->marked = TRUE;
    }
    source->filled = unread + got;
    memset(source->buffer + source->filled, 0, 1 + PIECE_READ_AHEAD);
}

BOOL FinishSourceSum(LineSource *source, uint64_t *sum)
{
    if (source->marked) {
        source->ended = FALSE;
        while (!source->ended)
            Fetch(source, source->buffer);
    }
    *sum = ByteSumValue(&source->sum);
    return !source->failed;
}

/* The first LF of the `length` bytes at `bytes`, or NULL.  Lines are short:
   eight bytes at a time in place beats a library call over them. */
static UCHAR *FindLineFeed(UCHAR *bytes, size_t length)
{
    size_t at = 0;
    for (; at + 8 <= length; at += 8) {
        uint64_t lanes = LanesEqualTo(WordAt(bytes + at), '\n');
        if (lanes != 0)
            return bytes + at + FirstLane(lanes);
    }
    for (; at < length; at++)
        if (bytes[at] == '\n')
            return bytes + at;
    return NULL;
}

PCH NextLinePieceNearChunkEnd(LineSource *source)
{
    for (;;) {
        UCHAR *start = source->buffer + source->next;
        size_t unread = source->filled - source->next;
        size_t window = unread < PIECE_LIMIT + 1 ? unread : PIECE_LIMIT + 1;
        UCHAR *lineFeed = FindLineFeed(start, window);
        if (lineFeed)
            return EndLinePieceAt(source, lineFeed);
        if (unread > PIECE_LIMIT)
            return EndLinePiece(source, PIECE_LIMIT, PIECE_LIMIT);
        /* The rest of the data may end this line or complete its CR LF. */
        if (!source->ended) {
            Refill(source);
            continue;
        }
        if (unread == 0)
            return NULL;
        return EndLinePiece(source, unread, unread);
    }
}

/* Where the piece holding `at` starts, in a line that starts at
   `lineStart` (or at a piece boundary within it): pieces are PIECE_LIMIT
   bytes up to the last. */
static UCHAR *PieceStart(UCHAR *lineStart, const UCHAR *at)
{
    return lineStart + (size_t)(at - lineStart) / PIECE_LIMIT * PIECE_LIMIT;
}

/* The header in the buffer from `start`, a piece boundary, or NULL; then
   `lineStart` is where the last line in the buffer starts, or a piece
   boundary within it.  A "[" is a header's when only white space stands
   before it in its piece. */
static UCHAR *FindHeaderPiece(UCHAR *start, UCHAR *end, UCHAR **lineStart)
{
    UCHAR *scanned = start; /* every LF before this is behind lineStart */
    *lineStart = start;
    for (UCHAR *open = (UCHAR *)memchr(start, '[', (size_t)(end - start)); open;
         open = (UCHAR *)memchr(open + 1, '[', (size_t)(end - open - 1))) {
        UCHAR *lineFeed = (UCHAR *)memrchr(scanned, '\n', (size_t)(open - scanned));
        if (lineFeed)
            *lineStart = lineFeed + 1;
        scanned = open;
        UCHAR *piece = PieceStart(*lineStart, open);
        UCHAR *text = piece;
        while (text < open && IsWhiteSpace((CHAR)*text))
            text++;
        if (text == open)
            return piece;
    }
    UCHAR *lineFeed = (UCHAR *)memrchr(scanned, '\n', (size_t)(end - scanned));
    if (lineFeed)
        *lineStart = lineFeed + 1;
    return NULL;
}

PCH NextHeaderPiece(LineSource *source)
{
    if (source->cut) {
        source->buffer[source->next] = source->held;
        source->cut = FALSE;
    }
    for (;;) {
        UCHAR *end = source->buffer + source->filled;
        UCHAR *lineStart;
        UCHAR *header = FindHeaderPiece(source->buffer + source->next, end, &lineStart);
        if (header) {
            source->next = (size_t)(header - source->buffer);
            return NextLinePiece(source);
        }
        if (source->ended) {
            source->next = source->filled;
            return NULL;
        }
        /* The data from the last piece boundary on stays for the next
           chunk, so a header that starts there is found whole. */
        source->next = (size_t)(PieceStart(lineStart, end) - source->buffer);
        Refill(source);
    }
}
