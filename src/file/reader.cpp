#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "failure.h"
#include "journal.h"
#include "lanes.h"
#include "linesource.h"
#include "nameindex.h"
#include "names.h"
#include "preferences.h"
#include "preffile.h"
#include "report.h"
#include "text.h"

#define SEARCH_HERE_THEN_VARIABLE (SEARCH_CUR_DIRECTORY | SEARCH_ENVIRONMENT)

static VOID FindPreferenceFile(VOID)
{
    if (DosSearchPath(SEARCH_HERE_THEN_VARIABLE, "DPATH", PREFERENCE_FILE_NAME,
                      (PBYTE)appState.preferenceFilePath, PATH_SIZE) != NO_ERROR)
        strcpy(appState.preferenceFilePath, PREFERENCE_FILE_NAME);
    /* Whatever the search left, the path is a terminated text. */
    appState.preferenceFilePath[PATH_SIZE - 1] = '\0';
}

/* Only a regular file is read: a FIFO or a device of that name would
   block or never end.  Non-blocking so that opening a FIFO cannot hang. */
static int OpenForReading(PCSZ path)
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
    static_assert(sizeof key->words <= PIECE_READ_AHEAD, "a key's words lie within the bytes a piece lets be read");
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
    if (entry->kind == SETTING_COLOUR)
        record->colours[entry->slot] = ReadColour(colon + 1);
    else
        record->values[entry->slot] = ReadNumber(colon + 1);
}

/* Reads the list; with `wanted`, only the sections of that name (letter
   case aside) have their settings read, the others only their names: a
   restore from the command line needs no other preference's values. */
static VOID ReadSections(PCSZ wanted)
{
    preferenceList.count = 1;
    FindPreferenceFile();
    /* A write in place that a crash cut short is undone before reading. */
    RecoverFromJournal(appState.preferenceFilePath);

    int fd = OpenForReading(appState.preferenceFilePath);
    if (fd < 0)
        return;

    LineSource source;
    OpenLineSource(&source, fd);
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
        if (slot < 0) {
            close(fd);
            ReportFatal("Not enough memory");
            return;
        }
        reading = wanted == NULL || PreferenceNamesEqual(preferenceList.records[slot].name, wanted);
    }
    close(fd);
    /* The sections before a read error stay, but the window closes: a list
       missing the rest of the file must not be saved over it. */
    if (source.failed)
        ReportFileFailure("read");
}

VOID ReadPreferenceFile(VOID)
{
    ReadSections(NULL);
}

VOID ReadOnePreference(PCSZ name)
{
    ReadSections(name);
}
