#include "failure.h"

#include <stdio.h>

#include "appstate.h"
#include "report.h"

VOID ReportFileFailure(PCSZ path, PCSZ action)
{
    CHAR message[64 + PATH_SIZE];
    snprintf(message, sizeof message, "The preference file %s cannot be %s.", path, action);
    ReportFatal(message);
}
