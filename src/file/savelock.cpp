#include "savelock.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#define LOCK_FILE_NAME "preferences.lock"

/* The state folder, made 0700 where missing when `make` is set, open as a
   descriptor.  One the desktop will not use is said once on stderr when a
   save needs it (the saves then fail with their box); at a start the
   journal's road has said so already. */
static int OpenLockFolder(BOOL make)
{
    static BOOL told = FALSE;
    CHAR folder[PATH_MAX], why[PATH_MAX + 64];
    int fd = -1;
    if (PmQueryStateFolder("varnek", folder, sizeof folder) != NO_ERROR)
        return -1;
    USHORT rc = PmOpenStateFolder(folder, make ? STATE_FOLDER_MAKE : STATE_FOLDER_OPEN, &fd, why,
                                  sizeof why);
    if (rc == NO_ERROR)
        return fd;
    if (make && rc == ERROR_ACCESS_DENIED && !told)
        fprintf(stderr, "varnek: %s\n", why);
    told = told || (make && rc == ERROR_ACCESS_DENIED);
    return -1;
}

/* The lock file, made when `make` is set. */
static int OpenLockFile(BOOL make)
{
    int folder = OpenLockFolder(make);
    if (folder < 0)
        return -1;
    int fd;
    do {
        fd = openat(folder, LOCK_FILE_NAME, O_RDWR | O_NOFOLLOW | O_CLOEXEC | (make ? O_CREAT : 0),
                    0600);
    } while (fd < 0 && errno == EINTR);
    close(folder);
    return fd;
}

static BOOL Lock(SaveLock *lock, BOOL make, int operation, BOOL *busy)
{
    *busy = FALSE;
    lock->fd = OpenLockFile(make);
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
    return Lock(lock, TRUE, LOCK_EX, &busy);
}

BOOL TryTakeSaveLock(SaveLock *lock, BOOL *busy)
{
    /* No lock file: no save has ever run, so none runs now. */
    return Lock(lock, FALSE, LOCK_EX | LOCK_NB, busy);
}

VOID ReleaseSaveLock(SaveLock *lock)
{
    /* Closing the only descriptor of the lock file lets go of the lock. */
    if (lock->fd >= 0)
        close(lock->fd);
    lock->fd = -1;
}
