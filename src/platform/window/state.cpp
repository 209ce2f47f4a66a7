/*
 * Looks windows up by handle in the one desktop's map and answers questions of ancestry,
 * visibility, position and paint order by climbing parent links. The walks go through Find, so
 * each ends at a stop of its own or when a parent handle resolves to nothing. Positions are stored
 * relative to the parent, and adding them up on the way gives screen or surface coordinates. Child
 * lists run from topmost to bottom, which painting reads backwards and insertion has to keep.
 */
#include "state.h"
#include <algorithm>
#include <cstring>
#include "errors/errors.h"
#include "internal.h"
#include "pm_sys.h"

namespace pm::win {

Desktop& TheDesktop() {
    static Desktop desktop;
    return desktop;
}

Window* Find(HWND hwnd) {
    auto& windows = TheDesktop().tree.windows;
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : it->second.get();
}

Window* Checked(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) errors::Set(PMERR_INVALID_HWND);
    return w;
}

bool IsTopLevel(const Window& w) { return w.parent == HWND_DESKTOP; }

bool IsWithin(HWND hwnd, HWND ancestor) {
    for (Window* w = Find(hwnd); w; w = Find(w->parent)) {
        if (w->handle == ancestor) return true;
    }
    return false;
}

HWND TopLevelOf(HWND hwnd) {
    for (Window* w = Find(hwnd); w; w = Find(w->parent)) {
        if (IsTopLevel(*w)) return w->handle;
    }
    return 0;
}

// The desktop's own style is not looked at, and a chain that ends without reaching the desktop
// counts as not showing.
bool IsShowing(HWND hwnd) {
    for (Window* w = Find(hwnd); w; w = Find(w->parent)) {
        if (w->handle == HWND_DESKTOP) return true;
        if (!(w->style & WS_VISIBLE)) return false;
    }
    return false;
}

bool IsEnabledDeep(HWND hwnd) {
    for (Window* w = Find(hwnd); w && w->handle != HWND_DESKTOP; w = Find(w->parent)) {
        if (w->style & WS_DISABLED) return false;
    }
    return true;
}

void ScreenOrigin(HWND hwnd, int* x, int* y) {
    *x = *y = 0;
    for (Window* w = Find(hwnd); w && w->handle != HWND_DESKTOP; w = Find(w->parent)) {
        *x += w->x;
        *y += w->y;
    }
}

void SurfaceOrigin(HWND hwnd, int* x, int* y) {
    *x = *y = 0;
    for (Window* w = Find(hwnd); w && !IsTopLevel(*w); w = Find(w->parent)) {
        if (w->handle == HWND_DESKTOP || w->handle == HWND_OBJECT) return;
        *x += w->x;
        *y += w->y;
    }
}

gfx::Rect SurfaceClip(HWND hwnd) {
    Window* w = Find(hwnd);
    // Without a top-level ancestor the loop below would have no proper place to stop. A child at
    // (10, 10) sized 100 by 50 in an 80 by 40 top-level window starts as {10, 10, 110, 60} and is
    // cut to {10, 10, 80, 40}.
    if (!w || !TopLevelOf(hwnd)) return {};
    int ox = 0, oy = 0;
    SurfaceOrigin(hwnd, &ox, &oy);
    gfx::Rect clip{ox, oy, ox + w->cx, oy + w->cy};
    // Each ancestor up to the top-level window cuts the rectangle.
    for (Window* a = w; !IsTopLevel(*a);) {
        a = Find(a->parent);
        if (!a) return {};
        int ax = 0, ay = 0;
        SurfaceOrigin(a->handle, &ax, &ay);
        clip = clip.Intersect({ax, ay, ax + a->cx, ay + a->cy});
    }
    return clip;
}

void PaintOrder(HWND root, std::vector<HWND>* out) {
    Window* w = Find(root);
    if (!w) return;
    out->push_back(root);
    std::vector<HWND> children = w->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) PaintOrder(*it, out);
}

HWND ChildWithId(const Window& parent, USHORT id) {
    for (HWND child : parent.children) {
        if (Find(child)->id == id) return child;
    }
    return 0;
}

HWND ChildFromId(HWND parent, USHORT id) {
    const Window* p = Find(parent);
    return p ? ChildWithId(*p, id) : 0;
}

void InsertBehind(std::vector<HWND>& list, HWND hwnd, HWND insertBehind) {
    auto at = std::find(list.begin(), list.end(), insertBehind);
    if (insertBehind == HWND_BOTTOM) {
        list.push_back(hwnd);
    } else if (at != list.end()) {
        // The list is topmost first, so the next position is directly beneath insertBehind.
        list.insert(at + 1, hwnd);
    } else {
        list.insert(list.begin(), hwnd);
    }
}

ULONG Now() {
    const Desktop& d = TheDesktop();
    // Under a script real time plays no part: the clock stands still until AdvanceTime moves it.
    if (d.input.script) return d.queue.scriptTime;
    auto elapsed = std::chrono::steady_clock::now() - d.queue.started;
    return static_cast<ULONG>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

SHORT CopyOut(const std::string& text, SHORT cchMax, PCH buffer) {
    // One byte is kept for the terminator: "Hello" with cchMax 4 copies "Hel" and returns 3.
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(cchMax - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<SHORT>(n);
}

gfx::Rect ToRect(const RECTL& r) { return {r.xLeft, r.yBottom, r.xRight, r.yTop}; }

RECTL ToRectl(const gfx::Rect& r) { return {r.x0, r.y0, r.x1, r.y1}; }

}  // namespace pm::win
