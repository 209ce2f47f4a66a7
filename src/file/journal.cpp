/*
 * Copies a file's old bytes aside before it is overwritten in place, and can put them back.
 * WriteJournal makes the copy through FillJournal; the caller then ends with RemoveJournal or
 * RollBackJournal, which do nothing while the Journal's path is empty. RecoverFromJournal has no
 * Journal to go by and finds a leftover by the name JournalPathFor computes. Both ways of
 * restoring go through Restore, where ReadHeader must accept the journal before PlayBack touches
 * the file.
 */
#include "journal.h"

#include "fileio.h"

#include <errno.h>
#include <fcntl.h>
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define JOURNAL_MAGIC "VARNEK-JOURNAL 1\n"
/* The second line has a fixed width, so that it can be written last, over
   its room, once the contents and their sum are known. */
#define JOURNAL_COUNTS_FORMAT "%020" PRIu64 " %020" PRIu64 " %016" PRIx64 "\n"
// Twenty digits hold the largest 64-bit number and sixteen hex digits the sum, so the header takes
// 17 + 59 = 76 bytes whatever the file.
#define JOURNAL_COUNTS_SIZE (20 + 1 + 20 + 1 + 16 + 1)
#define JOURNAL_HEADER_SIZE (sizeof JOURNAL_MAGIC - 1 + JOURNAL_COUNTS_SIZE)
#define COPY_CHUNK 16384

typedef struct _JournalHeader {
    uint64_t pathLength;
    uint64_t oldSize;
    uint64_t sum;
} JournalHeader;

static const uint64_t sumStart = 14695981039346656037ull; /* FNV-1a, 64 bits */

// Takes the running sum and returns the new one, so contents fed in chunks give the same result as
// in one piece.
static uint64_t AddToSum(uint64_t sum, const void *bytes, size_t length)
{
    const UCHAR *p = (const UCHAR *)bytes;
    for (size_t i = 0; i < length; i++)
        sum = (sum ^ p[i]) * 1099511628211ull;
    return sum;
}

/* $XDG_STATE_HOME/varnek, else ~/.local/state/varnek. */
static BOOL JournalFolder(PCH folder, size_t size)
{
    PCSZ state = getenv("XDG_STATE_HOME");
    PCSZ home = getenv("HOME");
    int length;
    if (state && state[0] == '/')
        length = snprintf(folder, size, "%s/varnek", state);
    else if (home && home[0] == '/')
        length = snprintf(folder, size, "%s/.local/state/varnek", home);
    else
        return FALSE;
    // snprintf returns the length it needed, so a path that was cut off is refused here.
    return length > 0 && (size_t)length < size;
}

// Ends the string at each slash in turn and puts the slash back: /home/u/state makes /home,
// /home/u, then the whole path. The search starts past the leading slash, so the root is not
// tried.
static BOOL MakeFolders(PCH folder)
{
    for (PCH slash = strchr(folder + 1, '/');; slash = strchr(slash + 1, '/')) {
        if (slash)
            *slash = '\0';
        BOOL made = mkdir(folder, 0700) == 0 || errno == EEXIST;
        if (slash)
            *slash = '/';
        if (!made)
            return FALSE;
        if (!slash)
            return TRUE;
    }
}

/* The journal's name holds a sum of the file's path, so each file has a
   journal of its own. */
static BOOL JournalPathFor(PCSZ target, PCH path, size_t size, BOOL makeFolder)
{
    CHAR folder[PATH_MAX];
    if (!JournalFolder(folder, sizeof folder) || (makeFolder && !MakeFolders(folder)))
        return FALSE;
    uint64_t sum = AddToSum(sumStart, target, strlen(target));
    int length = snprintf(path, size, "%s/preferences-%016" PRIx64 ".journal", folder, sum);
    return length > 0 && (size_t)length < size;
}

static VOID FolderOf(PCSZ path, PCH folder)
{
    strcpy(folder, path);
    PCH slash = strrchr(folder, '/');
    if (slash)
        *slash = '\0';
}

/* Copies `size` bytes from `from` at `fromAt` to `to` at `toAt`, adding
   them to `sum` when one is given. */
static BOOL CopyBytes(int from, off_t fromAt, int to, off_t toAt, uint64_t size, uint64_t *sum)
{
    CHAR chunk[COPY_CHUNK];
    // 40000 bytes go as 16384, 16384 and 7232. A source shorter than `size` fails in ReadAt.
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

static BOOL FillJournal(int journal, PCSZ target, off_t oldSize)
{
    int old = OpenRetrying(target, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (old < 0)
        return FALSE;
    size_t pathLength = strlen(target);
    uint64_t sum = AddToSum(sumStart, target, pathLength);
    // Leaves the header's room unwritten for now. With a 10-byte path, the path starts at 76, its
    // newline is at 86 and the old contents start at 87.
    off_t at = (off_t)JOURNAL_HEADER_SIZE;
    BOOL done = WriteAt(journal, target, pathLength, at) &&
                WriteAt(journal, "\n", 1, at + (off_t)pathLength) &&
                CopyBytes(old, 0, journal, at + (off_t)pathLength + 1, (uint64_t)oldSize, &sum);
    close(old);
    if (!done)
        return FALSE;
    CHAR header[JOURNAL_HEADER_SIZE + 1];
    snprintf(header, sizeof header, JOURNAL_MAGIC JOURNAL_COUNTS_FORMAT, (uint64_t)pathLength,
             (uint64_t)oldSize, sum);
    // The sum covers path and contents, so a journal that reached the disk only in part is refused
    // by ReadHeader.
    return WriteAt(journal, header, JOURNAL_HEADER_SIZE, 0) && fsync(journal) == 0;
}

BOOL WriteJournal(Journal *journal, PCSZ target, off_t oldSize)
{
    journal->path[0] = '\0';
    CHAR path[PATH_MAX];
    if (!JournalPathFor(target, path, sizeof path, TRUE))
        return FALSE;
    int fd = OpenRetrying(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return FALSE;
    BOOL done = FillJournal(fd, target, oldSize);
    // close comes first in the test so that the descriptor is closed even after a failure.
    done = close(fd) == 0 && done;
    CHAR folder[PATH_MAX];
    FolderOf(path, folder);
    if (!done || !SyncFolder(folder)) {
        unlink(path);
        return FALSE;
    }
    // Set only now, so a failed call leaves the Journal empty.
    strcpy(journal->path, path);
    return TRUE;
}

VOID RemoveJournal(Journal *journal)
{
    if (journal->path[0])
        unlink(journal->path);
    journal->path[0] = '\0';
}

/* The header of an open journal when it is whole and its sum holds. */
static BOOL ReadHeader(int fd, PCSZ target, JournalHeader *header, BOOL *otherFile)
{
    *otherFile = FALSE;
    CHAR text[JOURNAL_HEADER_SIZE + 1];
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !ReadAt(fd, text, JOURNAL_HEADER_SIZE, 0))
        return FALSE;
    text[JOURNAL_HEADER_SIZE] = '\0';
    if (memcmp(text, JOURNAL_MAGIC, sizeof JOURNAL_MAGIC - 1) != 0 ||
        sscanf(text + sizeof JOURNAL_MAGIC - 1, "%20" SCNu64 " %20" SCNu64 " %16" SCNx64,
               &header->pathLength, &header->oldSize, &header->sum) != 3 ||
        header->pathLength >= PATH_MAX)
        return FALSE;
    // A 10-byte path and 100 old bytes need exactly 76 + 10 + 1 + 100 = 187 bytes; a longer or
    // shorter journal is refused.
    uint64_t expected = JOURNAL_HEADER_SIZE + header->pathLength + 1 + header->oldSize;
    if ((uint64_t)status.st_size != expected)
        return FALSE;
    CHAR path[PATH_MAX + 1];
    if (!ReadAt(fd, path, (size_t)header->pathLength + 1, (off_t)JOURNAL_HEADER_SIZE) ||
        path[header->pathLength] != '\n')
        return FALSE;
    // The newline after the path stays out of the sum, as in FillJournal.
    uint64_t sum = AddToSum(sumStart, path, (size_t)header->pathLength);
    CHAR chunk[COPY_CHUNK];
    off_t at = (off_t)(JOURNAL_HEADER_SIZE + header->pathLength + 1);
    for (uint64_t left = header->oldSize; left > 0;) {
        size_t length = left < sizeof chunk ? (size_t)left : sizeof chunk;
        if (!ReadAt(fd, chunk, length, at))
            return FALSE;
        sum = AddToSum(sum, chunk, length);
        at += (off_t)length;
        left -= length;
    }
    if (sum != header->sum)
        return FALSE;
    // Reached only once the sum holds, so a damaged journal is never taken for another file's.
    path[header->pathLength] = '\0';
    *otherFile = strcmp(path, target) != 0;
    return !*otherFile;
}

/* Writes the journal's old contents over the file and brings them to the disk. */
static BOOL PlayBack(int journal, const JournalHeader *header, PCSZ target)
{
    int fd = OpenRetrying(target, O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return FALSE;
    struct stat status;
    off_t from = (off_t)(JOURNAL_HEADER_SIZE + header->pathLength + 1);
    // The cut comes after the copy: if 500 new bytes had replaced 300 old ones, the last 200 go
    // here. fsync must succeed before Restore may delete the journal.
    BOOL done = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                CopyBytes(journal, from, fd, 0, header->oldSize, NULL) &&
                ftruncate(fd, (off_t)header->oldSize) == 0 && fsync(fd) == 0;
    done = close(fd) == 0 && done;
    return done;
}

static BOOL Restore(PCSZ path, PCSZ target, BOOL warn)
{
    int fd = OpenRetrying(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
    // No journal means nothing to restore, which counts as success; any other failure to open does
    // not.
    if (fd < 0)
        return errno == ENOENT;
    JournalHeader header;
    BOOL otherFile = FALSE;
    BOOL whole = ReadHeader(fd, target, &header, &otherFile);
    BOOL restored = whole && PlayBack(fd, &header, target);
    close(fd);
    if (restored) {
        unlink(path);
        return TRUE;
    }
    if (warn)
        fprintf(stderr, "varnek: the journal %s %s; it is left alone\n", path,
                otherFile ? "belongs to another file"
                : whole   ? "could not be played back into the preference file"
                          : "is damaged");
    return FALSE;
}

BOOL RollBackJournal(Journal *journal, PCSZ target)
{
    if (!journal->path[0])
        return TRUE;
    BOOL restored = Restore(journal->path, target, FALSE);
    // Cleared even when the restore failed, so that a later RemoveJournal cannot delete the
    // journal kept for the next start.
    journal->path[0] = '\0';
    return restored;
}

/* The file as the journal knows it: its path with links resolved. */
static VOID ResolveTarget(PCSZ target, PCH resolved)
{
    if (!realpath(target, resolved))
        snprintf(resolved, PATH_MAX, "%s", target);
}

// The name and the stored path must match byte for byte, so a journal is found here only if
// WriteJournal was given the resolved path.
VOID RecoverFromJournal(PCSZ target)
{
    CHAR resolved[PATH_MAX], path[PATH_MAX];
    ResolveTarget(target, resolved);
    if (!JournalPathFor(resolved, path, sizeof path, FALSE))
        return;
    Restore(path, resolved, TRUE);
}

VOID DropStaleJournal(PCSZ target)
{
    CHAR path[PATH_MAX];
    if (!JournalPathFor(target, path, sizeof path, FALSE))
        return;
    int fd = OpenRetrying(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    JournalHeader header;
    BOOL otherFile = FALSE;
    // The result is ignored on purpose: damaged or whole, the journal goes unless it proves to be
    // another file's.
    ReadHeader(fd, target, &header, &otherFile);
    close(fd);
    /* Another file's journal that happens to share the name stays. */
    if (!otherFile)
        unlink(path);
}
