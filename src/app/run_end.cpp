/* The end of a run.  When the desktop ends the program (a signal, the
   display lost) no box can be shown, so the program says on stderr what it
   could not save: the user typed nothing that asked for it. */
#include "run_end.h"

#include <stdio.h>

#include "appstate.h"

/* "2 deleted preferences were not written", or that nothing was lost. */
static VOID DescribeUnsaved(PCH text, size_t size) {
    SHORT deleted = appState.unsavedDeletions;
    if (deleted > 0)
        snprintf(text, size, "%d deleted preference%s not written", deleted,
                 deleted == 1 ? " was" : "s were");
    else if (appState.writeFailed)
        snprintf(text, size, "the preference file %s was not written", appState.saveFilePath);
    else
        snprintf(text, size, "nothing was left unsaved");
}

USHORT EndOfRun(BOOL restoredFromCommandLine) {
    CHAR unsaved[64 + PATH_SIZE];
    DescribeUnsaved(unsaved, sizeof unsaved);
    LONG exitCode;
    if (PmReportEndRequest(appState.anchorBlock, unsaved, &exitCode)) return (USHORT)exitCode;
    /* A restore asked for on the command line that did not take must not
       look like success to the script that asked for it. */
    return restoredFromCommandLine && appState.pmCallFailed ? 1 : 0;
}
