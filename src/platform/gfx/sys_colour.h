// The live system colour of a SYSCLR_ index, as the stand-in's controls
// paint with it: read at each paint so that a change shows at once.
#pragma once
#include "gfx/surface.h"
#include "pm_sys.h"
#include "pm_win.h"

namespace pm::gfx {

inline Rgb SysColour(LONG index) {
    return static_cast<Rgb>(WinQuerySysColor(HWND_DESKTOP, index, 0)) & 0xFFFFFF;
}

}  // namespace pm::gfx
