/*
 * Walks the setting rows and asks the desktop for each colour or value; the colours have to come
 * first, so that row 32 lands in values[0].
 */
#include "live.h"

#include "pm_settings.h"
#include "pm_sys.h"
#include "pm_win.h"

namespace pmdesk {

LiveSettings QueryLive() {
    LiveSettings live{};
    SETTINGKEY key;
    for (USHORT row = 0; PmQuerySettingKey(row, &key); ++row) {
        if (key.fsKind == SETTING_COLOR) live.colours[row] = WinQuerySysColor(HWND_DESKTOP, key.lIndex, 0);
        else
            live.values[row - live.colours.size()] =
                WinQuerySysValue(HWND_DESKTOP, static_cast<SHORT>(key.lIndex));
    }
    return live;
}

}  // namespace pmdesk
