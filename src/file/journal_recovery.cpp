/* Settling, at the next start, a journal that a save in place left. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio.h"
#include "journal.h"
#include "journal_format.h"

#define MOST_KEPT_ASIDE 100

/* The journal at `name` in `folder`, as the text of a message. */
typedef struct _Place {
    int folder;
    CHAR folderPath[PATH_MAX];
    CHAR name[JOURNAL_NAME_SIZE];
} Place;

static VOID Warn(const Place *place, PCSZ what)
{
    CHAR path[PATH_MAX + JOURNAL_NAME_SIZE + 1], echo[ECHO_SIZE];
    snprintf(path, sizeof path, "%s/%s", place->folderPath, place->name);
    fprintf(stderr, "varnek: the journal %s %s; it is left alone\n",
            PmEchoText(path, echo, sizeof echo), what);
}

/* Only a regular file of the user's own with mode 0600 is a journal this
   program made; `fault` says what else it is. */
static BOOL OwnJournal(int fd, PCH fault, size_t size)
{
    struct stat status;
    if (fstat(fd, &status) != 0)
        snprintf(fault, size, "cannot be looked at");
    else if (!S_ISREG(status.st_mode))
        snprintf(fault, size, "is not a regular file");
    else if (status.st_uid != geteuid())
        snprintf(fault, size, "belongs to user %u", (unsigned)status.st_uid);
    else if ((status.st_mode & 07777) != 0600)
        snprintf(fault, size, "has mode %04o, not 0600", (unsigned)(status.st_mode & 07777));
    else
        return TRUE;
    return FALSE;
}

/* Opens the journal at its place when it is one of ours that no live
   process holds; warns of anything else found there. */
static int OpenOwnJournal(const Place *place)
{
    int fd = openat(place->folder, place->name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            Warn(place, errno == ELOOP ? "is a symbolic link" : "cannot be opened");
        return -1;
    }
    CHAR fault[64];
    if (!OwnJournal(fd, fault, sizeof fault)) {
        Warn(place, fault);
        close(fd);
        return -1;
    }
    /* Locked: a save of another process is under way and needs it. */
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

/* Unlinks the journal's name while it still names the journal open at `fd`. */
static VOID UnlinkJournal(const Place *place, int fd)
{
    struct stat open, there;
    if (fstat(fd, &open) == 0 &&
        fstatat(place->folder, place->name, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        open.st_dev == there.st_dev && open.st_ino == there.st_ino)
        unlinkat(place->folder, place->name, 0);
}

/* The old text back over a torn write. */
static BOOL RollBack(int journal, const JournalHeader *header, int file)
{
    return CopyBytes(journal, OldBytesAt(header), file, 0, header->oldSize, NULL) &&
           ftruncate(file, (off_t)header->oldSize) == 0 && fsync(file) == 0;
}

/* The file changed after the crash: it is never overwritten, and the
   journal, which holds the text from before the save and the text being
   written, goes under a name that says so, for the user. */
static VOID KeepAside(const Place *place, PCSZ target)
{
    CHAR aside[JOURNAL_NAME_SIZE + 32];
    BOOL kept = FALSE;
    for (int n = 1; n <= MOST_KEPT_ASIDE && !kept; n++) {
        if (n == 1)
            snprintf(aside, sizeof aside, "%s.changed-after-crash", place->name);
        else
            snprintf(aside, sizeof aside, "%s.changed-after-crash-%d", place->name, n);
        kept = linkat(place->folder, place->name, place->folder, aside, 0) == 0;
        if (!kept && errno != EEXIST)
            break;
    }
    CHAR file[ECHO_SIZE];
    PmEchoText(target, file, sizeof file);
    if (!kept) {
        fprintf(stderr,
                "varnek: %s changed after a save to it was cut short; it is left as it is\n", file);
        Warn(place, "could not be kept aside");
        return;
    }
    unlinkat(place->folder, place->name, 0);
    fsync(place->folder);
    CHAR path[PATH_MAX + sizeof aside + 1], echo[ECHO_SIZE];
    snprintf(path, sizeof path, "%s/%s", place->folderPath, aside);
    fprintf(stderr,
            "varnek: %s changed after a save to it was cut short, so it is left as it is; that "
            "save's journal is kept as %s: after its first three lines it holds the text from "
            "before the save, then the text being saved (their lengths are on its second line); "
            "delete it once you have what you need from it\n",
            file, PmEchoText(path, echo, sizeof echo));
}

/* Weighs the file against the journal and settles it. */
static VOID Settle(const Place *place, int journal, const JournalHeader *header, PCSZ target)
{
    int file = OpenRetrying(target, O_RDWR | O_NONBLOCK | O_CLOEXEC, 0);
    if (file < 0 && errno != ENOENT) {
        Warn(place, "could not be played back into the preference file");
        return;
    }
    FileState state = file < 0 ? FILE_CHANGED : WeighFile(journal, header, file);
    switch (state) {
        case FILE_OLD:
        case FILE_NEW:
            UnlinkJournal(place, journal);
            break;
        case FILE_TORN:
            if (RollBack(journal, header, file))
                UnlinkJournal(place, journal);
            else
                Warn(place, "could not be played back into the preference file");
            break;
        case FILE_CHANGED:
            KeepAside(place, target);
            break;
        case FILE_UNREADABLE:
            Warn(place, "could not be played back into the preference file");
            break;
    }
    if (file >= 0)
        close(file);
}

/* A temporary journal, "<name>.<pid>.tmp", whose process is gone. */
static BOOL LeftByCrash(int folder, PCSZ entry)
{
    PCSZ mark = strstr(entry, ".journal.");
    if (strncmp(entry, "preferences-", 12) != 0 || !mark)
        return FALSE;
    char *end = NULL;
    long pid = strtol(mark + 9, &end, 10);
    if (pid <= 0 || end == mark + 9 || strcmp(end, ".tmp") != 0 || pid == (long)getpid())
        return FALSE;
    if (kill((pid_t)pid, 0) == 0 || errno != ESRCH)
        return FALSE;
    struct stat status;
    return fstatat(folder, entry, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == geteuid();
}

static VOID RemoveLeftovers(int folder)
{
    int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *directory = listing >= 0 ? fdopendir(listing) : NULL;
    if (!directory) {
        if (listing >= 0)
            close(listing);
        return;
    }
    for (struct dirent *entry; (entry = readdir(directory)) != NULL;)
        if (LeftByCrash(folder, entry->d_name))
            unlinkat(folder, entry->d_name, 0);
    closedir(directory);
}

/* The journal's place for `target` (links resolved); FALSE when there is
   no folder to look in. */
static BOOL FindPlace(PCSZ target, USHORT options, Place *place, PCH resolved)
{
    if (!realpath(target, resolved))
        snprintf(resolved, PATH_MAX, "%s", target);
    place->folder = OpenJournalFolder(options, place->folderPath);
    JournalName(resolved, place->name);
    return place->folder >= 0;
}

VOID RecoverFromJournal(PCSZ target)
{
    Place place;
    CHAR resolved[PATH_MAX];
    if (!FindPlace(target, JOURNAL_FOLDER_WARN, &place, resolved))
        return;
    RemoveLeftovers(place.folder);
    int journal = OpenOwnJournal(&place);
    if (journal >= 0) {
        JournalHeader header;
        JournalCheck check = ReadJournal(journal, resolved, &header);
        if (check == JOURNAL_WHOLE)
            Settle(&place, journal, &header, resolved);
        else
            Warn(&place, check == JOURNAL_OTHER_FILE ? "belongs to another file" : "is damaged");
        close(journal);
    }
    close(place.folder);
}

VOID DropStaleJournal(PCSZ target)
{
    Place place;
    CHAR resolved[PATH_MAX];
    if (!FindPlace(target, 0, &place, resolved))
        return;
    int journal = openat(place.folder, place.name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    CHAR fault[64];
    if (journal >= 0 && OwnJournal(journal, fault, sizeof fault) &&
        flock(journal, LOCK_EX | LOCK_NB) == 0) {
        JournalHeader header;
        /* Another file's journal that happens to share the name stays. */
        if (ReadJournal(journal, resolved, &header) != JOURNAL_OTHER_FILE)
            UnlinkJournal(&place, journal);
    }
    if (journal >= 0)
        close(journal);
    close(place.folder);
}
