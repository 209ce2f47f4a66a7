/* The rule by which preference names are the same: byte for byte, with
   only the letters A to Z folded to a to z. */
#ifndef VARNEK_NAMES_H
#define VARNEK_NAMES_H

#include "appstate.h"

/* Equal up to and including the terminating NUL, A to Z folded. */
BOOL PreferenceNamesEqual(PCSZ a, PCSZ b);

/* A hash of the name as folded, so that names equal by the rule above hash
   alike. */
ULONG HashPreferenceName(PCSZ name);

#endif
