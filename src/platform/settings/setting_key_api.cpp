// PmQuerySettingKey: the key table, defaults and accepted ranges as one
// public row per setting, in the order of the profile and preference files.
#include <algorithm>

#include "pm_settings.h"
#include "pm_sys.h"
#include "pm_win.h"
#include "settings/system_keys.h"

namespace {

using namespace pm::settings;

struct Range {
    SHORT index;
    LONG minimum, maximum;
};

// What each value may be: a border the frame can lay out, the two switches,
// intervals a 16-bit timer can run, and the mouse messages (button 1 or 2
// down, up or double click) that may open the task list.
constexpr Range kRanges[] = {
    {SV_CXSIZEBORDER, 1, 16},
    {SV_ALARM, 0, 1},
    {SV_CURSORRATE, 0, 5000},
    {SV_DBLCLKTIME, 100, 5000},
    {SV_SWAPBUTTON, 0, 1},
    {SV_TASKLISTMOUSEACCESS, WM_BUTTON1DOWN, WM_BUTTON2DBLCLK},
};
static_assert(std::size(kRanges) == kValueKeys.size());

void Fill(PSETTINGKEY out, std::string_view key, SHORT kind, LONG index, LONG defaultValue,
          LONG minimum, LONG maximum) {
    *out = SETTINGKEY{};
    std::copy_n(key.data(), std::min(key.size(), sizeof out->szKey - 1), out->szKey);
    out->fsKind = kind;
    out->lIndex = index;
    out->lDefault = defaultValue;
    out->lMinimum = minimum;
    out->lMaximum = maximum;
}

}  // namespace

extern "C" BOOL APIENTRY PmQuerySettingKey(USHORT row, PSETTINGKEY key) {
    if (!key || row >= CSETTINGS) return FALSE;
    if (row < kColourCount) {
        Fill(key, kColourKeys[row].key, SETTING_COLOR, kFirstColour + row, kColourKeys[row].defaultRgb,
             0, 0xFFFFFF);
        return TRUE;
    }
    const ValueKey& v = kValueKeys[row - kColourCount];
    const Range* r = std::find_if(std::begin(kRanges), std::end(kRanges),
                                  [&](const Range& each) { return each.index == v.index; });
    Fill(key, v.key, SETTING_VALUE, v.index, kLiveDefaults[LiveSlot(v.index)], r->minimum, r->maximum);
    return TRUE;
}
