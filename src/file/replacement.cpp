#include "replacement.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio.h"

/* "<target>.<pid>.new": the process in the name tells a file a crashed
   process left from one that a live process is writing. */
#define NEW_FILE_BEFORE "."
#define NEW_FILE_AFTER ".new"
#define NEW_FILE_FORMAT "%s" NEW_FILE_BEFORE "%ld" NEW_FILE_AFTER

static VOID CloseQuietly(int *fd)
{
    if (*fd >= 0)
        close(*fd);
    *fd = -1;
}

/* O_NONBLOCK so that a FIFO of that name fails at once instead of waiting
   for a reader. */
static BOOL OpenTarget(Replacement *replacement, PCSZ path)
{
    const int flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC;
    replacement->targetFd = OpenRetrying(path, flags, 0);
    if (replacement->targetFd < 0 && errno == ENOENT) {
        replacement->targetFd = OpenRetrying(path, flags | O_CREAT, 0666);
        replacement->createdTarget = replacement->targetFd >= 0;
    }
    if (replacement->targetFd < 0)
        return FALSE;
    struct stat status;
    if (fstat(replacement->targetFd, &status) != 0 || !S_ISREG(status.st_mode)) {
        CloseQuietly(&replacement->targetFd);
        return FALSE;
    }
    replacement->oldSize = status.st_size;
    return TRUE;
}

/* A new file in the target's directory, with the target's permissions and
   owner.  FALSE when none can be made there. */
static BOOL MakeNewFile(Replacement *replacement)
{
    CHAR resolved[PATH_MAX];
    if (!realpath(replacement->targetPath, resolved))
        return FALSE;
    strcpy(replacement->targetPath, resolved);
    int length = snprintf(replacement->newPath, sizeof replacement->newPath, NEW_FILE_FORMAT,
                          replacement->targetPath, (long)getpid());
    if (length < 0 || (size_t)length >= sizeof replacement->newPath)
        return FALSE;
    /* One of ours that a crash left behind, from a process that had our pid. */
    unlink(replacement->newPath);
    int fd = OpenRetrying(replacement->newPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return FALSE;
    struct stat status;
    if (fstat(replacement->targetFd, &status) != 0 || fchmod(fd, status.st_mode & 07777) != 0) {
        close(fd);
        unlink(replacement->newPath);
        return FALSE;
    }
    /* Only root can give a file away; for anyone else it is already theirs. */
    if (fchown(fd, status.st_uid, status.st_gid) != 0 && errno != EPERM) {
        close(fd);
        unlink(replacement->newPath);
        return FALSE;
    }
    replacement->outputFd = fd;
    return TRUE;
}

BOOL BeginReplacement(Replacement *replacement, PCSZ path)
{
    memset(replacement, 0, sizeof *replacement);
    replacement->targetFd = -1;
    replacement->outputFd = -1;
    replacement->journal.fd = -1;
    replacement->journal.folder = -1;
    if (strlen(path) >= sizeof replacement->targetPath) {
        errno = ENAMETOOLONG;
        return FALSE;
    }
    if (!OpenTarget(replacement, path))
        return FALSE;
    strcpy(replacement->targetPath, path);
    replacement->newPath[0] = '\0';
    if (!MakeNewFile(replacement)) {
        replacement->newPath[0] = '\0';
        replacement->inPlace = TRUE;
        replacement->outputFd = replacement->targetFd;
    }
    return TRUE;
}

BOOL PrepareInPlace(Replacement *replacement, off_t size)
{
    if (!replacement->inPlace)
        return TRUE;
    replacement->newSize = size;
    return BeginJournal(&replacement->journal, replacement->targetPath, replacement->oldSize, size);
}

BOOL WriteReplacement(Replacement *replacement, const void *bytes, size_t length)
{
    /* In place, the text goes to the journal first; the file takes it once
       the journal is whole on the disk. */
    BOOL written = replacement->inPlace
                       ? AddToJournal(&replacement->journal, bytes, length)
                       : WriteAt(replacement->outputFd, bytes, length, replacement->written);
    if (written)
        replacement->written += (off_t)length;
    return written;
}

/* The journal is named and on the disk: the room is reserved, then the new
   text copied over the file, cut to its length and synced.  A failure on
   the way plays the old text back. */
static BOOL WriteInPlace(Replacement *replacement)
{
    int fd = replacement->targetFd;
    if (!CompleteJournal(&replacement->journal))
        return FALSE;
    BOOL done = (replacement->newSize <= replacement->oldSize ||
                 posix_fallocate(fd, 0, replacement->newSize) == 0) &&
                CopyNewText(&replacement->journal, fd) &&
                ftruncate(fd, replacement->newSize) == 0 && fsync(fd) == 0;
    if (done)
        RemoveJournal(&replacement->journal);
    return done;
}

static VOID SyncDirectoryOf(PCSZ path)
{
    CHAR directory[PATH_MAX];
    if (FolderOf(path, directory, sizeof directory))
        SyncFolder(directory);
}

BOOL FinishReplacement(Replacement *replacement)
{
    BOOL done;
    if (replacement->inPlace) {
        done = replacement->written == replacement->newSize && WriteInPlace(replacement);
    } else {
        done = fsync(replacement->outputFd) == 0;
        done = close(replacement->outputFd) == 0 && done;
        replacement->outputFd = -1;
        done = done && rename(replacement->newPath, replacement->targetPath) == 0;
        if (done) {
            replacement->newPath[0] = '\0';
            SyncDirectoryOf(replacement->targetPath);
        }
    }
    if (!done) {
        AbandonReplacement(replacement);
        return FALSE;
    }
    CloseQuietly(&replacement->targetFd);
    DropStaleJournal(replacement->targetPath);
    PmRemoveLeftovers(replacement->targetPath, NEW_FILE_BEFORE, NEW_FILE_AFTER);
    return TRUE;
}

VOID AbandonReplacement(Replacement *replacement)
{
    if (!replacement->inPlace)
        CloseQuietly(&replacement->outputFd);
    else if (replacement->journal.fd >= 0)
        RollBackJournal(&replacement->journal, replacement->targetFd);
    if (replacement->newPath[0])
        unlink(replacement->newPath);
    replacement->newPath[0] = '\0';
    if (replacement->createdTarget)
        unlink(replacement->targetPath);
    CloseQuietly(&replacement->targetFd);
    replacement->outputFd = -1;
}
