#include "savelock.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#define LOCK_FILE_NAME "preferences.lock"

/* The state folder, made 0700 where missing, open as a descriptor.  One
   the desktop will not use is said once on stderr; the saves then fail
   with their box. */
static int OpenLockFolder(VOID)
{
    static BOOL told = FALSE;
    CHAR folder[PATH_MAX], why[PATH_MAX + 64];
    int fd = -1;
    if (PmQueryStateFolder("varnek", folder, sizeof folder) != NO_ERROR)
        return -1;
    if (PmOpenStateFolder(folder, STATE_FOLDER_MAKE, &fd, why, sizeof why) == NO_ERROR)
        return fd;
    if (!told && why[0])
        fprintf(stderr, "varnek: %s\n", why);
    told = TRUE;
    return -1;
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
