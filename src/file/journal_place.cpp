/*
 * Opens the state folder and derives a journal's name from its target's path. The same path gives
 * the same name at every start, which is how a journal is found again; should two paths share a
 * sum, the path stored inside tells them apart.
 */
#include "journal_place.h"

#include <inttypes.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include "journal_format.h"

int OpenJournalFolder(USHORT options, PCH path)
{
    CHAR folder[PATH_MAX], why[ECHO_SIZE + 128];
    int fd = -1;
    if (PmQueryStateFolder("varnek", folder, sizeof folder) != NO_ERROR)
        return -1;
    USHORT making = options & JOURNAL_FOLDER_MAKE ? STATE_FOLDER_MAKE : STATE_FOLDER_OPEN;
    USHORT rc = PmOpenStateFolder(folder, making, &fd, why, sizeof why);
    // Other failures give -1 without a message.
    if (rc == ERROR_ACCESS_DENIED && (options & JOURNAL_FOLDER_WARN))
        fprintf(stderr, "varnek: %s\n", why);
    if (path)
        strcpy(path, folder);
    return rc == NO_ERROR ? fd : -1;
}

VOID JournalName(PCSZ target, PCH name)
{
    uint64_t sum = AddToSum(JOURNAL_SUM_START, target, strlen(target));
    snprintf(name, JOURNAL_NAME_SIZE, "preferences-%016" PRIx64 ".journal", sum);
}
