// The live settings as the preference file orders them.
#pragma once
#include <array>

#include "pm_types.h"

namespace pmdesk {

struct LiveSettings {
    std::array<LONG, 32> colours;  // SYSCLR_BUTTONLIGHT on
    std::array<LONG, 6> values;    // BorderWidth, Beep, CursorBlinkRate, DoubleClickSpeed,
                                   // SwapMouseButtons, TaskListMouseAccess
};

LiveSettings QueryLive();

}  // namespace pmdesk
