// Lending presentation spaces: WinBeginPaint, WinGetPS and their canvases.
#include "ps.h"
#include <map>
#include <memory>
#include "core.h"
#include "errors/errors.h"
#include "internal.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// The map owns the spaces. Pointers to a space or its canvas stay valid while others are added or
// removed, and end when their own entry is erased.
std::map<HPS, std::unique_ptr<PresentationSpace>>& Spaces() { return TheDesktop().paint.spaces; }

// Windows without a surface of their own (the desktop, object windows)
// draw nowhere.
gfx::Surface& Nowhere() {
    static gfx::Surface nowhere(1, 1);
    return nowhere;
}

// A canvas on the window's top-level surface, clipped to what of the
// window shows there and to `area` (window coordinates).
gfx::Canvas CanvasFor(HWND hwnd, const gfx::Rect& area) {
    Window* top = Find(TopLevelOf(hwnd));
    if (!top || !top->surface) return gfx::Canvas(Nowhere(), 0, 0, {});
    int ox = 0, oy = 0;
    // The area is moved into surface coordinates before the two are intersected: with the origin
    // at 20, 30 the area 0 0 100 40 becomes 20 30 120 70.
    SurfaceOrigin(hwnd, &ox, &oy);
    gfx::Rect clip = SurfaceClip(hwnd).Intersect(area.Offset(ox, oy));
    return gfx::Canvas(*top->surface, ox, oy, clip);
}

HPS NewPS(HWND hwnd, const gfx::Rect& area) {
    // Handles are counted up; the number of a released space is not handed out again by looking
    // for gaps.
    HPS hps = TheDesktop().paint.next++;
    Spaces()[hps] = std::make_unique<PresentationSpace>(hwnd, CanvasFor(hwnd, area));
    return hps;
}

gfx::Rect Whole(const Window& w) { return {0, 0, w.cx, w.cy}; }

}  // namespace

// For program handles, as a miss sets the error. CanvasOf looks up the same map but leaves the
// error alone.
PresentationSpace* FindPS(HPS hps) {
    auto it = Spaces().find(hps);
    if (it != Spaces().end()) return it->second.get();
    errors::Set(PMERR_INVALID_PARAMETER);
    return nullptr;
}

void DropPresentationSpaces(HWND hwnd) {
    auto& spaces = Spaces();
    // erase returns the next entry, which lets the loop go on after removing one.
    for (auto it = spaces.begin(); it != spaces.end();) {
        it = IsWithin(it->second->hwnd, hwnd) ? spaces.erase(it) : std::next(it);
    }
}

gfx::Canvas* CanvasOf(HPS hps) {
    auto it = Spaces().find(hps);
    return it == Spaces().end() ? nullptr : &it->second->canvas;
}

}  // namespace pm::win

using namespace pm::win;
namespace gfx = pm::gfx;

HPS APIENTRY WinBeginPaint(HWND hwnd, HPS hps, PRECTL updateRect) {
    Window* w = Checked(hwnd);
    HPS result = 0;
    gfx::Rect area;
    if (w) {
        // The update area is taken and emptied before any drawing, so what is invalidated while
        // painting is kept for the next WM_PAINT.
        area = w->update.Intersect(Whole(*w));
        w->update = {};
        auto found = Spaces().find(hps);
        PresentationSpace* given = found != Spaces().end() ? found->second.get() : nullptr;
        // A space given by the program is used again only if it belongs to this window. Just its
        // clip changes; colours and position stay as they were set.
        if (given && given->hwnd == hwnd) {
            given->canvas.SetClip(CanvasFor(hwnd, area).Clip());
            result = hps;
        } else {
            result = NewPS(hwnd, area);
        }
        if (updateRect) *updateRect = ToRectl(area);
    }
    if (pm::trace::Enabled()) {
        RECTL r = ToRectl(area);
        pm::trace::Line("WinBeginPaint(" + pm::trace::Hwnd(hwnd) + ", " + std::to_string(hps) + ", " +
                        RectText(&r) + ") = " + HpsText(result));
    }
    return result;
}

BOOL APIENTRY WinEndPaint(HPS hps) {
    PresentationSpace* ps = FindPS(hps);
    if (!ps) return FALSE;
    // A space from WinGetPS outlives the painting and ends with WinReleasePS. One made by
    // WinBeginPaint ends here.
    if (ps->fromGetPS) {
        // Lent again by WinBeginPaint: back to the whole window.
        Window* w = Find(ps->hwnd);
        ps->canvas.SetClip(w ? CanvasFor(ps->hwnd, Whole(*w)).Clip() : gfx::Rect{});
    } else {
        Spaces().erase(hps);
    }
    return TRUE;
}

HPS APIENTRY WinGetPS(HWND hwnd) {
    Window* w = Checked(hwnd);
    if (!w) return 0;
    HPS hps = NewPS(hwnd, Whole(*w));
    // This mark is what keeps WinEndPaint from erasing the space.
    Spaces()[hps]->fromGetPS = true;
    return hps;
}

BOOL APIENTRY WinReleasePS(HPS hps) {
    if (!FindPS(hps)) return FALSE;
    Spaces().erase(hps);
    return TRUE;
}
