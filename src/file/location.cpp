#include "location.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include "appstate.h"
#include "fileio.h"
#include "preffile.h"

#define SEARCH_HERE_THEN_VARIABLE (SEARCH_CUR_DIRECTORY | SEARCH_ENVIRONMENT)

typedef USHORT(APIENTRY *PathQuery)(USHORT, PCSZ, PCSZ, PBYTE, USHORT);

/* A path the desktop gives for the file, else the bare name: a file in the
   current directory. */
static VOID AskForPath(PathQuery query, PCH path)
{
    if (query(SEARCH_HERE_THEN_VARIABLE, "DPATH", PREFERENCE_FILE_NAME, (PBYTE)path, PATH_SIZE) !=
        NO_ERROR)
        strcpy(path, PREFERENCE_FILE_NAME);
    /* Whatever the query left, the path is a terminated text. */
    path[PATH_SIZE - 1] = '\0';
}

VOID FindPreferenceFile(VOID)
{
    AskForPath(DosSearchPath, appState.preferenceFilePath);
    AskForPath(PmQuerySavePath, appState.saveFilePath);
}

BOOL MakeSaveFolder(VOID)
{
    CHAR folder[PATH_SIZE];
    PCSZ name = FolderOf(appState.saveFilePath, folder, sizeof folder);
    if (!name)
        return FALSE;
    /* A bare name, or a file at the root: no folder to make. */
    if (name == appState.saveFilePath || strcmp(folder, "/") == 0)
        return TRUE;
    struct stat status;
    if (stat(folder, &status) == 0)
        return TRUE;
    for (PCH slash = strchr(folder + 1, '/');; slash = strchr(slash + 1, '/')) {
        if (slash)
            *slash = '\0';
        BOOL made = mkdir(folder, 0700) == 0 || errno == EEXIST;
        if (!slash)
            return made;
        *slash = '/';
        if (!made)
            return FALSE;
    }
}
