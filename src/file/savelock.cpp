#include "savelock.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio.h"

#define LOCK_FILE_NAME "preferences.lock"

/* The state folder, made 0700 where missing, open as a descriptor. */
static int OpenLockFolder(VOID)
{
    CHAR folder[PATH_MAX];
    PCSZ state = getenv("XDG_STATE_HOME");
    PCSZ home = getenv("HOME");
    int length;
    if (state && state[0] == '/')
        length = snprintf(folder, sizeof folder, "%s/varnek", state);
    else if (home && home[0] == '/')
        length = snprintf(folder, sizeof folder, "%s/.local/state/varnek", home);
    else
        return -1;
    if (length <= 0 || (size_t)length >= sizeof folder)
        return -1;
    for (PCH slash = strchr(folder + 1, '/');; slash = strchr(slash + 1, '/')) {
        if (slash)
            *slash = '\0';
        BOOL made = mkdir(folder, 0700) == 0 || errno == EEXIST;
        if (slash)
            *slash = '/';
        if (!made)
            return -1;
        if (!slash)
            break;
    }
    return OpenRetrying(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
}

static int OpenLockFile(VOID)
{
    int folder = OpenLockFolder();
    if (folder < 0)
        return -1;
    int fd;
    do {
        fd = openat(folder, LOCK_FILE_NAME, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    close(folder);
    return fd;
}

static BOOL Lock(SaveLock *lock, int operation, BOOL *busy)
{
    *busy = FALSE;
    lock->fd = OpenLockFile();
    if (lock->fd < 0)
        return FALSE;
    int done;
    do {
        done = flock(lock->fd, operation);
    } while (done != 0 && errno == EINTR);
    if (done == 0)
        return TRUE;
    *busy = errno == EWOULDBLOCK;
    ReleaseSaveLock(lock);
    return FALSE;
}

BOOL TakeSaveLock(SaveLock *lock)
{
    BOOL busy;
    return Lock(lock, LOCK_EX, &busy);
}

BOOL TryTakeSaveLock(SaveLock *lock, BOOL *busy)
{
    return Lock(lock, LOCK_EX | LOCK_NB, busy);
}

VOID ReleaseSaveLock(SaveLock *lock)
{
    /* Closing the only descriptor of the lock file lets go of the lock. */
    if (lock->fd >= 0)
        close(lock->fd);
    lock->fd = -1;
}
