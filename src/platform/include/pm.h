/* The PM and kernel stand-in, whole. */
#ifndef PM_H
#define PM_H

#include "pm_dialog.h"
#include "pm_echo.h"
#include "pm_gpi.h"
#include "pm_kernel.h"
#include "pm_menu.h"
#include "pm_preview.h"
#include "pm_schemes.h"
#include "pm_settings.h"
#include "pm_sys.h"
#include "pm_text.h"
#include "pm_types.h"
#include "pm_win.h"

#endif
