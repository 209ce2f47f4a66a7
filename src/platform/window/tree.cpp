// The window tree: relatives, ids, hit-testing, parent and owner.
#include <algorithm>
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"

namespace pm::win {
namespace {

// Steps through the parent's topmost-first list: 1 goes to the window beneath, -1 to the one
// above. From the last of three windows, step 1 gives index 3, which is out of range and returns
// 0.
HWND Sibling(const Window& w, int step) {
    Window* p = Find(w.parent);
    if (!p) return 0;
    auto& list = p->children;
    auto it = std::find(list.begin(), list.end(), w.handle);
    if (it == list.end()) return 0;
    long i = (it - list.begin()) + step;
    return i >= 0 && i < static_cast<long>(list.size()) ? list[i] : 0;
}

// The owner as a sibling of the window: the owner or the ancestor of it
// that shares the window's parent.
HWND FrameOwner(const Window& w) {
    for (Window* o = Find(w.owner); o; o = Find(o->parent)) {
        if (o->parent == w.parent) return o->handle;
    }
    return 0;
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;

HWND APIENTRY WinQueryWindow(HWND hwnd, SHORT cmd, BOOL /*lock*/) {
    Window* w = Checked(hwnd);
    if (!w) return 0;
    switch (cmd) {
        case QW_PARENT: return w->parent;
        case QW_OWNER: return w->owner;
        case QW_NEXT: return Sibling(*w, 1);
        case QW_PREV: return Sibling(*w, -1);
        case QW_TOP: return w->children.empty() ? 0 : w->children.front();
        case QW_BOTTOM: return w->children.empty() ? 0 : w->children.back();
        case QW_NEXTTOP:
        case QW_PREVTOP: {
            // The start may lie at any depth; the step is taken from the top-level window that
            // holds it.
            Window* top = Find(TopLevelOf(hwnd));
            return top ? Sibling(*top, cmd == QW_NEXTTOP ? 1 : -1) : 0;
        }
        case QW_FRAMEOWNER: return FrameOwner(*w);
        default: pm::errors::Set(PMERR_PARAMETER_OUT_OF_RANGE); return 0;
    }
}

HWND APIENTRY WinWindowFromID(HWND parent, USHORT id) {
    Window* p = Checked(parent);
    if (!p) return 0;
    HWND child = ChildWithId(*p, id);
    if (!child) pm::errors::Set(PMERR_WINDOW_NOT_FOUND);
    return child;
}

HWND APIENTRY WinWindowFromPoint(HWND parent, PPOINTL ptl, BOOL children, BOOL /*lock*/) {
    Window* p = Checked(parent);
    if (!p || !ptl) return 0;
    LONG x = ptl->x, y = ptl->y;
    // The point is relative to the parent's lower-left corner, and the far edges lie outside: with
    // cx 100, x may be 0 to 99.
    if (x < 0 || y < 0 || x >= p->cx || y >= p->cy) return 0;
    // Topmost visible child under the point, then deeper when asked.
    for (HWND found = parent;;) {
        Window* f = Find(found);
        HWND hit = 0;
        for (HWND c : f->children) {
            Window* cw = Find(c);
            if (ShowsPoint(*cw, x, y)) {
                hit = c;
                // The point is moved into the child's coordinates for the next level down: (50,
                // 40) in a child at (30, 10) becomes (20, 30).
                x -= cw->x;
                y -= cw->y;
                break;
            }
        }
        if (!hit) return found;
        if (!children) return hit;
        found = hit;
    }
}

BOOL APIENTRY WinSetParent(HWND hwnd, HWND newParent, BOOL /*redraw*/) {
    Window* w = Checked(hwnd);
    Window* p = Checked(newParent);
    if (!w || !p) return FALSE;
    // IsWithin also covers newParent being hwnd itself. A window placed inside its own subtree
    // would close a loop of parent links, and the walks that climb them would not end.
    if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT || IsWithin(newParent, hwnd)) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    if (w->parent == newParent) return TRUE;
    // This has to run while the old parent link still stands, since both the visibility test and
    // the area to repaint depend on it.
    if (IsShowing(hwnd)) Invalidate(w->parent, {w->x, w->y, w->x + w->cx, w->y + w->cy});
    if (Window* old = Find(w->parent)) {
        auto& list = old->children;
        list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    }
    // Presentation spaces refer to the surface, which is replaced or freed below, so they go
    // first.
    DropPresentationSpaces(hwnd);
    w->parent = newParent;
    // The window arrives on top of its new siblings, with x and y unchanged but now counted from
    // the new parent.
    p->children.insert(p->children.begin(), hwnd);
    // This reads the new parent: a desktop child needs a surface of its own, any other window
    // gives its surface up.
    if (IsTopLevel(*w)) {
        AttachSurface(*w);
    } else {
        w->surface.reset();
    }
    Invalidate(hwnd, {0, 0, w->cx, w->cy});
    MarkScreenDirty();
    return TRUE;
}

BOOL APIENTRY WinSetOwner(HWND hwnd, HWND newOwner) {
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    // A newOwner of 0 is accepted and clears the owner.
    if (newOwner && !Checked(newOwner)) return FALSE;
    w->owner = newOwner;
    return TRUE;
}
