/* Where the help frame goes the first time in a run. */
#ifndef VARNEK_HELP_GEOMETRY_H
#define VARNEK_HELP_GEOMETRY_H

#include "appstate.h"

/* The right half of the screen, from a quarter of its height up, trimmed so
   that the client holds a whole number of lines of the desktop font. */
HelpGeometry FirstHelpGeometry(VOID);

#endif
