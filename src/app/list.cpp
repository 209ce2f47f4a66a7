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
    /* A path found by the search is absolute; the bare name means none was. */
    CHAR echo[ECHO_SIZE];
    if (strchr(appState.preferenceFilePath, '/'))
        fprintf(stderr, "varnek: preference file %s\n",
                PmEchoText(appState.preferenceFilePath, echo, sizeof echo));
    else
        fprintf(stderr,
                "varnek: no preference file in the current directory or along DPATH;"
                " a save creates " PREFERENCE_FILE_NAME " in the current directory\n");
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
