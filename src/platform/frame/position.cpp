// Maximising, minimising and restoring a frame: WinSetWindowPos asks for
// it, WM_ADJUSTWINDOWPOS turns the request into a real place and size.
#include "frame.h"

namespace pm::frame {
namespace {

// Where the caller asked the frame to go, taking what it did not give from
// where the frame is now.
Geometry Requested(HWND frame, const SWP& swp) {
    Geometry g = PositionOf(frame);
    if (swp.fs & SWP_MOVE) {
        g.x = swp.x;
        g.y = swp.y;
    }
    if (swp.fs & SWP_SIZE) {
        g.cx = swp.cx;
        g.cy = swp.cy;
    }
    return g;
}

// A frame coming back from its icon is shown and active (so on top).
void RestoreFromIcon(FrameState& state, SWP* swp) {
    HideIcon(state);
    swp->fs |= SWP_SHOW | SWP_ACTIVATE;
}

void Put(SWP* swp, const Geometry& g) {
    swp->x = g.x;
    swp->y = g.y;
    swp->cx = g.cx;
    swp->cy = g.cy;
    swp->fs |= SWP_MOVE | SWP_SIZE;
}

}  // namespace

Geometry MaximizedGeometry(HWND frame, const FrameState& state) {
    HWND parent = WinQueryWindow(frame, QW_PARENT, FALSE);
    RECTL r{};
    WinQueryWindowRect(parent ? parent : HWND_DESKTOP, &r);
    const Metrics m = QueryMetrics(state.border);
    // The sizing border lies just outside the screen.
    return {static_cast<SHORT>(r.xLeft - m.borderX), static_cast<SHORT>(r.yBottom - m.borderY),
            static_cast<SHORT>(r.xRight - r.xLeft + 2 * m.borderX),
            static_cast<SHORT>(r.yTop - r.yBottom + 2 * m.borderY)};
}

void AdjustPosition(HWND frame, FrameState& state, SWP* swp, HWND client) {
    if (!swp) return;
    ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
    const bool minimized = style & WS_MINIMIZED, maximized = style & WS_MAXIMIZED;
    // Restoring an icon that was maximised before goes back to maximised;
    // the client is told what will really happen.
    if ((swp->fs & SWP_RESTORE) && minimized && state.maximizedBeforeMinimize)
        swp->fs = static_cast<USHORT>((swp->fs & ~SWP_RESTORE) | SWP_MAXIMIZE);
    if (client) WinSendMsg(client, WM_ADJUSTWINDOWPOS, MPFROMP(swp), 0);

    if (swp->fs & SWP_MINIMIZE) {
        if (!minimized) {
            state.maximizedBeforeMinimize = maximized;
            if (!maximized) state.restore = PositionOf(frame);
        }
        swp->fs = static_cast<USHORT>(
            (swp->fs & ~(SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE | SWP_MAXIMIZE | SWP_RESTORE)) |
            SWP_HIDE);
        style = (style | WS_MINIMIZED) & ~static_cast<ULONG>(WS_MAXIMIZED);
        WinSetWindowULong(frame, QWL_STYLE, style);
        ShowIcon(frame, state);
    } else if (swp->fs & SWP_MAXIMIZE) {
        if (!maximized && !minimized) state.restore = Requested(frame, *swp);
        if (minimized) RestoreFromIcon(state, swp);
        Put(swp, MaximizedGeometry(frame, state));
        swp->fs &= static_cast<USHORT>(~SWP_RESTORE);
        style = (style | WS_MAXIMIZED) & ~static_cast<ULONG>(WS_MINIMIZED);
        WinSetWindowULong(frame, QWL_STYLE, style);
    } else if (swp->fs & SWP_RESTORE) {
        if (minimized) RestoreFromIcon(state, swp);
        if (minimized || maximized) Put(swp, state.restore);
        style &= ~static_cast<ULONG>(WS_MAXIMIZED | WS_MINIMIZED);
        WinSetWindowULong(frame, QWL_STYLE, style);
    } else {
        return;
    }
    // The maximise button turns into the restore button and back.
    if (HWND buttons = win::ChildFromId(frame, FID_MINMAX)) WinInvalidateRect(buttons, nullptr, FALSE);
}

}  // namespace pm::frame
