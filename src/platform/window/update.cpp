// Update rectangles: what needs painting, and when WM_PAINT is due.
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

gfx::Rect Bounds(const Window& w) { return {0, 0, w.cx, w.cy}; }

// The area and the same area of every descendant: children paint after
// their parent and so over what it erased.
void AddUpdate(HWND hwnd, const gfx::Rect& area) {
    Window* w = Find(hwnd);
    if (!w) return;
    gfx::Rect a = area.Intersect(Bounds(*w));
    if (a.Empty()) return;
    w->update = w->update.Union(a);
    for (HWND child : w->children) {
        Window* c = Find(child);
        AddUpdate(child, a.Offset(-c->x, -c->y));
    }
}

// Takes `cut` out of `r` where what is left is still a rectangle.
gfx::Rect Subtract(const gfx::Rect& r, const gfx::Rect& cut) {
    gfx::Rect c = cut.Intersect(r);
    if (c.Empty()) return r;
    if (c == r) return {};
    if (c.x0 == r.x0 && c.x1 == r.x1) {
        if (c.y0 == r.y0) return {r.x0, c.y1, r.x1, r.y1};
        if (c.y1 == r.y1) return {r.x0, r.y0, r.x1, c.y0};
    }
    if (c.y0 == r.y0 && c.y1 == r.y1) {
        if (c.x0 == r.x0) return {c.x1, r.y0, r.x1, r.y1};
        if (c.x1 == r.x1) return {r.x0, r.y0, c.x0, r.y1};
    }
    return r;
}

void ValidateTree(HWND hwnd, const gfx::Rect& area, bool children) {
    Window* w = Find(hwnd);
    if (!w) return;
    w->update = Subtract(w->update, area);
    if (!children) return;
    for (HWND child : w->children) {
        Window* c = Find(child);
        ValidateTree(child, area.Offset(-c->x, -c->y), true);
    }
}

// The first window of `w`'s tree in paint order that waits for WM_PAINT;
// asked on every turn of the queue, so it stops at the first and never
// enters a hidden window.
HWND FirstToPaint(const Window& w, HWND filter) {
    if (!(w.style & WS_VISIBLE)) return 0;
    if (!w.update.Empty() && (!filter || IsWithin(w.handle, filter))) return w.handle;
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
        if (HWND hwnd = FirstToPaint(*Find(*it), filter)) return hwnd;
    }
    return 0;
}

}  // namespace

void Invalidate(HWND hwnd, const gfx::Rect& area) {
    Window* w = Find(hwnd);
    if (!w || hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return;
    AddUpdate(hwnd, area);
    // Siblings above the window, and above each ancestor, paint after it
    // and must paint again over what it draws.
    gfx::Rect a = area.Intersect(Bounds(*w)).Offset(w->x, w->y);
    for (Window* c = w; !a.Empty() && !IsTopLevel(*c);) {
        Window* p = Find(c->parent);
        if (!p) return;
        for (HWND s : p->children) {
            if (s == c->handle) break;
            Window* sw = Find(s);
            AddUpdate(s, a.Offset(-sw->x, -sw->y));
        }
        a = a.Intersect(Bounds(*p)).Offset(p->x, p->y);
        c = p;
    }
}

void InvalidateEverything() {
    std::vector<HWND> tops = Find(HWND_DESKTOP)->children;
    for (HWND top : tops) {
        if (Window* w = Find(top)) AddUpdate(top, Bounds(*w));
    }
    MarkScreenDirty();
}

void Validate(HWND hwnd, const gfx::Rect& area) { ValidateTree(hwnd, area, false); }

HWND NextToPaint(HWND filter) {
    Window* desktop = Find(HWND_DESKTOP);
    if (!desktop) return 0;
    for (auto it = desktop->children.rbegin(); it != desktop->children.rend(); ++it) {
        if (HWND hwnd = FirstToPaint(*Find(*it), filter)) return hwnd;
    }
    return 0;
}

void PaintNow(HWND hwnd) {
    std::vector<HWND> order;
    PaintOrder(hwnd, &order);
    for (HWND h : order) {
        Window* w = Find(h);
        if (!w || w->update.Empty() || !IsShowing(h)) continue;
        QMSG q{h, WM_PAINT, MPVOID, MPVOID, Now(), {}};
        WinDispatchMsg(kHab, &q);
    }
}

}  // namespace pm::win

using namespace pm::win;
namespace gfx = pm::gfx;

BOOL APIENTRY WinInvalidateRect(HWND hwnd, PRECTL rect, BOOL includeChildren) {
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinInvalidateRect(" + pm::trace::Hwnd(hwnd) + ", " + RectText(rect) + ", " +
                        std::to_string(includeChildren) + ") = " + std::to_string(Find(hwnd) ? 1 : 0));
    }
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    // Children are always included: nothing clips them out of their
    // parent's painting, so they must paint again after it.
    if (hwnd == HWND_DESKTOP) {
        gfx::Rect area = rect ? ToRect(*rect) : gfx::Rect{0, 0, w->cx, w->cy};
        std::vector<HWND> tops = w->children;
        for (HWND top : tops) {
            if (Window* t = Find(top)) Invalidate(top, area.Offset(-t->x, -t->y));
        }
        return TRUE;
    }
    Invalidate(hwnd, rect ? ToRect(*rect) : Bounds(*w));
    return TRUE;
}

BOOL APIENTRY WinValidateRect(HWND hwnd, PRECTL rect, BOOL includeChildren) {
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    ValidateTree(hwnd, rect ? ToRect(*rect) : Bounds(*w), includeChildren != FALSE);
    return TRUE;
}

BOOL APIENTRY WinQueryUpdateRect(HWND hwnd, PRECTL rect) {
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    gfx::Rect u = w->update.Intersect(Bounds(*w));
    if (rect) *rect = u.Empty() ? RECTL{0, 0, 0, 0} : ToRectl(u);
    return !u.Empty();
}

BOOL APIENTRY WinUpdateWindow(HWND hwnd) {
    bool ok = Find(hwnd) != nullptr;
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinUpdateWindow(" + pm::trace::Hwnd(hwnd) + ") = " + std::to_string(ok));
    }
    if (!Checked(hwnd)) return FALSE;
    PaintNow(hwnd);
    return TRUE;
}
