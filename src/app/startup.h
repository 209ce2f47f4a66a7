/* Start-up, the message loop and shutdown. */
#ifndef VARNEK_STARTUP_H
#define VARNEK_STARTUP_H

#include "pm.h"

/* Runs the program with the first command-line argument (NULL for none)
   and ends the process (exit codes in run_end.h); never returns. */
VOID RunVarnek(PCSZ name);

#endif
