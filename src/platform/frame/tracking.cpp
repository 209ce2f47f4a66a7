// The system menu's Move and Size: the frame follows the arrow keys a step
// at a time until Enter keeps the new place or Esc puts it back.  Size
// moves the edges the arrows pick (the first Left or Right picks that
// side, the first Up or Down the top or bottom), never below the frame's
// smallest size.  Moving the mouse takes over, and a click ends it as
// Enter does.  The frame holds the focus and the pointer meanwhile, so
// that neither the client nor a dialog's controls take these keys; should
// something else take the focus, the tracking ends as Esc ends it, so the
// pointer is not kept by a frame that no longer hears the keys.
#include "frame.h"

namespace pm::frame {
namespace {

constexpr int kStep = 8;  // pixels an arrow moves the frame or an edge

// Moves the frame, or the tracked edges, by dx, dy.  Size picks the edge
// a first move goes towards.
void Shift(HWND frame, FrameState& state, int dx, int dy) {
    Geometry g = PositionOf(frame);
    if (state.tracking == SC_MOVE) {
        g.x = static_cast<SHORT>(g.x + dx);
        g.y = static_cast<SHORT>(g.y + dy);
        PlaceFrame(frame, g);
        return;
    }
    if (dx && !(state.trackEdges & (kLeft | kRight))) state.trackEdges |= dx < 0 ? kLeft : kRight;
    if (dy && !(state.trackEdges & (kBottom | kTop))) state.trackEdges |= dy < 0 ? kBottom : kTop;
    PlaceFrame(frame, Resized(frame, state, g, state.trackEdges, dx, dy));
}

void Finish(HWND frame, FrameState& state, bool keep) {
    if (!keep) PlaceFrame(frame, state.trackFrom);
    HWND focus = state.trackFocus;
    state.tracking = 0;
    state.trackEdges = 0;
    state.trackFocus = 0;
    if (WinQueryCapture(HWND_DESKTOP, FALSE) == frame) WinSetCapture(HWND_DESKTOP, 0);
    if (WinQueryFocus(HWND_DESKTOP, FALSE) == frame && focus && WinIsWindow(0, focus))
        WinSetFocus(HWND_DESKTOP, focus);
}

}  // namespace

bool StartTracking(HWND frame, FrameState& state, USHORT command) {
    if (state.tracking || !IsNormalSize(frame)) return false;
    if (command == SC_SIZE && state.border != Border::Sizing) return false;
    state.tracking = command;
    state.trackFrom = PositionOf(frame);
    state.trackEdges = 0;
    state.trackPointerSeen = false;
    state.trackFocus = WinQueryFocus(HWND_DESKTOP, FALSE);
    WinSetFocus(HWND_DESKTOP, frame);
    WinSetCapture(HWND_DESKTOP, frame);
    return true;
}

bool TrackKey(HWND frame, FrameState& state, MPARAM mp1, MPARAM mp2) {
    if (!state.tracking) return false;
    const USHORT flags = SHORT1FROMMP(mp1);
    if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return true;  // swallowed while tracking
    switch (SHORT2FROMMP(mp2)) {
        case VK_LEFT: Shift(frame, state, -kStep, 0); break;
        case VK_RIGHT: Shift(frame, state, kStep, 0); break;
        case VK_DOWN: Shift(frame, state, 0, -kStep); break;
        case VK_UP: Shift(frame, state, 0, kStep); break;
        case VK_ENTER:
        case VK_NEWLINE: Finish(frame, state, true); break;
        case VK_ESC: Finish(frame, state, false); break;
        default: break;
    }
    return true;
}

bool TrackPointer(HWND frame, FrameState& state, POINTL at) {
    if (!state.tracking) return false;
    const POINTL now = InFrameParent(frame, frame, at);
    // The first report only says where the pointer is; the frame follows
    // it from there.
    if (state.trackPointerSeen)
        Shift(frame, state, now.x - state.trackPointer.x, now.y - state.trackPointer.y);
    state.trackPointerSeen = true;
    state.trackPointer = now;
    return true;
}

bool EndTrackingByPointer(HWND frame, FrameState& state) {
    if (!state.tracking) return false;
    Finish(frame, state, true);
    return true;
}

void TrackingLostFocus(HWND frame, FrameState& state) {
    if (state.tracking) Finish(frame, state, false);
}

bool IsTracking(HWND frame) {
    const FrameState* state = Frames::Find(frame);
    return state && state->tracking;
}

}  // namespace pm::frame
