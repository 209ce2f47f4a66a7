// The WC_SCROLLBAR window, vertical (SBS_VERT) or horizontal.  It reports
// the user's requests to its owner as WM_VSCROLL or WM_HSCROLL and moves its slider only when told to
// (SBM_SETPOS, SBM_SETSCROLLBAR), so the owner decides where it stands.
#pragma once
#include "pm_menu.h"
#include "scroll_geometry.h"

namespace pm::scrollbar {

struct ScrollData {
    ScrollRange range;
    ScrollPart held = ScrollPart::None;  // the part button 1 went down on
    POINTL pointer{0, 0};                // latest pointer while held
    int grab = 0;                        // pointer less the slider's leading edge, while dragging
    int dragTop = 0;                     // slider's leading edge drawn while dragging
    SHORT trackPos = 0;                  // latest position reported while dragging
};

// The timer that repeats a held arrow or page area.
inline constexpr USHORT kRepeatTimer = 0x7F01;

MRESULT EXPENTRY ScrollBarProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
ScrollGeometry GeometryOf(HWND hwnd);
void PaintScrollBar(HWND hwnd, const ScrollData& data);

}  // namespace pm::scrollbar
