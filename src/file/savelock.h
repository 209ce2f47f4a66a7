/* The lock that every save of a preference file holds for its whole
   read-modify-write, so that two saves at once both land: a lock file,
   preferences.lock, in the user's state folder ($XDG_STATE_HOME/varnek,
   else ~/.local/state/varnek, made 0700 and used only when it is the
   user's own and nobody else may write it), mode 0600, locked with flock.
   A process that ends, however it ends, lets go of it. */
#ifndef VARNEK_FILE_SAVELOCK_H
#define VARNEK_FILE_SAVELOCK_H

#include "pm.h"

typedef struct _SaveLock {
    int fd; /* the lock file, locked; -1 while not held */
} SaveLock;

/* Waits for the lock.  FALSE when the lock file cannot be had. */
BOOL TakeSaveLock(SaveLock *lock);

/* The lock if no other process holds it now, without making the lock
   file or its folder: a start leaves the state folder alone.  FALSE with
   *busy set when another process holds it, clear when there is no lock
   file or it cannot be had. */
BOOL TryTakeSaveLock(SaveLock *lock, BOOL *busy);

VOID ReleaseSaveLock(SaveLock *lock);

#endif
