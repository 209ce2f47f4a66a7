#include "failure.h"

#include <stdio.h>

#include "appstate.h"
#include "report.h"
#include "terminal.h"

VOID ReportFileFailure(PCSZ path, PCSZ action)
{
    CHAR shown[PATH_SIZE], message[64 + PATH_SIZE];
    /* The path is the file system's, in the locale's character set. */
    FromTerminal(path, shown, sizeof shown);
    snprintf(message, sizeof message, "The preference file %s cannot be %s.", shown, action);
    ReportFatal(message);
}
