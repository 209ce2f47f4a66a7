// The desktop's own table of its settings: the profile keys the system
// starts from, their built-in defaults, and the fixed metrics.
#pragma once
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include "pm_settings.h"
#include "pm_sys.h"
#include "pm_types.h"
#include "pm_win.h"

namespace pm::settings {

constexpr LONG kFirstColour = -41;  // SYSCLR_BUTTONLIGHT
constexpr LONG kLastColour = -10;   // SYSCLR_HELPHILITE
constexpr int kColourCount = 32;

// One row per setting, in the order of the profile and preference files:
// everything the desktop knows of it.  The lists below are derived from
// these rows, so adding a setting is adding its row.
enum class SettingKind { Colour, Value };
struct SettingRow {
    std::string_view key;  // under "PM_Colors" or "PM_ControlPanel"
    SettingKind kind;
    SHORT index;        // SYSCLR_ or SV_ index
    SHORT alsoIndex;    // a second system value it sets (BorderWidth: both sizing borders); -1 for none
    LONG defaultValue;  // 0x00RRGGBB for a colour
    LONG minimum, maximum;
    USHORT since;  // the first system version that has it, as DosGetVersion gives it
};

namespace rows {
constexpr USHORT k1010 = 0x0A0A, k1020 = 0x0A14;
constexpr SettingRow Colour(std::string_view key, SHORT index, LONG rgb, USHORT since) {
    return {key, SettingKind::Colour, index, -1, rgb, 0, 0xFFFFFF, since};
}
constexpr SettingRow Value(std::string_view key, SHORT index, SHORT alsoIndex, LONG value, LONG minimum,
                           LONG maximum, USHORT since) {
    return {key, SettingKind::Value, index, alsoIndex, value, minimum, maximum, since};
}
}  // namespace rows

// What each value may be: a border the frame can lay out, the two switches,
// intervals a 16-bit timer can run, and the mouse messages (button 1 or 2
// down, up or double click) that may open the task list.  Version 10.10
// has the colours from WindowStaticText on and the first five values.
inline constexpr std::array<SettingRow, CSETTINGS> kSettings = {{
    rows::Colour("ButtonLight", SYSCLR_BUTTONLIGHT, 0xFFFFFF, rows::k1020),
    rows::Colour("ButtonMiddle", SYSCLR_BUTTONMIDDLE, 0xCCCCCC, rows::k1020),
    rows::Colour("ButtonDark", SYSCLR_BUTTONDARK, 0x808080, rows::k1020),
    rows::Colour("ButtonDefault", SYSCLR_BUTTONDEFAULT, 0x000000, rows::k1020),
    rows::Colour("TitleBottom", SYSCLR_TITLEBOTTOM, 0xCCCCCC, rows::k1020),
    rows::Colour("Shadow", SYSCLR_SHADOW, 0x808080, rows::k1020),
    rows::Colour("IconText", SYSCLR_ICONTEXT, 0x000000, rows::k1020),
    rows::Colour("DialogBackground", SYSCLR_DIALOGBACKGROUND, 0xFFFFFF, rows::k1020),
    rows::Colour("HiliteForeground", SYSCLR_HILITEFOREGROUND, 0xFFFFFF, rows::k1020),
    rows::Colour("HiliteBackground", SYSCLR_HILITEBACKGROUND, 0x000000, rows::k1020),
    rows::Colour("InactiveTitleTextBgnd", SYSCLR_INACTIVETITLETEXTBGND, 0x000000, rows::k1020),
    rows::Colour("ActiveTitleTextBgnd", SYSCLR_ACTIVETITLETEXTBGND, 0x000000, rows::k1020),
    rows::Colour("InactiveTitleText", SYSCLR_INACTIVETITLETEXT, 0x000000, rows::k1020),
    rows::Colour("ActiveTitleText", SYSCLR_ACTIVETITLETEXT, 0xFFFFFF, rows::k1020),
    rows::Colour("OutputText", SYSCLR_OUTPUTTEXT, 0x000000, rows::k1020),
    rows::Colour("WindowStaticText", SYSCLR_WINDOWSTATICTEXT, 0x000080, rows::k1010),
    rows::Colour("Scrollbar", SYSCLR_SCROLLBAR, 0xE0E0E0, rows::k1010),
    rows::Colour("Background", SYSCLR_BACKGROUND, 0xCCCCCC, rows::k1010),
    rows::Colour("ActiveTitle", SYSCLR_ACTIVETITLE, 0x004080, rows::k1010),
    rows::Colour("InactiveTitle", SYSCLR_INACTIVETITLE, 0xCCCCCC, rows::k1010),
    rows::Colour("Menu", SYSCLR_MENU, 0xFFFFFF, rows::k1010),
    rows::Colour("Window", SYSCLR_WINDOW, 0xFFFFFF, rows::k1010),
    rows::Colour("WindowFrame", SYSCLR_WINDOWFRAME, 0x808080, rows::k1010),
    rows::Colour("MenuText", SYSCLR_MENUTEXT, 0x000000, rows::k1010),
    rows::Colour("WindowText", SYSCLR_WINDOWTEXT, 0x000000, rows::k1010),
    rows::Colour("TitleText", SYSCLR_TITLETEXT, 0xFFFFFF, rows::k1010),
    rows::Colour("ActiveBorder", SYSCLR_ACTIVEBORDER, 0xFFFF00, rows::k1010),
    rows::Colour("InactiveBorder", SYSCLR_INACTIVEBORDER, 0xCCCCCC, rows::k1010),
    rows::Colour("AppWorkspace", SYSCLR_APPWORKSPACE, 0xFFFFFF, rows::k1010),
    rows::Colour("HelpBackground", SYSCLR_HELPBACKGROUND, 0xFFFFFF, rows::k1010),
    rows::Colour("HelpText", SYSCLR_HELPTEXT, 0x00007F, rows::k1010),
    rows::Colour("HelpHilite", SYSCLR_HELPHILITE, 0x007F7F, rows::k1010),
    rows::Value("BorderWidth", SV_CXSIZEBORDER, SV_CYSIZEBORDER, 4, 1, 16, rows::k1010),
    rows::Value("Beep", SV_ALARM, -1, 1, 0, 1, rows::k1010),
    rows::Value("CursorBlinkRate", SV_CURSORRATE, -1, 700, 0, 5000, rows::k1010),
    rows::Value("DoubleClickSpeed", SV_DBLCLKTIME, -1, 500, 100, 5000, rows::k1010),
    rows::Value("SwapMouseButtons", SV_SWAPBUTTON, -1, 0, 0, 1, rows::k1010),
    rows::Value("TaskListMouseAccess", SV_TASKLISTMOUSEACCESS, -1, WM_BUTTON2DOWN, WM_BUTTON1DOWN,
                WM_BUTTON2DBLCLK, rows::k1020),
}};

struct ColourKey {
    std::string_view key;  // under "PM_Colors"
    LONG defaultRgb;
};
struct ValueKey {
    std::string_view key;  // under "PM_ControlPanel"
    SHORT index;
    SHORT alsoIndex;  // BorderWidth sets both sizing borders; -1 otherwise
};

namespace rows {
constexpr int Count(SettingKind kind) {
    int n = 0;
    for (const SettingRow& r : kSettings) n += r.kind == kind;
    return n;
}
constexpr int kValueCount = Count(SettingKind::Value);
static_assert(Count(SettingKind::Colour) == kColourCount);

constexpr std::array<ColourKey, kColourCount> ColourKeys() {
    std::array<ColourKey, kColourCount> out{};
    for (int slot = 0; slot < kColourCount; ++slot)
        out[slot] = {kSettings[slot].key, kSettings[slot].defaultValue};
    return out;
}
constexpr std::array<ValueKey, kValueCount> ValueKeys() {
    std::array<ValueKey, kValueCount> out{};
    for (int v = 0; v < kValueCount; ++v) {
        const SettingRow& r = kSettings[kColourCount + v];
        out[v] = {r.key, r.index, r.alsoIndex};
    }
    return out;
}
// Every system value a value row sets, with its default, in index order.
constexpr int LiveCount() {
    int n = 0;
    for (const SettingRow& r : kSettings)
        if (r.kind == SettingKind::Value) n += r.alsoIndex >= 0 ? 2 : 1;
    return n;
}
constexpr std::array<std::pair<SHORT, LONG>, LiveCount()> Live() {
    std::array<std::pair<SHORT, LONG>, LiveCount()> out{};
    int n = 0;
    for (const SettingRow& r : kSettings) {
        if (r.kind != SettingKind::Value) continue;
        out[n++] = {r.index, r.defaultValue};
        if (r.alsoIndex >= 0) out[n++] = {r.alsoIndex, r.defaultValue};
    }
    std::sort(out.begin(), out.end());
    return out;
}
constexpr bool ColoursInIndexOrder() {
    for (int slot = 0; slot < kColourCount; ++slot)
        if (kSettings[slot].kind != SettingKind::Colour || kSettings[slot].index != kFirstColour + slot)
            return false;
    return true;
}
static_assert(ColoursInIndexOrder(), "the colour rows come first, from SYSCLR_BUTTONLIGHT on");
}  // namespace rows

// Indexed by colour index + 41.
inline constexpr std::array<ColourKey, kColourCount> kColourKeys = rows::ColourKeys();
inline constexpr std::array<ValueKey, rows::kValueCount> kValueKeys = rows::ValueKeys();

// The system values that a program may set and the session shares, in
// index order (0, 1, 4, 5, 6, 9, 67), and their defaults.
constexpr int kLiveCount = rows::LiveCount();
inline constexpr std::array<SHORT, kLiveCount> kLiveIndices = [] {
    std::array<SHORT, kLiveCount> out{};
    for (int i = 0; i < kLiveCount; ++i) out[i] = rows::Live()[i].first;
    return out;
}();
inline constexpr std::array<LONG, kLiveCount> kLiveDefaults = [] {
    std::array<LONG, kLiveCount> out{};
    for (int i = 0; i < kLiveCount; ++i) out[i] = rows::Live()[i].second;
    return out;
}();

constexpr std::string_view kColoursApp = "PM_Colors";
constexpr std::string_view kControlPanelApp = "PM_ControlPanel";

// Position of a live index in kLiveIndices, or -1.
int LiveSlot(SHORT index);
// A metric that never changes (screen size comes from the configuration).
std::optional<LONG> FixedMetric(SHORT index);

}  // namespace pm::settings
