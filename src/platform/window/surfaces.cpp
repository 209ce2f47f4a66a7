// The backing surfaces of top-level windows and the screen composed from
// them.
#include <algorithm>
#include "../settings/settings.h"
#include "core.h"
#include "pm_sys.h"

namespace pm::win {
namespace {

// Copies `from` onto `to` with its lower-left corner at (x, y).
void Blit(const gfx::Surface& from, int width, int height, gfx::Surface& to, int x, int y) {
    width = std::min(width, from.Width());
    height = std::min(height, from.Height());
    gfx::Rect area = gfx::Rect{x, y, x + width, y + height}.Intersect(to.Bounds());
    for (int ty = area.y0; ty < area.y1; ++ty) {
        // Rows are stored from the top of the surface down.
        const gfx::Rgb* row = from.TopRow() + static_cast<std::size_t>(from.Height() - 1 - (ty - y)) *
                                                  static_cast<std::size_t>(from.Width());
        for (int tx = area.x0; tx < area.x1; ++tx) to.SetPixel(tx, ty, row[tx - x]);
    }
}

}  // namespace

void AttachSurface(Window& w) {
    w.surface = std::make_unique<gfx::Surface>(std::max(w.cx, 1), std::max(w.cy, 1));
}

void ResizeSurface(Window& w) {
    gfx::Surface resized(std::max(w.cx, 1), std::max(w.cy, 1));
    if (w.surface) {
        Blit(*w.surface, w.surface->Width(), w.surface->Height(), resized, 0, 0);
        // Assigned in place: presentation spaces keep referring to it.
        *w.surface = std::move(resized);
    } else {
        w.surface = std::make_unique<gfx::Surface>(std::move(resized));
    }
}

void MarkScreenDirty() { TheDesktop().screenDirty = true; }

const gfx::Surface& ComposedScreen() {
    Desktop& d = TheDesktop();
    if (!d.screenDirty) return *d.screen;
    d.screen->Fill(d.screen->Bounds(),
                   static_cast<gfx::Rgb>(settings::Colour(SYSCLR_BACKGROUND)));
    const auto& tops = Find(HWND_DESKTOP)->children;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = Find(*it);
        if (w && (w->style & WS_VISIBLE) && w->surface) {
            Blit(*w->surface, w->cx, w->cy, *d.screen, w->x, w->y);
        }
    }
    d.screenDirty = false;
    return *d.screen;
}

void PresentScreen() {
    Desktop& d = TheDesktop();
    if (d.backend && d.backend->Interactive()) d.backend->Present(ComposedScreen());
}

}  // namespace pm::win
