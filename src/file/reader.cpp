#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "failure.h"
#include "journal.h"
#include "lanes.h"
#include "linesource.h"
#include "location.h"
#include "merge.h"
#include "nameindex.h"
#include "names.h"
#include "preferences.h"
#include "preffile.h"
#include "readlist.h"
#include "report.h"
#include "savelock.h"
#include "text.h"

int OpenForReading(PCSZ path)
{
    int fd;
    do {
        fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

/* A header line, `text` just after its "[": the slot it opens, reset to
   the defaults and named, or -1 when the list cannot grow.  `names` holds
   the sections read so far. */
static SHORT OpenSection(PCH text, NameIndex *names)
{
    PCH name = SkipBlanks(text);
    PCH close = strchr(name, ']');
    if (close)
        *close = '\0';
    TrimTrailing(name);
    /* Names are matched as they are stored, so a repeated long header finds
       its first appearance. */
    if (strlen(name) >= NAME_SIZE)
        name[NAME_SIZE - 1] = '\0';

    SHORT slot = FindIndexedPreference(names, name);
    BOOL added = slot < 0;
    if (added) {
        slot = AddPreferenceSlot();
        if (slot < 0)
            return -1;
    }
    PreferenceRecord *record = &preferenceList.records[slot];
    *record = DefaultPreference;
    strcpy(record->name, name);
    if (added)
        IndexPreference(names, slot);
    return slot;
}

/* The length of the run of letters at `text`, up to SETTING_KEY_SIZE or a
   little more: a word at a time, which the line source leaves room for. */
static size_t LetterRun(PCSZ text)
{
    for (size_t at = 0; at < SETTING_KEY_SIZE; at += 8) {
        uint64_t others = ~LetterLanes(WordAt(text + at)) & LANE_TOPS;
        if (others != 0)
            return at + FirstLane(others);
    }
    return SETTING_KEY_SIZE;
}

/* The `length` characters at `text` (less than SETTING_KEY_SIZE) as a
   padded key. */
static VOID CopyPaddedKey(PaddedKey *key, PCSZ text, size_t length)
{
    static_assert(sizeof key->words <= PIECE_READ_AHEAD,
                  "a key's words lie within the bytes a piece lets be read");
    for (size_t i = 0; i < sizeof key->words / sizeof key->words[0]; i++) {
        size_t inWord = length > 8 * i ? length - 8 * i : 0;
        key->words[i] = WordAt(text + 8 * i) & FirstBytes(inWord);
    }
}

/* A line that is not a header: a setting when its text up to the first
   ":", less the white space before it, is a key.  Keys are made of letters
   only (the catalogue holds to that), so such a line is a run of letters,
   white space and the ":"; a line that is not needs no search for its ":". */
static VOID ReadKeyLine(PCH text, SHORT slot)
{
    size_t length = LetterRun(text);
    PCH colon = SkipBlanks(text + length);
    if (*colon != ':' || length >= SETTING_KEY_SIZE)
        return; /* not a key, or more letters than any key has */
    PaddedKey key;
    CopyPaddedKey(&key, text, length);
    SHORT row = FindPaddedSetting(&key, length);
    if (row < 0 || slot < 0)
        return;
    const SettingEntry *entry = &SettingsCatalogue[row];
    PreferenceRecord *record = &preferenceList.records[slot];
    if (entry->kind == SETTING_COLOR)
        record->colours[entry->slot] = ReadColour(colon + 1);
    else
        record->values[entry->slot] = ReadNumber(colon + 1);
}

ReadOutcome ReadListFrom(int fd, PCSZ wanted, FileStamp *stamp)
{
    preferenceList.count = 1;
    /* Taken before the bytes: a write during the read changes the time
       stamp, so a later save still sees the file as changed. */
    struct stat status;
    stamp->known = FALSE;
    if (fstat(fd, &status) != 0)
        return READ_FAILED;
    LineSource source;
    /* A list of one preference's settings is never saved over the file,
       so its read needs no sum of the bytes. */
    OpenLineSource(&source, fd, wanted == NULL);
    NameIndex names;
    ClearNameIndex(&names);
    SHORT slot = -1;
    BOOL reading = wanted == NULL; /* the settings of this section are read */
    PCH line;
    while ((line = reading ? NextLinePiece(&source) : NextHeaderPiece(&source)) != NULL) {
        PCH text = SkipBlanks(line);
        if (*text == '\0')
            continue;
        if (*text != '[') {
            if (reading)
                ReadKeyLine(text, slot);
            continue;
        }
        slot = OpenSection(text + 1, &names);
        if (slot < 0)
            return READ_FULL;
        reading = wanted == NULL || PreferenceNamesEqual(preferenceList.records[slot].name, wanted);
    }
    if (wanted)
        return source.failed ? READ_FAILED : READ_WHOLE;
    if (!FinishSourceSum(&source, &stamp->sum))
        return READ_FAILED;
    StampFromStatus(stamp, &status);
    return READ_WHOLE;
}

/* A write in place that a crash cut short is undone before reading.  A
   save under way in another process holds the lock, and its journal is
   its own: then the next save, under the lock, sees to it. */
static VOID RecoverInterruptedSave(VOID)
{
    SaveLock lock;
    BOOL busy = FALSE;
    BOOL held = TryTakeSaveLock(&lock, &busy);
    if (!busy)
        RecoverFromJournal(appState.saveFilePath);
    if (held)
        ReleaseSaveLock(&lock);
}

/* Reads the list; with `wanted`, only the sections of that name (letter
   case aside) have their settings read, the others only their names: a
   restore from the command line needs no other preference's values. */
static VOID ReadSections(PCSZ wanted)
{
    preferenceList.count = 1;
    FindPreferenceFile();
    RecoverInterruptedSave();

    FileStamp stamp;
    stamp.known = FALSE;
    int fd = OpenForReading(appState.preferenceFilePath);
    if (fd < 0) {
        RememberFileList(&stamp);
        return;
    }
    ReadOutcome outcome = ReadListFrom(fd, wanted, &stamp);
    close(fd);
    /* The sections before a failure stay, but the window closes: a list
       missing the rest of the file must not be saved over it.  Nor may a
       list of one preference's settings: a save reads the file again. */
    if (outcome != READ_WHOLE || wanted)
        stamp.known = FALSE;
    RememberFileList(&stamp);
    if (outcome == READ_FULL)
        ReportFatal("Not enough memory");
    else if (outcome == READ_FAILED)
        ReportFileFailure(appState.preferenceFilePath, "read");
}

VOID ReadPreferenceFile(VOID)
{
    ReadSections(NULL);
}

VOID ReadOnePreference(PCSZ name)
{
    ReadSections(name);
}
