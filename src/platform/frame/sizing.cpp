// Resizing a frame by dragging its sizing border.
#include <algorithm>
#include "frame.h"
#include "pm_sys.h"

namespace pm::frame {

// The casts to SHORT restore the sign. Under capture the pointer can be left of or below the
// window, and 0xFFFB must then read as -5, not 65531.
POINTL MousePoint(MPARAM mp1) {
    return {static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
}

// The left and bottom sides belong to the rectangle, the right and top do not, so a point on the
// line between two neighbouring buttons hits just one.
bool Contains(const RECTL& r, POINTL p) {
    return p.x >= r.xLeft && p.x < r.xRight && p.y >= r.yBottom && p.y < r.yTop;
}

// Dragging the left or bottom edge moves the frame's own origin under the pointer, so drags are
// measured in the parent's coordinates, which stay put.
POINTL InFrameParent(HWND hwnd, HWND frame, POINTL at) {
    HWND parent = WinQueryWindow(frame, QW_PARENT, FALSE);
    WinMapWindowPoints(hwnd, parent ? parent : HWND_DESKTOP, &at, 1);
    return at;
}

unsigned EdgesAt(const FrameState& state, int cx, int cy, POINTL at) {
    if (state.border != Border::Sizing) return 0;
    if (at.x < 0 || at.y < 0 || at.x >= cx || at.y >= cy) return 0;
    // The grab area is as wide as the border, and a corner reaches along
    // each edge as far as the title bar is high.
    const int gx = std::max<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER), 1);
    const int gy = std::max<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER), 1);
    const int title = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    const int reachX = gx + title, reachY = gy + title;
    unsigned edges = 0;
    if (at.x < gx) edges |= kLeft;
    if (at.x >= cx - gx) edges |= kRight;
    if (at.y < gy) edges |= kBottom;
    if (at.y >= cy - gy) edges |= kTop;
    // Corners grow only from an edge already hit, so points inside the border never count. In a
    // 200 by 100 frame with border 4 and title height 20, the point 2, 90 is on the left edge and
    // above 76, so it takes the top left corner; 50, 98 is top alone.
    if (edges & (kLeft | kRight)) {
        if (at.y < reachY) edges |= kBottom;
        if (at.y >= cy - reachY) edges |= kTop;
    }
    if (edges & (kBottom | kTop)) {
        if (at.x < reachX) edges |= kLeft;
        if (at.x >= cx - reachX) edges |= kRight;
    }
    return edges;
}

bool IsNormalSize(HWND frame) {
    return !(WinQueryWindowULong(frame, QWL_STYLE) & (WS_MAXIMIZED | WS_MINIMIZED));
}

// Saves the pointer and the frame's geometry as they are now; the whole drag is worked out from
// these two. A nonzero sizingEdges is what marks a drag as running.
bool StartSizing(HWND frame, FrameState& state, POINTL at) {
    if (!IsNormalSize(frame)) return false;
    const Geometry g = PositionOf(frame);
    const unsigned edges = EdgesAt(state, g.cx, g.cy, at);
    if (!edges) return false;
    state.sizingEdges = edges;
    state.sizingStart = InFrameParent(frame, frame, at);
    state.sizingFrom = g;
    WinSetCapture(HWND_DESKTOP, frame);
    return true;
}

// The edge opposite the dragged one stays where it is, even at the minimum. Take x 100, width 200,
// minimum 104 and the left edge dragged 150 to the right: the width stops at 104 and x becomes
// 196, so the right edge is still at 300.
Geometry Resized(HWND frame, const FrameState& state, const Geometry& from, unsigned edges, int dx, int dy) {
    int minCx = 0, minCy = 0;
    MinimumSize(QueryMetrics(state.border), PartsOf(frame, state), &minCx, &minCy);
    int x = from.x, y = from.y, cx = from.cx, cy = from.cy;
    if (edges & kRight) cx = std::max(from.cx + dx, minCx);
    if (edges & kLeft) {
        cx = std::max(from.cx - dx, minCx);
        x = from.x + from.cx - cx;
    }
    if (edges & kTop) cy = std::max(from.cy + dy, minCy);
    if (edges & kBottom) {
        cy = std::max(from.cy - dy, minCy);
        y = from.y + from.cy - cy;
    }
    return {static_cast<SHORT>(x), static_cast<SHORT>(y), static_cast<SHORT>(cx), static_cast<SHORT>(cy)};
}

void PlaceFrame(HWND frame, const Geometry& g) {
    const Geometry now = PositionOf(frame);
    // Many pointer moves change nothing, for instance at the minimum size, and need no call.
    if (now.x == g.x && now.y == g.y && now.cx == g.cx && now.cy == g.cy) return;
    const USHORT fs = (now.cx == g.cx && now.cy == g.cy) ? SWP_MOVE : SWP_MOVE | SWP_SIZE;
    WinSetWindowPos(frame, 0, g.x, g.y, g.cx, g.cy, fs);
}

bool TrackSizing(HWND frame, FrameState& state, POINTL at) {
    if (!state.sizingEdges) return false;
    const POINTL now = InFrameParent(frame, frame, at);
    // The distance is taken from the start of the drag, not the last move, so after overrunning
    // the minimum the pointer must come all the way back before the frame grows again.
    PlaceFrame(frame, Resized(frame, state, state.sizingFrom, state.sizingEdges, now.x - state.sizingStart.x,
                              now.y - state.sizingStart.y));
    return true;
}

// The last move has already placed the frame, so only the mark and the capture are cleared.
bool EndSizing(FrameState& state) {
    if (!state.sizingEdges) return false;
    state.sizingEdges = 0;
    WinSetCapture(HWND_DESKTOP, 0);
    return true;
}

}  // namespace pm::frame
