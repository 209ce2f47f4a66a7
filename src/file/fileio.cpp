/*
 * Turns positioned reads and writes, opens and folder syncs into calls that either finish whole or
 * fail. Each transfer names its own offset, so the descriptor's position is neither used nor
 * moved, and one descriptor can serve several parts of a file.
 */
#include "fileio.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

int OpenRetrying(PCSZ path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

BOOL WriteAt(int fd, const void *bytes, size_t length, off_t at)
{
    const char *next = (const char *)bytes;
    while (length > 0) {
        ssize_t done = pwrite(fd, next, length, at);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return FALSE;
        next += done;
        at += done;
        length -= (size_t)done;
    }
    return TRUE;
}

BOOL ReadAt(int fd, void *bytes, size_t length, off_t at)
{
    char *next = (char *)bytes;
    while (length > 0) {
        ssize_t got = pread(fd, next, length, at);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file: fewer than `length` bytes there is a failure, not a short
        // count.
        if (got <= 0)
            return FALSE;
        next += got;
        at += got;
        length -= (size_t)got;
    }
    return TRUE;
}

PCSZ FolderOf(PCSZ path, PCH folder, size_t size)
{
    PCSZ slash = strrchr(path, '/');
    // For "/a/b" the last slash is at 2, giving "/a". The length leaves out the terminator, so a
    // folder of exactly `size` characters is refused.
    size_t length = !slash ? 1 : slash == path ? 1 : (size_t)(slash - path);
    if (length >= size)
        return NULL;
    if (!slash)
        strcpy(folder, ".");
    else if (slash == path)
        strcpy(folder, "/");
    else {
        memcpy(folder, path, length);
        folder[length] = '\0';
    }
    return slash ? slash + 1 : path;
}

BOOL SyncFolder(PCSZ folder)
{
    int fd = OpenRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return FALSE;
    BOOL synced = fsync(fd) == 0;
    close(fd);
    return synced;
}
