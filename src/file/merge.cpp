#include "merge.h"

#include <errno.h>
#include <string.h>
#include <unistd.h>

#include "appstate.h"
#include "journal.h"
#include "names.h"
#include "preferences.h"
#include "readlist.h"

typedef CHAR Name[NAME_SIZE];

/* The file as this run last read or wrote it, and the names it held. */
static FileStamp baseStamp;
static Name baseNames[LIST_LIMIT];
static SHORT baseCount;
/* The names this run has saved since, in the order first saved. */
static Name savedNames[LIST_LIMIT];
static SHORT savedCount;
/* While the file's list is read into the list: this run's list, and the
   names the file holds. */
static PreferenceRecord ours[LIST_LIMIT];
static SHORT oursCount;
static Name fileNames[LIST_LIMIT];

static VOID CopyName(PCH to, PCSZ from)
{
    strncpy(to, from, NAME_SIZE - 1);
    to[NAME_SIZE - 1] = '\0';
}

/* The names of slots 1 onward into `names`; how many. */
static SHORT NamesOfList(Name *names)
{
    for (SHORT slot = 1; slot < preferenceList.count; slot++)
        CopyName(names[slot - 1], preferenceList.records[slot].name);
    return (SHORT)(preferenceList.count - 1);
}

/* The place of `name` among this run's records set aside, or -1. */
static SHORT FindOurs(PCSZ name)
{
    for (SHORT i = 0; i < oursCount; i++) {
        if (PreferenceNamesEqual(ours[i].name, name))
            return i;
    }
    return -1;
}

VOID RememberFileList(const FileStamp *stamp)
{
    baseStamp = *stamp;
    baseCount = NamesOfList(baseNames);
    savedCount = 0;
}

VOID NoteSavedName(PCSZ name)
{
    /* A name saved and deleted since is no longer this run's to save. */
    SHORT kept = 0;
    SHORT found = -1;
    for (SHORT i = 0; i < savedCount; i++) {
        if (FindPreference(savedNames[i]) < 0)
            continue;
        if (PreferenceNamesEqual(savedNames[i], name))
            found = kept;
        if (kept != i)
            memcpy(savedNames[kept], savedNames[i], NAME_SIZE);
        kept++;
    }
    savedCount = kept;
    if (found < 0 && savedCount < LIST_LIMIT)
        found = savedCount++;
    if (found >= 0)
        CopyName(savedNames[found], name); /* as spelled this time */
}

static VOID RemoveSlot(SHORT slot)
{
    memmove(&preferenceList.records[slot], &preferenceList.records[slot + 1],
            (size_t)(preferenceList.count - 1 - slot) * sizeof(PreferenceRecord));
    preferenceList.count--;
}

/* This run's edits on the file's list just read: the base's names it no
   longer has go, the names it saved take its records.  FALSE when an added
   name finds no slot. */
static BOOL Replay(VOID)
{
    for (SHORT i = 0; i < baseCount; i++) {
        if (FindOurs(baseNames[i]) >= 0)
            continue;
        SHORT slot = FindPreference(baseNames[i]);
        if (slot > 0)
            RemoveSlot(slot);
    }
    for (SHORT i = 0; i < savedCount; i++) {
        SHORT mine = FindOurs(savedNames[i]);
        if (mine < 0)
            continue;
        SHORT slot = FindPreference(savedNames[i]);
        if (slot < 0 && (slot = AddPreferenceSlot()) < 0)
            return FALSE;
        preferenceList.records[slot] = ours[mine];
    }
    return TRUE;
}

/* The slot now named as `slot` of this run's list set aside was, or 0. */
static SHORT SameSlot(SHORT slot)
{
    if (slot <= 0)
        return 0;
    SHORT now = FindPreference(ours[slot - 1].name);
    return now > 0 ? now : 0;
}

/* The base's names the list no longer has: deletions still to save. */
static SHORT PendingDeletions(VOID)
{
    SHORT deleted = 0;
    for (SHORT i = 0; i < baseCount; i++)
        deleted += FindPreference(baseNames[i]) < 0;
    return deleted;
}

static VOID PutOursBack(VOID)
{
    memcpy(&preferenceList.records[1], ours, (size_t)oursCount * sizeof(PreferenceRecord));
    preferenceList.count = (SHORT)(oursCount + 1);
}

static MergeOutcome Merge(int fd)
{
    oursCount = (SHORT)(preferenceList.count - 1);
    memcpy(ours, &preferenceList.records[1], (size_t)oursCount * sizeof(PreferenceRecord));
    FileStamp fileStamp;
    ReadOutcome read = ReadListFrom(fd, NULL, &fileStamp);
    SHORT fileCount = NamesOfList(fileNames);
    if (read != READ_WHOLE || !Replay()) {
        PutOursBack();
        return read == READ_FAILED ? MERGE_FAILED : MERGE_FULL;
    }
    baseStamp = fileStamp;
    memcpy(baseNames, fileNames, (size_t)fileCount * NAME_SIZE);
    baseCount = fileCount;
    SHORT current = SameSlot(appState.currentIndex);
    SHORT previous = SameSlot(appState.previousIndex);
    if (appState.currentIndex > 0 && current == 0) {
        ForgetCurrentPreference();
    } else {
        appState.currentIndex = current;
        appState.previousIndex = previous;
    }
    appState.listEmpty = preferenceList.count <= 1;
    appState.unsavedDeletions = PendingDeletions();
    return MERGE_DONE;
}

/* MERGE_UNCHANGED when the file at `path` is missing or the one this run
   knows; MERGE_DONE when it is another; MERGE_FAILED when it cannot be
   looked at. */
static MergeOutcome CompareWithFile(PCSZ path)
{
    struct stat status;
    if (stat(path, &status) != 0)
        return errno == ENOENT ? MERGE_UNCHANGED : MERGE_FAILED;
    int fd = OpenForReading(path);
    if (fd < 0)
        return MERGE_FAILED;
    MergeOutcome outcome = MERGE_FAILED;
    if (fstat(fd, &status) == 0)
        outcome = StampStillHolds(&baseStamp, &status, fd) ? MERGE_UNCHANGED : MERGE_DONE;
    close(fd);
    return outcome;
}

MergeOutcome BringListUpToDate(PCSZ path)
{
    MergeOutcome outcome = CompareWithFile(path);
    if (outcome != MERGE_DONE)
        return outcome;
    /* Changed since: perhaps by a save in place that a crash cut short.  A
       journal left now is a dead process's, since every live writer holds
       the lock while it has one. */
    RecoverFromJournal(path);
    int fd = OpenForReading(path);
    if (fd < 0)
        return MERGE_FAILED;
    outcome = Merge(fd);
    close(fd);
    return outcome;
}
