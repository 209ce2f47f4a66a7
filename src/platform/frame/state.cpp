/*
 * Finds a frame's record from one of its controls, and reads a window's place into a Geometry.
 */
#include "state.h"

namespace pm::frame {

FrameState* FrameOfControl(HWND control, HWND* frame) {
    HWND parent = WinQueryWindow(control, QW_PARENT, FALSE);
    if (frame) *frame = parent;
    return Frames::Find(parent);
}

Geometry PositionOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return {swp.x, swp.y, swp.cx, swp.cy};
}

}  // namespace pm::frame
