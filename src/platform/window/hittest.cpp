// Which window the pointer is over.  The topmost visible window under it
// takes it, deepest first; a window of a CS_HITTEST class is asked with
// WM_HITTEST, and one that answers HT_TRANSPARENT lets the windows below it
// have the pointer (a group box over the controls it frames).
#include <vector>
#include "core.h"

namespace pm::win {
namespace {

// The target within `hwnd`, the point in its coordinates; none when it and
// everything inside it under the point are transparent.
bool HitIn(HWND hwnd, LONG x, LONG y, PointerHit* hit) {
    Window* w = Find(hwnd);
    if (!w) return false;
    // A copy: the procedures asked may change the tree.
    const std::vector<HWND> children = w->children;
    for (HWND c : children) {
        const Window* child = Find(c);
        if (child && ShowsPoint(*child, x, y) && HitIn(c, x - child->x, y - child->y, hit)) return true;
    }
    w = Find(hwnd);
    if (!w) return false;
    SHORT answer = HT_NORMAL;
    if (hwnd != HWND_DESKTOP && (w->classStyle & CS_HITTEST))
        answer = static_cast<SHORT>(SHORT1FROMMR(
            Send(hwnd, WM_HITTEST, MPFROM2SHORT(static_cast<SHORT>(x), static_cast<SHORT>(y)), MPVOID)));
    if (answer == HT_TRANSPARENT) return false;
    *hit = {hwnd, answer};
    return true;
}

}  // namespace

bool ShowsPoint(const Window& w, LONG x, LONG y) {
    return (w.style & WS_VISIBLE) && x >= w.x && y >= w.y && x < w.x + w.cx && y < w.y + w.cy;
}

PointerHit HitTest(POINTL at) {
    PointerHit hit{HWND_DESKTOP, HT_NORMAL};
    const Window* desktop = Find(HWND_DESKTOP);
    if (!desktop || at.x < 0 || at.y < 0 || at.x >= desktop->cx || at.y >= desktop->cy) return {0, HT_NORMAL};
    HitIn(HWND_DESKTOP, at.x, at.y, &hit);
    return hit;
}

}  // namespace pm::win
