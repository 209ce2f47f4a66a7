/*
 * Supplies built-in settings as constant tables and two lookups that keep no state. LiveSlot turns
 * a system value index into a position that serves both kLiveIndices and kLiveDefaults, while
 * FixedMetric answers for a separate set of indices. An index known to neither yields -1 from the
 * one and nullopt from the other.
 */
#include "settings/system_keys.h"

#include "config/config.h"
#include "pm_sys.h"

namespace pm::settings {

// The order is the lookup: index -41 lands on entry 0, ButtonLight, and -10 on entry 31,
// HelpHilite, so an entry inserted midway would shift the colours after it.
const std::array<ColourKey, kColourCount> kColourKeys = {{
    {"ButtonLight", 0xFFFFFF},        {"ButtonMiddle", 0xCCCCCC},
    {"ButtonDark", 0x808080},         {"ButtonDefault", 0x000000},
    {"TitleBottom", 0xCCCCCC},        {"Shadow", 0x808080},
    {"IconText", 0x000000},           {"DialogBackground", 0xFFFFFF},
    {"HiliteForeground", 0xFFFFFF},   {"HiliteBackground", 0x000000},
    {"InactiveTitleTextBgnd", 0x000000}, {"ActiveTitleTextBgnd", 0x000000},
    {"InactiveTitleText", 0x000000},  {"ActiveTitleText", 0xFFFFFF},
    {"OutputText", 0x000000},         {"WindowStaticText", 0x000080},
    {"Scrollbar", 0xE0E0E0},          {"Background", 0xCCCCCC},
    {"ActiveTitle", 0x004080},        {"InactiveTitle", 0xCCCCCC},
    {"Menu", 0xFFFFFF},               {"Window", 0xFFFFFF},
    {"WindowFrame", 0x808080},        {"MenuText", 0x000000},
    {"WindowText", 0x000000},         {"TitleText", 0xFFFFFF},
    {"ActiveBorder", 0xFFFF00},       {"InactiveBorder", 0xCCCCCC},
    {"AppWorkspace", 0xFFFFFF},       {"HelpBackground", 0xFFFFFF},
    {"HelpText", 0x00007F},           {"HelpHilite", 0x007F7F},
}};

const std::array<SHORT, kLiveCount> kLiveIndices = {
    SV_SWAPBUTTON, SV_DBLCLKTIME, SV_CXSIZEBORDER, SV_CYSIZEBORDER,
    SV_ALARM,      SV_CURSORRATE, SV_TASKLISTMOUSEACCESS};
// Matched to kLiveIndices by position alone, so both lists must change together; SV_DBLCLKTIME in
// slot 1 starts at 500.
const std::array<LONG, kLiveCount> kLiveDefaults = {0, 500, 4, 4, 1, 700, 116};

// Six keys fill all seven live slots because BorderWidth names two.
const std::array<ValueKey, 6> kValueKeys = {{
    {"BorderWidth", SV_CXSIZEBORDER, SV_CYSIZEBORDER},
    {"Beep", SV_ALARM, -1},
    {"CursorBlinkRate", SV_CURSORRATE, -1},
    {"DoubleClickSpeed", SV_DBLCLKTIME, -1},
    {"SwapMouseButtons", SV_SWAPBUTTON, -1},
    {"TaskListMouseAccess", SV_TASKLISTMOUSEACCESS, -1},
}};

int LiveSlot(SHORT index) {
    for (int i = 0; i < kLiveCount; ++i)
        if (kLiveIndices[i] == index) return i;
    // Callers must test for this before using the result as an array position.
    return -1;
}

// Live values such as SV_CXSIZEBORDER have no case here and give nullopt, which stays distinct
// from a metric of 0.
std::optional<LONG> FixedMetric(SHORT index) {
    switch (index) {
        case SV_CXSCREEN: return config::Get().screenWidth;
        case SV_CYSCREEN: return config::Get().screenHeight;
        case SV_CYTITLEBAR: case SV_CYMENU: return 20;
        case SV_CXVSCROLL: case SV_CYHSCROLL: case SV_CYVSCROLLARROW: case SV_CXHSCROLLARROW:
        case SV_CYVSLIDER: case SV_CXHSLIDER: return 16;
        case SV_CXBORDER: case SV_CYBORDER: return 1;
        case SV_CXDLGFRAME: case SV_CYDLGFRAME: return 3;
        case SV_CXMINMAXBUTTON: case SV_CYMINMAXBUTTON: return 20;
        case SV_CXDBLCLK: case SV_CYDBLCLK: return 4;
        case SV_CXICON: case SV_CYICON: case SV_CXPOINTER: case SV_CYPOINTER: return 32;
        case SV_CMOUSEBUTTONS: return 2;
        case SV_FIRSTSCROLLRATE: return 200;
        case SV_SCROLLRATE: return 50;
        default: return std::nullopt;
    }
}

}  // namespace pm::settings
