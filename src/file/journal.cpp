/*
 * Keeps a copy of a file's old and new contents so that a write in place can be finished or
 * undone. BeginJournal stores the path and old bytes under a temporary name, AddToJournal appends
 * the new text, and CompleteJournal writes the header last, syncs and renames. The running sum has
 * to take the path, old bytes and new text in that order, since ReadJournal recomputes it so.
 * RemoveJournal and RollBackJournal both end with the descriptors closed.
 */
#include "journal.h"

#include <errno.h>
#include <fcntl.h>
#include <inttypes.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio.h"
#include "journal_format.h"

// Closing the descriptor also gives up the lock. The fields return to -1 so that a second call
// closes nothing.
static VOID CloseJournal(Journal *journal)
{
    if (journal->fd >= 0)
        close(journal->fd);
    if (journal->folder >= 0)
        close(journal->folder);
    journal->fd = -1;
    journal->folder = -1;
    journal->named = FALSE;
}

/* Unlinks `name` only while it is still this journal: a name replaced
   meanwhile is another's. */
static VOID UnlinkOwn(Journal *journal, PCSZ name)
{
    struct stat mine, there;
    if (fstat(journal->fd, &mine) == 0 &&
        fstatat(journal->folder, name, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        mine.st_dev == there.st_dev && mine.st_ino == there.st_ino)
        unlinkat(journal->folder, name, 0);
}

/* Drops a journal never named: nothing of the file has changed. */
static VOID DiscardJournal(Journal *journal)
{
    if (journal->fd >= 0 && !journal->named)
        UnlinkOwn(journal, journal->temporary);
    CloseJournal(journal);
}

// The sum here is only what has been added so far; the offsets depend on the lengths alone, which
// BeginJournal fixes, so they hold at any stage.
static JournalHeader HeaderOf(const Journal *journal)
{
    JournalHeader header = {journal->pathLength, journal->oldSize, journal->newSize, journal->sum};
    return header;
}

/* The path and the old bytes of `target`, after the header's room. */
static BOOL WritePathAndOldBytes(Journal *journal, PCSZ target)
{
    // O_NONBLOCK keeps the open from waiting if the path names a FIFO. If the file has become
    // shorter than `oldSize`, CopyBytes fails and no journal is made.
    int old = OpenRetrying(target, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (old < 0)
        return FALSE;
    JournalHeader header = HeaderOf(journal);
    off_t at = (off_t)JOURNAL_HEADER_SIZE;
    journal->sum = AddToSum(JOURNAL_SUM_START, target, (size_t)journal->pathLength);
    BOOL done =
        WriteAt(journal->fd, target, (size_t)journal->pathLength, at) &&
        WriteAt(journal->fd, "\n", 1, at + (off_t)journal->pathLength) &&
        CopyBytes(old, 0, journal->fd, OldBytesAt(&header), journal->oldSize, &journal->sum);
    close(old);
    return done;
}

BOOL BeginJournal(Journal *journal, PCSZ target, off_t oldSize, off_t newSize)
{
    memset(journal, 0, sizeof *journal);
    // Zero is a valid descriptor, so the cleared field must become -1 before CloseJournal can see
    // it.
    journal->fd = -1;
    journal->folder = OpenJournalFolder(JOURNAL_FOLDER_MAKE | JOURNAL_FOLDER_WARN, NULL);
    if (journal->folder < 0)
        return FALSE;
    JournalName(target, journal->name);
    snprintf(journal->temporary, sizeof journal->temporary, JOURNAL_TEMPORARY_FORMAT, journal->name,
             (long)getpid());
    journal->pathLength = strlen(target);
    journal->oldSize = (uint64_t)oldSize;
    journal->newSize = (uint64_t)newSize;
    /* Only the user makes files in the checked folder: one of this name is
       what a crashed process that had our pid left. */
    unlinkat(journal->folder, journal->temporary, 0);
    // Opened for reading too, because CopyNewText and RollBackJournal read the text back through
    // this descriptor.
    journal->fd = openat(journal->folder, journal->temporary,
                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (journal->fd < 0) {
        CloseJournal(journal);
        return FALSE;
    }
    /* Exactly 0600 whatever the umask, as the next start demands; locked so
       that no start settles it while this process writes. */
    if (fchmod(journal->fd, 0600) != 0 || flock(journal->fd, LOCK_EX) != 0 ||
        !WritePathAndOldBytes(journal, target)) {
        DiscardJournal(journal);
        return FALSE;
    }
    return TRUE;
}

BOOL AddToJournal(Journal *journal, const void *bytes, size_t length)
{
    JournalHeader header = HeaderOf(journal);
    // Text beyond the announced size is refused: with `newSize` 10 and 8 bytes added, a piece of 3
    // fails. The sum and `added` move only after a whole write.
    if (journal->added + length > journal->newSize ||
        !WriteAt(journal->fd, bytes, length, NewTextAt(&header) + (off_t)journal->added))
        return FALSE;
    journal->sum = AddToSum(journal->sum, bytes, length);
    journal->added += length;
    return TRUE;
}

BOOL CompleteJournal(Journal *journal)
{
    // The extra byte is for the terminator of snprintf, which is not written to the journal.
    CHAR header[JOURNAL_HEADER_SIZE + 1];
    snprintf(header, sizeof header, JOURNAL_MAGIC JOURNAL_COUNTS_FORMAT, journal->pathLength,
             journal->oldSize, journal->newSize, journal->sum);
    // The order matters: the contents are synced before the rename, so the final name cannot reach
    // the disk ahead of them. Too little new text also fails here.
    BOOL done = journal->added == journal->newSize &&
                WriteAt(journal->fd, header, JOURNAL_HEADER_SIZE, 0) && fsync(journal->fd) == 0 &&
                renameat(journal->folder, journal->temporary, journal->folder, journal->name) == 0;
    if (!done) {
        DiscardJournal(journal);
        return FALSE;
    }
    journal->named = TRUE;
    // The rename is a change to the folder, so it needs the folder's own sync to last. `named` is
    // already TRUE, which makes RemoveJournal unlink the final name.
    if (fsync(journal->folder) != 0) {
        RemoveJournal(journal);
        return FALSE;
    }
    return TRUE;
}

BOOL CopyNewText(Journal *journal, int fd)
{
    JournalHeader header = HeaderOf(journal);
    return CopyBytes(journal->fd, NewTextAt(&header), fd, 0, journal->newSize, NULL);
}

BOOL RollBackJournal(Journal *journal, int fd)
{
    if (!journal->named) {
        DiscardJournal(journal);
        return TRUE;
    }
    JournalHeader header = HeaderOf(journal);
    // The journal goes only after the restored file is synced, since until then it holds the sole
    // dependable copy of the old text.
    BOOL restored = CopyBytes(journal->fd, OldBytesAt(&header), fd, 0, journal->oldSize, NULL) &&
                    ftruncate(fd, (off_t)journal->oldSize) == 0 && fsync(fd) == 0;
    if (restored)
        RemoveJournal(journal);
    else
        CloseJournal(journal);
    return restored;
}

VOID RemoveJournal(Journal *journal)
{
    if (journal->fd >= 0)
        UnlinkOwn(journal, journal->named ? journal->name : journal->temporary);
    CloseJournal(journal);
}
