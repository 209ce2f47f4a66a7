// Putting a frame's controls and client where the layout says.
#include "frame.h"

namespace pm::frame {
namespace {

void Place(HWND frame, USHORT id, const RECTL& r) {
    HWND child = win::ChildFromId(frame, id);
    if (!child) return;
    SWP now{};
    WinQueryWindowPos(child, &now);
    const SHORT x = static_cast<SHORT>(r.xLeft), y = static_cast<SHORT>(r.yBottom);
    const SHORT cx = static_cast<SHORT>(r.xRight - r.xLeft), cy = static_cast<SHORT>(r.yTop - r.yBottom);
    // Every move is traced and repaints; leave a control that is in place.
    if (now.x == x && now.y == y && now.cx == cx && now.cy == cy) return;
    // Placing is not a request of the control's own: a client that tracks its
    // frame through WM_ADJUSTWINDOWPOS hears of the frame's changes only.
    WinSetWindowPos(child, 0, x, y, cx, cy, SWP_MOVE | SWP_SIZE | SWP_NOADJUST);
}

}  // namespace

Parts PartsOf(HWND frame, const FrameState& state) {
    Parts p;
    p.titleBar = win::ChildFromId(frame, FID_TITLEBAR) != 0;
    p.sysMenu = win::ChildFromId(frame, FID_SYSMENU) != 0;
    p.menu = win::ChildFromId(frame, FID_MENU) != 0;
    p.vscroll = win::ChildFromId(frame, FID_VERTSCROLL) != 0;
    p.hscroll = win::ChildFromId(frame, FID_HORZSCROLL) != 0;
    if (win::ChildFromId(frame, FID_MINMAX)) {
        const int n = ButtonCount(state.createFlags);
        p.buttons = n ? n : 2;
    }
    return p;
}

Layout CurrentLayout(HWND frame, const FrameState& state) {
    RECTL r{};
    WinQueryWindowRect(frame, &r);
    return ComputeLayout(r.xRight - r.xLeft, r.yTop - r.yBottom, QueryMetrics(state.border),
                         PartsOf(frame, state));
}

void LayoutFrame(HWND frame, const FrameState& state) {
    const Layout l = CurrentLayout(frame, state);
    Place(frame, FID_TITLEBAR, l.titleBar);
    Place(frame, FID_SYSMENU, l.sysMenu);
    Place(frame, FID_MINMAX, l.minMax);
    Place(frame, FID_MENU, l.menu);
    Place(frame, FID_VERTSCROLL, l.vscroll);
    Place(frame, FID_HORZSCROLL, l.hscroll);
    Place(frame, FID_CLIENT, l.client);
}

}  // namespace pm::frame
