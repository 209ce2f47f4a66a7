#include "failure.h"

#include <stdio.h>

#include "appstate.h"
#include "report.h"
#include "terminal.h"

VOID ReportFileFailure(PCSZ action)
{
    CHAR path[PATH_SIZE], message[64 + PATH_SIZE];
    /* The path is the file system's, in the locale's character set. */
    FromTerminal(appState.preferenceFilePath, path, sizeof path);
    snprintf(message, sizeof message, "The preference file %s cannot be %s.", path, action);
    ReportFatal(message);
}
