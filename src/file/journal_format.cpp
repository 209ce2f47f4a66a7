/*
 * Lays out a journal, checks one read back and judges how far a save got in its file. The offset
 * functions and AddToSum serve both writing and checking, so the two agree on layout and sum.
 * WeighFile relies on the header's lengths, so ReadJournal has to accept the journal first.
 * Contents pass through fixed chunks, whatever the file's size.
 */
#include "journal_format.h"

#include <inttypes.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "fileio.h"

#define CHUNK 4096

// The sum depends on the order of bytes but not on how they are split: adding "ab" equals adding
// "a", then "b".
uint64_t AddToSum(uint64_t sum, const void *bytes, size_t length)
{
    const UCHAR *p = (const UCHAR *)bytes;
    for (size_t i = 0; i < length; i++)
        sum = (sum ^ p[i]) * 1099511628211ull;
    return sum;
}

// The header takes 17 + 80 = 97 bytes, so a path of 10 bytes has its newline at 107 and the old
// bytes start at 108.
off_t OldBytesAt(const JournalHeader *header)
{
    return (off_t)(JOURNAL_HEADER_SIZE + header->pathLength + 1);
}

off_t NewTextAt(const JournalHeader *header)
{
    return OldBytesAt(header) + (off_t)header->oldSize;
}

// A size of 10000 goes as 4096, 4096 and 1808 bytes. On failure the chunks already written stay in
// `to`, and `sum` covers only those copied whole.
BOOL CopyBytes(int from, off_t fromAt, int to, off_t toAt, uint64_t size, uint64_t *sum)
{
    CHAR chunk[CHUNK];
    while (size > 0) {
        size_t length = size < sizeof chunk ? (size_t)size : sizeof chunk;
        if (!ReadAt(from, chunk, length, fromAt) || !WriteAt(to, chunk, length, toAt))
            return FALSE;
        if (sum)
            *sum = AddToSum(*sum, chunk, length);
        fromAt += (off_t)length;
        toAt += (off_t)length;
        size -= length;
    }
    return TRUE;
}

/* The sum of `size` bytes at `at`, added to `sum`; FALSE when they cannot be read. */
static BOOL SumOf(int fd, off_t at, uint64_t size, uint64_t *sum)
{
    CHAR chunk[CHUNK];
    while (size > 0) {
        size_t length = size < sizeof chunk ? (size_t)size : sizeof chunk;
        if (!ReadAt(fd, chunk, length, at))
            return FALSE;
        *sum = AddToSum(*sum, chunk, length);
        at += (off_t)length;
        size -= length;
    }
    return TRUE;
}

/* The counts line, read strictly: the fixed widths and nothing else. */
static BOOL ReadCounts(PCSZ text, JournalHeader *header)
{
    // These widths must match JOURNAL_COUNTS_FORMAT; the last field is the hexadecimal sum.
    static const int widths[] = {20, 20, 20, 16};
    uint64_t *fields[] = {&header->pathLength, &header->oldSize, &header->newSize, &header->sum};
    for (int f = 0; f < 4; f++) {
        uint64_t value = 0;
        for (int i = 0; i < widths[f]; i++, text++) {
            CHAR c = *text;
            int digit = c >= '0' && c <= '9'             ? c - '0'
                        : f == 3 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                         : -1;
            if (digit < 0)
                return FALSE;
            uint64_t base = f == 3 ? 16 : 10;
            // Twenty digits can exceed 64 bits. After 1844674407370955161 a digit 5 gives exactly
            // UINT64_MAX and passes, while a 6 is refused.
            if (value > (UINT64_MAX - (uint64_t)digit) / base)
                return FALSE;
            value = value * base + (uint64_t)digit;
        }
        if (*text++ != (f == 3 ? '\n' : ' '))
            return FALSE;
        *fields[f] = value;
    }
    return TRUE;
}

JournalCheck ReadJournal(int fd, PCSZ target, JournalHeader *header)
{
    CHAR text[JOURNAL_HEADER_SIZE + 1];
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !ReadAt(fd, text, JOURNAL_HEADER_SIZE, 0))
        return JOURNAL_DAMAGED;
    text[JOURNAL_HEADER_SIZE] = '\0';
    // The path length is bounded here because the path and its newline are read into a fixed
    // buffer below.
    if (memcmp(text, JOURNAL_MAGIC, sizeof JOURNAL_MAGIC - 1) != 0 ||
        !ReadCounts(text + sizeof JOURNAL_MAGIC - 1, header) || header->pathLength == 0 ||
        header->pathLength >= PATH_MAX)
        return JOURNAL_DAMAGED;
    /* Subtracted, so that no length read can overflow the sum. */
    uint64_t size = (uint64_t)status.st_size;
    // With path 10, old 5 and new 7 bytes the file must have 120: 120 - 7 - 5 = 108 = 97 + 10 + 1.
    // An extra or absent byte makes it damaged.
    if (header->newSize > size || header->oldSize > size - header->newSize ||
        size - header->newSize - header->oldSize != JOURNAL_HEADER_SIZE + header->pathLength + 1)
        return JOURNAL_DAMAGED;
    CHAR path[PATH_MAX + 1];
    // A zero inside the path would end the strcmp below early, so that a mere prefix could match
    // `target`.
    if (!ReadAt(fd, path, (size_t)header->pathLength + 1, (off_t)JOURNAL_HEADER_SIZE) ||
        path[header->pathLength] != '\n' || memchr(path, '\0', (size_t)header->pathLength))
        return JOURNAL_DAMAGED;
    uint64_t sum = AddToSum(JOURNAL_SUM_START, path, (size_t)header->pathLength);
    // The old bytes and new text are adjacent, so one pass covers both; the size check above keeps
    // their total from overflowing.
    if (!SumOf(fd, OldBytesAt(header), header->oldSize + header->newSize, &sum) ||
        sum != header->sum)
        return JOURNAL_DAMAGED;
    path[header->pathLength] = '\0';
    return strcmp(path, target) == 0 ? JOURNAL_WHOLE : JOURNAL_OTHER_FILE;
}

/* Reads what there is of `length` bytes at `at` before `end`. */
static BOOL ReadPart(int fd, PCH bytes, size_t length, uint64_t at, uint64_t end)
{
    // Nothing is read past `end`, and the buffer keeps what it held; WeighFile therefore tests
    // `place` against each size before it compares.
    if (at >= end)
        return TRUE;
    uint64_t left = end - at;
    return ReadAt(fd, bytes, left < length ? (size_t)left : length, (off_t)at);
}

FileState WeighFile(int journal, const JournalHeader *header, int file)
{
    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return FILE_UNREADABLE;
    uint64_t size = (uint64_t)status.st_size, oldSize = header->oldSize, newSize = header->newSize;
    // Each verdict starts from the size alone and is struck out by the first byte that contradicts
    // it. An empty file is judged by size only.
    BOOL old = size == oldSize, whole = size == newSize;
    BOOL torn = size >= (oldSize < newSize ? oldSize : newSize) &&
                size <= (oldSize > newSize ? oldSize : newSize);
    uint64_t oldAt = (uint64_t)OldBytesAt(header), newAt = (uint64_t)NewTextAt(header);
    CHAR here[CHUNK], before[CHUNK], after[CHUNK];
    for (uint64_t at = 0; at < size && (old || whole || torn); at += CHUNK) {
        size_t length = size - at < CHUNK ? (size_t)(size - at) : CHUNK;
        if (!ReadAt(file, here, length, (off_t)at) ||
            !ReadPart(journal, before, length, oldAt + at, oldAt + oldSize) ||
            !ReadPart(journal, after, length, newAt + at, newAt + newSize))
            return FILE_UNREADABLE;
        for (size_t i = 0; i < length; i++) {
            uint64_t place = at + i;
            BOOL isOld = place < oldSize && here[i] == before[i];
            BOOL isNew = place < newSize && here[i] == after[i];
            // With old length 4 and new length 8, a zero at place 6 fits a torn write, but one at
            // place 2 must match either text.
            BOOL reserved = place >= oldSize && place < newSize && here[i] == 0;
            old = old && isOld;
            whole = whole && isNew;
            torn = torn && (isOld || isNew || reserved);
        }
    }
    // A file that is wholly old or new also passes as torn, so torn is asked last.
    if (whole)
        return FILE_NEW;
    if (old)
        return FILE_OLD;
    return torn ? FILE_TORN : FILE_CHANGED;
}
