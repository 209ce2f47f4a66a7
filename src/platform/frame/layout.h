// Where a frame puts its border, frame controls and client.  Pure
// arithmetic over the system metrics, so the rules can be checked apart
// from any window.
#pragma once
#include "pm_win.h"
#include "state.h"

namespace pm::frame {

struct Metrics {
    int borderX = 0, borderY = 0;
    int titleHeight = 0;    // SV_CYTITLEBAR
    int buttonWidth = 0;    // SV_CXMINMAXBUTTON, each of the min/max buttons
    int menuHeight = 0;     // SV_CYMENU
    int vscrollWidth = 0;   // SV_CXVSCROLL
    int hscrollHeight = 0;  // SV_CYHSCROLL
    int scrollArrow = 0;    // SV_CYVSCROLLARROW
};

// The frame controls present.
struct Parts {
    bool titleBar = false, sysMenu = false, menu = false;
    bool vscroll = false, hscroll = false;
    int buttons = 0;  // 0, 1 or 2 buttons in the FID_MINMAX control
};

// Rectangles in frame coordinates; an absent part has an empty rectangle.
struct Layout {
    RECTL inside{};  // within the border
    RECTL titleBar{}, sysMenu{}, minMax{}, menu{}, vscroll{}, hscroll{};
    RECTL client{};
};

Border BorderOf(ULONG createFlags, ULONG style);
Metrics QueryMetrics(Border border);
Layout ComputeLayout(int cx, int cy, const Metrics& m, const Parts& parts);
// The smallest frame in which every control keeps its room.
void MinimumSize(const Metrics& m, const Parts& parts, int* cx, int* cy);
int ButtonCount(ULONG createFlags);

}  // namespace pm::frame
