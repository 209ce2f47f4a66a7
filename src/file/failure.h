/* Telling the user that the preference file failed them. */
#ifndef VARNEK_FILE_FAILURE_H
#define VARNEK_FILE_FAILURE_H

#include "pm.h"

/* "The preference file <path> cannot be <action>." as a fatal report. */
VOID ReportFileFailure(PCSZ path, PCSZ action);

#endif
