// Position, size and z-order of windows, and coordinate mapping.
#include <algorithm>
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// Takes the window out before inserting it again, so its handle stands in the list once. The
// result tells whether the order really changed; SetPos repaints only then. A window whose parent
// is gone gives false.
bool Reorder(Window& w, HWND insertBehind) {
    Window* p = Find(w.parent);
    if (!p) return false;
    auto& list = p->children;
    std::vector<HWND> before = list;
    list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
    InsertBehind(list, w.handle, insertBehind);
    return list != before;
}

// Repaints what a size or move changed.  A top-level window's surface
// keeps its picture, so only what a larger size uncovers is new.
void InvalidateAfterChange(Window& w, const gfx::Rect& oldInParent, bool sized) {
    HWND hwnd = w.handle;
    if (IsTopLevel(w)) {
        if (!sized) return;
        if (w.classStyle & CS_SIZEREDRAW) {
            Invalidate(hwnd, {0, 0, w.cx, w.cy});
            return;
        }
        // Growing from 100 by 50 to 120 by 60 invalidates 100 0 120 60 on the right and 0 50 120
        // 60 at the top. The corner lies in both.
        int oldCx = oldInParent.x1 - oldInParent.x0, oldCy = oldInParent.y1 - oldInParent.y0;
        Invalidate(hwnd, {oldCx, 0, w.cx, w.cy});
        Invalidate(hwnd, {0, oldCy, w.cx, w.cy});
        return;
    }
    // A child draws on its top-level window's surface, so the parent has to paint the place it
    // left, given in the parent's coordinates, and the child itself is painted whole at the new
    // one.
    if (!IsShowing(hwnd)) return;
    Invalidate(w.parent, oldInParent);
    Invalidate(hwnd, {0, 0, w.cx, w.cy});
}

// A client keeps its position within the frame but moves on the screen with it, so it is told as
// well. Any of these sends may destroy windows, which is why the handle is kept and looked up
// again.
void NotifyMove(Window& w) {
    HWND hwnd = w.handle;
    bool frame = HasTrait(w, kFrameWindow);
    if (w.classStyle & CS_MOVENOTIFY) Send(hwnd, WM_MOVE, MPVOID, MPVOID);
    if (!frame || !Find(hwnd)) return;
    HWND client = ChildWithId(*Find(hwnd), FID_CLIENT);
    Window* cw = Find(client);
    if (cw && (cw->classStyle & CS_MOVENOTIFY)) Send(client, WM_MOVE, MPVOID, MPVOID);
}

// The state is changed first and reported last: WM_MOVE and then WM_SIZE go out once position,
// order, visibility and activation are settled, so a procedure that asks for them gets the new
// values.
BOOL SetPos(HWND hwnd, HWND insertBehind, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs) {
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) {
        pm::errors::Set(PMERR_INVALID_HWND);
        return FALSE;
    }
    // From here on the request is read from this structure rather than from the arguments, so
    // whatever the class changes in it takes effect.
    SWP swp{fs, cy, cx, y, x, insertBehind, hwnd};
    // The class may change the request first (the frame maximises here).
    if (!(fs & SWP_NOADJUST)) Send(hwnd, WM_ADJUSTWINDOWPOS, MPFROMP(&swp), MPVOID);
    // The procedure may have destroyed the window.
    w = Find(hwnd);
    if (!w) return FALSE;

    gfx::Rect old{w->x, w->y, w->x + w->cx, w->y + w->cy};
    if (swp.fs & SWP_SIZE) {
        // A negative size becomes 0, so a width of -5 leaves the window with none.
        w->cx = std::max<int>(swp.cx, 0);
        w->cy = std::max<int>(swp.cy, 0);
    }
    if (swp.fs & SWP_MOVE) {
        w->x = swp.x;
        w->y = swp.y;
    }
    // Compared with what the window had, not with the flags: a request for the present size and
    // place counts as neither sized nor moved and sends no messages.
    int oldCx = old.x1 - old.x0, oldCy = old.y1 - old.y0;
    bool sized = w->cx != oldCx || w->cy != oldCy;
    bool moved = w->x != old.x0 || w->y != old.y0;
    if (sized && IsTopLevel(*w)) ResizeSurface(*w);
    if (sized || moved) {
        InvalidateAfterChange(*w, old, sized);
        if (IsTopLevel(*w)) {
            // Both the area it left and the one it now has must be composed again.
            MarkScreenDirty(old);
            MarkWindowArea(*w);
        }
    }
    if ((swp.fs & SWP_ZORDER) && Reorder(*w, swp.hwndInsertBehind)) {
        if (!IsTopLevel(*w) && IsShowing(hwnd)) Invalidate(hwnd, {0, 0, w->cx, w->cy});
        MarkWindowArea(*w);
    }
    // With both flags set the hiding comes last and wins. These calls work on the handle, and `w`
    // is looked up again after them.
    if (swp.fs & SWP_SHOW) SetVisibility(hwnd, true);
    if (swp.fs & SWP_HIDE) SetVisibility(hwnd, false);
    if (swp.fs & SWP_ACTIVATE) Activate(TopLevelOf(hwnd), 0);
    if ((swp.fs & SWP_DEACTIVATE) && TheDesktop().input.active == hwnd) ActivateAnother(hwnd);

    w = Find(hwnd);
    if (w && moved) NotifyMove(*w);
    w = Find(hwnd);
    if (w && sized) {
        // mp1 holds the old size and mp2 the new one, width before height.
        Send(hwnd, WM_SIZE, MPFROM2SHORT(oldCx, oldCy), MPFROM2SHORT(w->cx, w->cy));
    }
    return TRUE;
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;

// Traced afterwards to show the result, so lines for calls that procedures make on the way come
// out first.
BOOL APIENTRY WinSetWindowPos(HWND hwnd, HWND insertBehind, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs) {
    BOOL ok = SetPos(hwnd, insertBehind, x, y, cx, cy, fs);
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinSetWindowPos(" + pm::trace::Hwnd(hwnd) + ", " + pm::trace::Hwnd(insertBehind) +
                        ", " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(cx) +
                        ", " + std::to_string(cy) + ", " + pm::trace::Hex4(fs) + ") = " + std::to_string(ok));
    }
    return ok;
}

BOOL APIENTRY WinQueryWindowPos(HWND hwnd, PSWP pswp) {
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    if (!pswp) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // Only the maximised and minimised states are reported as flags, and the window to insert
    // behind is given as 0. The position is relative to the parent.
    USHORT fs = 0;
    if (w->style & WS_MAXIMIZED) fs |= SWP_MAXIMIZE;
    if (w->style & WS_MINIMIZED) fs |= SWP_MINIMIZE;
    *pswp = SWP{fs,
                static_cast<SHORT>(w->cy),
                static_cast<SHORT>(w->cx),
                static_cast<SHORT>(w->y),
                static_cast<SHORT>(w->x),
                0,
                hwnd};
    return TRUE;
}

BOOL APIENTRY WinQueryWindowRect(HWND hwnd, PRECTL rect) {
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    if (!rect) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    *rect = RECTL{0, 0, w->cx, w->cy};
    return TRUE;
}

// Goes through screen coordinates and changes the points in place. With `from` at 100, 50 and `to`
// at 30, 20, the point 5, 5 becomes 75, 35. A count of 0 is accepted even without an array.
BOOL APIENTRY WinMapWindowPoints(HWND from, HWND to, PPOINTL points, SHORT count) {
    if (!Checked(from) || !Checked(to)) return FALSE;
    if (count < 0 || (count > 0 && !points)) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    int fx, fy, tx, ty;
    ScreenOrigin(from, &fx, &fy);
    ScreenOrigin(to, &tx, &ty);
    for (SHORT i = 0; i < count; ++i) {
        points[i].x += fx - tx;
        points[i].y += fy - ty;
    }
    return TRUE;
}
