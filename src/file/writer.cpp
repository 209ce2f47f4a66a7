#include <string.h>
#include <sys/stat.h>

#include "bytesum.h"
#include "failure.h"
#include "location.h"
#include "merge.h"
#include "preferences.h"
#include "preffile.h"
#include "replacement.h"
#include "report.h"
#include "savelock.h"
#include "sectiontext.h"

#define WRITE_BUFFER_SIZE 16384

/* The bytes the list takes in the file, for a replacement in place. */
static off_t ListTextSize(VOID)
{
    CHAR section[SECTION_TEXT_SIZE];
    off_t size = 0;
    for (SHORT slot = 1; slot < preferenceList.count; slot++)
        size += (off_t)FormatSection(&preferenceList.records[slot], section);
    return size;
}

static BOOL Flush(Replacement *replacement, ByteSum *sum, PCSZ buffer, size_t used)
{
    AddToByteSum(sum, buffer, used);
    return WriteReplacement(replacement, buffer, used);
}

/* Writes the list, summing the bytes as they go. */
static BOOL WriteList(Replacement *replacement, ByteSum *sum)
{
    if (replacement->inPlace && !PrepareInPlace(replacement, ListTextSize()))
        return FALSE;
    CHAR buffer[WRITE_BUFFER_SIZE];
    size_t used = 0;
    for (SHORT slot = 1; slot < preferenceList.count; slot++) {
        if (WRITE_BUFFER_SIZE - used < SECTION_TEXT_SIZE) {
            if (!Flush(replacement, sum, buffer, used))
                return FALSE;
            used = 0;
        }
        used += FormatSection(&preferenceList.records[slot], buffer + used);
    }
    return Flush(replacement, sum, buffer, used);
}

/* Writes the list in memory to the save path, the lock held. */
static BOOL ReplaceFile(VOID)
{
    Replacement replacement;
    /* Reported only once nothing is open and nothing has changed on disk:
       the report may close the window, whose close handling can write
       again. */
    if (!MakeSaveFolder() || !BeginReplacement(&replacement, appState.saveFilePath))
        return FALSE;
    ShowWaitPointer();
    ByteSum sum;
    StartByteSum(&sum);
    BOOL written = WriteList(&replacement, &sum);
    if (written)
        written = FinishReplacement(&replacement);
    else
        AbandonReplacement(&replacement);
    ShowArrowPointer();
    if (written) {
        /* The lock is held: the file is still the one just written. */
        FileStamp stamp;
        struct stat status;
        stamp.known = stat(appState.saveFilePath, &status) == 0;
        if (stamp.known)
            StampFromStatus(&stamp, &status);
        stamp.sum = ByteSumValue(&sum);
        RememberFileList(&stamp);
    }
    return written;
}

/* Under the lock: brings the list up to date with what another process
   saved, then writes it.  A merge past the list's limit is the full
   list's failure. */
static BOOL SaveUnderLock(BOOL *full)
{
    SaveLock lock;
    *full = FALSE;
    if (!TakeSaveLock(&lock))
        return FALSE;
    MergeOutcome merged = BringListUpToDate(appState.saveFilePath);
    *full = merged == MERGE_FULL;
    BOOL written = (merged == MERGE_UNCHANGED || merged == MERGE_DONE) && ReplaceFile();
    ReleaseSaveLock(&lock);
    return written;
}

BOOL WritePreferenceFile(VOID)
{
    BOOL full;
    BOOL written = SaveUnderLock(&full);
    appState.writeFailed = !written;
    if (written)
        appState.unsavedDeletions = 0;
    /* The lock is let go before a box: its close handling may save again. */
    else if (full)
        ReportFatal("Not enough memory");
    else
        ReportFileFailure(appState.saveFilePath, "written");
    return written;
}

BOOL SavePreference(SHORT slot)
{
    NoteSavedName(preferenceList.records[slot].name);
    return WritePreferenceFile();
}
