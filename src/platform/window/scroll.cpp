// Scrolling a window's picture: the pixels move, and only the strip they
// uncover is painted again.
#include <algorithm>
#include "core.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

constexpr SHORT kRgnError = 0, kRgnNull = 1, kRgnRect = 2;

// Bits without a name are added as one decimal number, and no flags at all read "0".
std::string FlagsText(USHORT flags) {
    std::string s;
    if (flags & SW_SCROLLCHILDREN) s = "SW_SCROLLCHILDREN";
    if (flags & SW_INVALIDATERGN) s += s.empty() ? "SW_INVALIDATERGN" : "|SW_INVALIDATERGN";
    USHORT other = flags & ~(SW_SCROLLCHILDREN | SW_INVALIDATERGN);
    if (other || s.empty()) s += (s.empty() ? "" : "|") + std::to_string(other);
    return s;
}

// What of `area` moving by (dx, dy) leaves behind: a strip per direction.
std::vector<gfx::Rect> Uncovered(const gfx::Rect& a, int dx, int dy) {
    // For the area 0 0 100 50, dy = 10 leaves 0 0 100 10 and dx = -20 leaves 80 0 100 50. A move
    // larger than the area is cut to the whole of it. A diagonal move gives two strips that
    // overlap in a corner.
    std::vector<gfx::Rect> strips;
    if (dy > 0) strips.push_back({a.x0, a.y0, a.x1, std::min(a.y0 + dy, a.y1)});
    if (dy < 0) strips.push_back({a.x0, std::max(a.y1 + dy, a.y0), a.x1, a.y1});
    if (dx > 0) strips.push_back({a.x0, a.y0, std::min(a.x0 + dx, a.x1), a.y1});
    if (dx < 0) strips.push_back({std::max(a.x1 + dx, a.x0), a.y0, a.x1, a.y1});
    return strips;
}

// Works in window coordinates and changes to surface coordinates only to move pixels. Without
// `scroll` the whole window moves; `clip` narrows that further. On an invalid window `update` is
// left untouched.
SHORT Scroll(HWND hwnd, int dx, int dy, const RECTL* scroll, const RECTL* clip, RECTL* update, USHORT flags) {
    Window* w = Checked(hwnd);
    if (!w) return kRgnError;
    gfx::Rect bounds{0, 0, w->cx, w->cy};
    gfx::Rect area = scroll ? ToRect(*scroll).Intersect(bounds) : bounds;
    if (clip) area = area.Intersect(ToRect(*clip));
    int ox = 0, oy = 0;
    SurfaceOrigin(hwnd, &ox, &oy);
    // Only what shows of the window has pixels to move.
    gfx::Rect shown = SurfaceClip(hwnd).Offset(-ox, -oy).Intersect(area);
    Window* top = Find(TopLevelOf(hwnd));
    if (top && top->surface && !shown.Empty()) {
        gfx::Rect onSurface = shown.Offset(ox, oy);
        top->surface->Move(onSurface, dx, dy, onSurface);
    }
    // What was waiting to be painted moved with the picture.
    gfx::Rect pending = w->update.Intersect(area);
    // The old place stays pending beside the new one: 10 10 20 20 moved up by 5 makes 10 10 20 25.
    // What leaves the scrolled area is cut off.
    if (!pending.Empty()) w->update = w->update.Union(pending.Offset(dx, dy).Intersect(area));
    if (flags & SW_SCROLLCHILDREN) {
        for (HWND child : w->children) {
            Window* c = Find(child);
            // A child goes along when its lower left corner lies in the area, however much of it
            // sticks out. Its position is changed directly, without WM_MOVE.
            if (area.Contains(c->x, c->y)) {
                c->x += dx;
                c->y += dy;
            }
        }
    }
    // Taken from the part that shows, since hidden parts had no pixels moved. With dx and dy both
    // 0 there are no strips and the result is kRgnNull.
    std::vector<gfx::Rect> strips = Uncovered(shown, dx, dy);
    gfx::Rect all;
    for (const gfx::Rect& s : strips) {
        // The caller gets one rectangle around all strips, which after a diagonal move is larger
        // than the strips that are invalidated.
        all = all.Union(s);
        if (flags & SW_INVALIDATERGN) Invalidate(hwnd, s);
    }
    if (update) *update = ToRectl(all);
    return all.Empty() ? kRgnNull : kRgnRect;
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;

SHORT APIENTRY WinScrollWindow(HWND hwnd, SHORT dx, SHORT dy, PRECTL scroll, PRECTL clip, HRGN hrgnUpdate,
                               PRECTL update, USHORT flags) {
    // The trace comes after the scrolling, so the update rectangle is shown as filled in.
    SHORT result = Scroll(hwnd, dx, dy, scroll, clip, update, flags);
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinScrollWindow(" + pm::trace::Hwnd(hwnd) + ", " + std::to_string(dx) + ", " +
                        std::to_string(dy) + ", " + RectText(scroll) + ", " + RectText(clip) + ", " +
                        std::to_string(hrgnUpdate) + ", " + RectText(update) + ", " + FlagsText(flags) +
                        ") = " + std::to_string(result));
    }
    return result;
}
