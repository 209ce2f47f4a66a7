/* --list: the names that Restore would offer, for the shell and for
   completion.  No window is made and the desktop session is not read, so
   any problem is told on stderr instead of in a box. */
#include <stdio.h>
#include <string.h>

#include "appstate.h"
#include "commandline.h"
#include "preferences.h"
#include "preffile.h"
#include "report.h"
#include "terminal.h"

static VOID TellFileUsed(VOID) {
    CHAR readEcho[ECHO_SIZE], saveEcho[ECHO_SIZE];
    PCSZ read = PmEchoText(appState.preferenceFilePath, readEcho, sizeof readEcho);
    PCSZ save = PmEchoText(appState.saveFilePath, saveEcho, sizeof saveEcho);
    /* A path found by the search is absolute; the bare name means none was. */
    if (!strchr(read, '/') && !strchr(save, '/'))
        fprintf(stderr,
                "varnek: no preference file in the current directory or along DPATH;"
                " a save creates " PREFERENCE_FILE_NAME " in the current directory\n");
    else if (!strchr(read, '/'))
        fprintf(stderr, "varnek: no preference file found; a save creates %s\n", save);
    else if (strcmp(read, save) != 0)
        fprintf(stderr, "varnek: preference file %s (only read); a save writes %s\n", read, save);
    else
        fprintf(stderr, "varnek: preference file %s\n", read);
}

int ListPreferences(BOOL verbose, BOOL swatches) {
    ReportOnTerminal();
    if (!GrowPreferenceList()) {
        ReportFatal("Not enough memory");
        return 1;
    }
    ReadPreferenceFile();
    if (verbose) TellFileUsed();
    for (SHORT slot = 1; slot < preferenceList.count; ++slot) {
        PutOnTerminal(preferenceList.records[slot].name, stdout);
        if (swatches) PrintSwatches(&preferenceList.records[slot]);
        putchar('\n');
    }
    FreePreferenceList();
    if (fflush(stdout) != 0 || ferror(stdout)) {
        perror("varnek: the names could not be printed");
        return 1;
    }
    return FatalReported() ? 1 : 0;
}
