/*
 * Sorts a system value index into settable or fixed: settings::Value asks for the fixed metric
 * first and looks up a live slot only when there is none.
 */
#include "settings/system_keys.h"

#include "config/config.h"
#include "pm_sys.h"

namespace pm::settings {

int LiveSlot(SHORT index) {
    // The slot also indexes `live.values`: with the live indices 0, 1, 4, 5, 6, 9, 67, index 5 is
    // slot 3.
    for (int i = 0; i < kLiveCount; ++i)
        if (kLiveIndices[i] == index) return i;
    return -1;
}

std::optional<LONG> FixedMetric(SHORT index) {
    switch (index) {
        case SV_CXSCREEN: return config::Get().screenWidth;
        case SV_CYSCREEN: return config::Get().screenHeight;
        case SV_CYTITLEBAR:
        case SV_CYMENU: return 20;
        case SV_CXVSCROLL:
        case SV_CYHSCROLL:
        case SV_CYVSCROLLARROW:
        case SV_CXHSCROLLARROW:
        case SV_CYVSLIDER:
        case SV_CXHSLIDER: return 16;
        case SV_CXBORDER:
        case SV_CYBORDER: return 1;
        case SV_CXDLGFRAME:
        case SV_CYDLGFRAME: return 3;
        case SV_CXMINMAXBUTTON:
        case SV_CYMINMAXBUTTON: return 20;
        case SV_CXDBLCLK:
        case SV_CYDBLCLK: return 4;
        case SV_CXICON:
        case SV_CYICON:
        case SV_CXPOINTER:
        case SV_CYPOINTER: return 32;
        case SV_CMOUSEBUTTONS: return 2;
        case SV_FIRSTSCROLLRATE: return 200;
        case SV_SCROLLRATE: return 50;
        // Empty rather than 0, so that callers go on to the live values.
        default: return std::nullopt;
    }
}

}  // namespace pm::settings
