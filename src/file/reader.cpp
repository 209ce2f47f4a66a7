#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "failure.h"
#include "journal.h"
#include "linesource.h"
#include "nameindex.h"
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

/* The first ":" of `text`, or NULL.  Keys are short, and a plain loop finds
   their colon sooner than a call; past the longest key and some blanks the
   library's search takes the rest of a long line faster. */
static PCH FindColon(PCH text)
{
    for (int i = 0; i < 32; i++) {
        if (text[i] == ':')
            return text + i;
        if (text[i] == '\0')
            return NULL;
    }
    return strchr(text + 32, ':');
}

static VOID ReadKeyLine(PCH text, SHORT slot)
{
    PCH colon = FindColon(text);
    if (!colon)
        return;
    /* The key ends at the colon, less its trailing white space. */
    size_t length = TrimmedLength(text, (size_t)(colon - text));
    text[length] = '\0';
    SHORT row = FindSettingOfLength(text, length);
    if (row < 0 || slot < 0)
        return;
    const SettingEntry *entry = &SettingsCatalogue[row];
    PreferenceRecord *record = &preferenceList.records[slot];
    if (entry->kind == SETTING_COLOUR)
        record->colours[entry->slot] = ReadColour(colon + 1);
    else
        record->values[entry->slot] = ReadNumber(colon + 1);
}

VOID ReadPreferenceFile(VOID)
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
    CHAR line[LINE_SIZE];
    SHORT slot = -1;
    while (NextLinePiece(&source, line)) {
        PCH text = SkipBlanks(line);
        if (*text == '\0')
            continue;
        if (*text != '[') {
            ReadKeyLine(text, slot);
            continue;
        }
        slot = OpenSection(text + 1, &names);
        if (slot < 0) {
            close(fd);
            ReportFatal("Not enough memory");
            return;
        }
    }
    close(fd);
    /* The sections before a read error stay, but the window closes: a list
       missing the rest of the file must not be saved over it. */
    if (source.failed)
        ReportFileFailure("read");
}
