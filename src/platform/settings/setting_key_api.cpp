// PmQuerySettingKey: the desktop's settings table (settings/system_keys.h)
// as one public row per setting, in the order of the profile and preference
// files.
#include <algorithm>

#include "pm_settings.h"
#include "settings/system_keys.h"

using pm::settings::SettingKind;
using pm::settings::SettingRow;

extern "C" BOOL APIENTRY PmQuerySettingKey(USHORT row, PSETTINGKEY key) {
    if (!key || row >= CSETTINGS) return FALSE;
    const SettingRow& r = pm::settings::kSettings[row];
    *key = SETTINGKEY{};
    std::copy_n(r.key.data(), std::min(r.key.size(), sizeof key->szKey - 1), key->szKey);
    key->fsKind = r.kind == SettingKind::Colour ? SETTING_COLOR : SETTING_VALUE;
    key->lIndex = r.index;
    key->lDefault = r.defaultValue;
    key->lMinimum = r.minimum;
    key->lMaximum = r.maximum;
    key->usSince = r.since;
    return TRUE;
}
