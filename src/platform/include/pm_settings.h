/* The desktop's own table of its 38 settings: the key names under which
   the user profile (PM_Colors, PM_ControlPanel) and a preference file hold
   them, their built-in defaults and the values each accepts.  Programs that
   edit settings (the Control Panel, pmdesk) read it here instead of keeping
   a copy of their own. */
#ifndef PM_SETTINGS_H
#define PM_SETTINGS_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define SETTING_COLOR 0
#define SETTING_VALUE 1
#define CSETTINGS 38 /* rows: the 32 colours from SYSCLR_BUTTONLIGHT on, then the six values */

typedef struct _SETTINGKEY {
    CHAR szKey[22]; /* "ButtonLight" ... "TaskListMouseAccess" */
    SHORT fsKind;   /* SETTING_COLOR or SETTING_VALUE */
    LONG lIndex;    /* the SYSCLR_ or SV_ index; BorderWidth is SV_CXSIZEBORDER */
    LONG lDefault;  /* 0x00RRGGBB, or the value */
    LONG lMinimum;  /* accepted values: 0 to 0xFFFFFF for a colour */
    LONG lMaximum;
    USHORT usSince; /* the first system version that has it (0x0A0A: 10.10), as DosGetVersion gives it */
} SETTINGKEY, *PSETTINGKEY;

/* Fills `key` with row `row` (0 to CSETTINGS - 1); FALSE for no such row. */
BOOL APIENTRY PmQuerySettingKey(USHORT row, PSETTINGKEY key);

#ifdef __cplusplus
}
#endif

#endif
