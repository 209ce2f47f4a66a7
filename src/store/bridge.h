/* Exchanging preferences with the live system and the user profile. */
#ifndef VARNEK_BRIDGE_H
#define VARNEK_BRIDGE_H

#include "appstate.h"

VOID CapturePreference(SHORT slot);
VOID ApplyPreference(SHORT slot);
VOID SetSystemValue(SHORT id, LONG value);
VOID WritePermanent(SHORT slot);

#endif
