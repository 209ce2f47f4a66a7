// The alarm: a beep, when the user has not turned it off (SV_ALARM).
#include "core.h"
#include "pm_sys.h"
#include "settings/settings.h"

using namespace pm::win;

BOOL APIENTRY WinAlarm(HWND /*hwndDesktop*/, USHORT type) {
    if (type > WA_ERROR) return FALSE;
    if (pm::settings::Value(SV_ALARM) != 0 && TheDesktop().host.backend) TheDesktop().host.backend->Beep();
    return TRUE;
}
