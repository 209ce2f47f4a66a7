/* The list a dialog offers is the file's present one: what another process
   saved shows, what it deleted goes, this run's unsaved edits stay. */
#include "merge.h"
#include "preffile.h"
#include "savelock.h"

VOID RefreshPreferenceList(VOID)
{
    SaveLock lock;
    /* Without the lock the file may be half rewritten in place: the list
       then stays as it is. */
    if (!TakeSaveLock(&lock))
        return;
    BringListUpToDate(appState.saveFilePath);
    ReleaseSaveLock(&lock);
}
