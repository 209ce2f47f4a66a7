/* How a run ends: its exit code, and the line that says what was not
   saved when the desktop ended the program. */
#ifndef VARNEK_RUN_END_H
#define VARNEK_RUN_END_H

#include "pm.h"

/* After the message loop: 0; 1 when a command-line restore's settings calls
   failed; what the desktop asks for when it ended the program itself (a
   signal, the display lost), after one line on stderr. */
USHORT EndOfRun(BOOL restoredFromCommandLine);

#endif
