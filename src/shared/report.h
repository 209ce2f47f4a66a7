/* Speaking to the user: message boxes and the pointer. */
#ifndef VARNEK_REPORT_H
#define VARNEK_REPORT_H

#include "pm.h"

VOID ReportFatal(PCSZ text);
VOID ShowNotice(PCSZ text);
VOID ReportPmError(VOID);
VOID ShowWaitPointer(VOID);
VOID ShowArrowPointer(VOID);

#endif
