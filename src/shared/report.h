/* Speaking to the user: message boxes and the pointer. */
#ifndef VARNEK_REPORT_H
#define VARNEK_REPORT_H

#include "pm.h"

/* From now on, with no window to own a box, reports go to stderr as one
   line each (the command-line options that only print). */
VOID ReportOnTerminal(VOID);
/* TRUE once ReportFatal has been called while reporting on the terminal. */
BOOL FatalReported(VOID);
VOID ReportFatal(PCSZ text);
VOID ShowNotice(PCSZ text);
VOID ReportPmError(VOID);
VOID ShowWaitPointer(VOID);
VOID ShowArrowPointer(VOID);

#endif
