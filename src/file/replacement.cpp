#include "replacement.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define NEW_FILE_SUFFIX ".XXXXXX"

static int OpenRetrying(PCSZ path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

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
    int length = snprintf(replacement->newPath, sizeof replacement->newPath, "%s" NEW_FILE_SUFFIX,
                          replacement->targetPath);
    if (length < 0 || (size_t)length >= sizeof replacement->newPath)
        return FALSE;
    int fd = mkostemp(replacement->newPath, O_CLOEXEC);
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

BOOL ReserveReplacement(Replacement *replacement, off_t size)
{
    if (!replacement->inPlace || size <= replacement->oldSize)
        return TRUE;
    if (posix_fallocate(replacement->targetFd, 0, size) == 0)
        return TRUE;
    /* A failed reservation may have left the file longer; the old size is
       restored as well as can be, and the write is given up either way. */
    while (ftruncate(replacement->targetFd, replacement->oldSize) != 0 && errno == EINTR)
        ;
    return FALSE;
}

BOOL WriteReplacement(Replacement *replacement, const void *bytes, size_t length)
{
    const char *next = (const char *)bytes;
    while (length > 0) {
        ssize_t done = pwrite(replacement->outputFd, next, length, replacement->written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return FALSE;
        next += done;
        length -= (size_t)done;
        replacement->written += done;
    }
    return TRUE;
}

static VOID SyncDirectoryOf(PCSZ path)
{
    CHAR directory[PATH_MAX];
    strcpy(directory, path);
    CHAR *slash = strrchr(directory, '/');
    if (slash == directory)
        slash[1] = '\0';
    else if (slash)
        *slash = '\0';
    else
        strcpy(directory, ".");
    int fd = OpenRetrying(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

BOOL FinishReplacement(Replacement *replacement)
{
    BOOL done;
    if (replacement->inPlace) {
        done = ftruncate(replacement->targetFd, replacement->written) == 0 &&
               fsync(replacement->targetFd) == 0;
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
    return TRUE;
}

VOID AbandonReplacement(Replacement *replacement)
{
    if (!replacement->inPlace)
        CloseQuietly(&replacement->outputFd);
    if (replacement->newPath[0])
        unlink(replacement->newPath);
    replacement->newPath[0] = '\0';
    if (replacement->createdTarget)
        unlink(replacement->targetPath);
    CloseQuietly(&replacement->targetFd);
    replacement->outputFd = -1;
}
