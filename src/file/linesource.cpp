#include "linesource.h"

#include <errno.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

#define END_OF_FILE_MARK 0x1A

VOID OpenLineSource(LineSource *source, int fd)
{
    source->fd = fd;
    source->ended = FALSE;
    source->failed = FALSE;
    source->next = 0;
    source->filled = 0;
}

static BOOL Refill(LineSource *source)
{
    if (source->ended)
        return FALSE;
    ssize_t got;
    do {
        got = read(source->fd, source->chunk, sizeof source->chunk);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        source->ended = TRUE;
        source->failed = got < 0;
        return FALSE;
    }
    source->next = 0;
    source->filled = (size_t)got;
    return TRUE;
}

/* The next byte without taking it; -1 at the end of the data. */
static int Peek(LineSource *source)
{
    if (source->next == source->filled && !Refill(source))
        return -1;
    UCHAR c = source->chunk[source->next];
    if (c == END_OF_FILE_MARK) {
        source->ended = TRUE;
        source->next = source->filled;
        return -1;
    }
    return c;
}

/* Bytes that end a plain run: LF, CR (dropped before an LF) and 0x1A. */
static BOOL EndsRun(UCHAR c)
{
    return c == '\n' || c == '\r' || c == END_OF_FILE_MARK;
}

/* Whether any of the eight bytes of `word` equals the byte in each lane of
   `lanes`: a lane that matches becomes zero, and only a zero lane borrows
   into its own top bit. */
static BOOL HasByte(uint64_t word, uint64_t lanes)
{
    uint64_t x = word ^ lanes;
    return ((x - 0x0101010101010101u) & ~x & 0x8080808080808080u) != 0;
}

/* Copies the run at `from` that holds none of the bytes that end a run, at
   most `room` bytes, to `to`; its length.  Eight bytes at a time while none
   of them ends the run. */
static size_t CopyPlainRun(CHAR *to, const UCHAR *from, size_t room)
{
    size_t run = 0;
    for (; run + 8 <= room; run += 8) {
        uint64_t word;
        memcpy(&word, from + run, sizeof word);
        if (HasByte(word, 0x0A0A0A0A0A0A0A0Au) || HasByte(word, 0x0D0D0D0D0D0D0D0Du) ||
            HasByte(word, 0x1A1A1A1A1A1A1A1Au))
            break;
        memcpy(to + run, &word, sizeof word);
    }
    for (; run < room && !EndsRun(from[run]); run++)
        to[run] = (CHAR)from[run];
    return run;
}

BOOL NextLinePiece(LineSource *source, CHAR line[LINE_SIZE])
{
    size_t length = 0;
    while (length < LINE_SIZE - 1) {
        if (source->next == source->filled && !Refill(source))
            break;
        /* The plain run goes over at once; CR, LF and 0x1A need a closer look. */
        const UCHAR *from = source->chunk + source->next;
        size_t room = source->filled - source->next;
        if (room > LINE_SIZE - 1 - length)
            room = LINE_SIZE - 1 - length;
        size_t run = CopyPlainRun(line + length, from, room);
        length += run;
        source->next += run;
        if (run == room)
            continue;

        int c = Peek(source);
        if (c < 0)
            break;
        source->next++;
        if (c == '\r' && Peek(source) == '\n') {
            source->next++;
            c = '\n';
        }
        line[length++] = (CHAR)c;
        if (c == '\n')
            break;
    }
    line[length] = '\0';
    return length > 0;
}
