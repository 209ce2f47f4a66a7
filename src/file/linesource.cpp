#include "linesource.h"

#include <errno.h>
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

BOOL NextLinePiece(LineSource *source, CHAR line[LINE_SIZE])
{
    size_t length = 0;
    while (length < LINE_SIZE - 1) {
        if (source->next == source->filled && !Refill(source))
            break;
        /* Copy the plain run at once; CR, LF and 0x1A need a closer look. */
        const UCHAR *from = source->chunk + source->next;
        size_t room = source->filled - source->next;
        if (room > LINE_SIZE - 1 - length)
            room = LINE_SIZE - 1 - length;
        size_t run = 0;
        while (run < room && from[run] != '\n' && from[run] != '\r' && from[run] != END_OF_FILE_MARK)
            run++;
        memcpy(line + length, from, run);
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
