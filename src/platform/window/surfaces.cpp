// The backing surfaces of top-level windows and the screen composed from
// them.  Only what changed is composed again: the areas that windows
// uncovered, covered or moved over (marked here) and what was drawn on each
// top-level surface since the last composition (the surface keeps that).
#include <algorithm>
#include <cstring>
#include "core.h"
#include "pm_sys.h"
#include "settings/settings.h"

namespace pm::win {
namespace {

// Beyond this many separate areas one rectangle around them all is cheaper.
constexpr std::size_t kMaxAreas = 16;

// Copies `from` onto `to` with its lower-left corner at (x, y).
void Blit(const gfx::Surface& from, int width, int height, gfx::Surface& to, int x, int y) {
    to.CopyFrom(from, {0, 0, std::min(width, from.Width()), std::min(height, from.Height())}, x, y);
}

// Adds an area to the list, merging it with any it touches.
void AddArea(std::vector<gfx::Rect>& areas, gfx::Rect r) {
    if (r.Empty()) return;
    for (auto it = areas.begin(); it != areas.end();) {
        if (!it->Intersect(r).Empty() || it->Union(r) == r || r.Union(*it) == *it) {
            r = r.Union(*it);
            it = areas.erase(it);
        } else {
            ++it;
        }
    }
    areas.push_back(r);
    if (areas.size() > kMaxAreas) {
        gfx::Rect all;
        for (const gfx::Rect& a : areas) all = all.Union(a);
        areas.assign(1, all);
    }
}

gfx::Rect ScreenBounds() {
    const Window* desktop = Find(HWND_DESKTOP);
    return desktop ? gfx::Rect{0, 0, desktop->cx, desktop->cy} : gfx::Rect{};
}

// What of the top-level windows' own drawing shows on the screen.
void CollectDrawing(std::vector<gfx::Rect>& areas) {
    for (HWND top : Find(HWND_DESKTOP)->children) {
        Window* w = Find(top);
        if (!w || !w->surface) continue;
        const gfx::Rect drawn = w->surface->TakeChanged();
        if (!(w->style & WS_VISIBLE)) continue;
        AddArea(areas, drawn.Intersect({0, 0, w->cx, w->cy}).Offset(w->x, w->y).Intersect(ScreenBounds()));
    }
}

void Compose(gfx::Surface& screen, const gfx::Rect& area) {
    screen.Fill(area, static_cast<gfx::Rgb>(settings::Colour(SYSCLR_BACKGROUND)));
    const auto& tops = Find(HWND_DESKTOP)->children;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const Window* w = Find(*it);
        if (!w || !(w->style & WS_VISIBLE) || !w->surface) continue;
        const gfx::Rect on = gfx::Rect{w->x, w->y, w->x + w->cx, w->y + w->cy}.Intersect(area);
        if (!on.Empty()) screen.CopyFrom(*w->surface, on.Offset(-w->x, -w->y), on.x0, on.y0);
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

void MarkScreenDirty(const gfx::Rect& area) {
    AddArea(TheDesktop().compositor.screenChanged, area.Intersect(ScreenBounds()));
}

void MarkScreenDirty() { MarkScreenDirty(ScreenBounds()); }

void MarkWindowArea(const Window& w) {
    int x = 0, y = 0;
    ScreenOrigin(w.handle, &x, &y);
    MarkScreenDirty({x, y, x + w.cx, y + w.cy});
}

const gfx::Surface& ComposedScreen() {
    Desktop& d = TheDesktop();
    if (!d.compositor.screen) {
        // Made on first use: a run that never shows or shoots the screen
        // never holds it.
        d.compositor.screen = std::make_unique<gfx::Surface>(ScreenBounds().x1, ScreenBounds().y1);
        MarkScreenDirty();
    }
    CollectDrawing(d.compositor.screenChanged);
    for (const gfx::Rect& area : d.compositor.screenChanged) {
        Compose(*d.compositor.screen, area);
        AddArea(d.compositor.unpresented, area);
    }
    d.compositor.screenChanged.clear();
    return *d.compositor.screen;
}

ScreenRows::ScreenRows() : bounds_(ScreenBounds()) {
    background_.assign(static_cast<std::size_t>(bounds_.x1),
                       static_cast<gfx::Rgb>(settings::Colour(SYSCLR_BACKGROUND)) & 0xFFFFFF);
    const auto& tops = Find(HWND_DESKTOP)->children;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const Window* w = Find(*it);
        if (!w || !(w->style & WS_VISIBLE) || !w->surface) continue;
        const gfx::Rect on =
            w->surface->Bounds().Intersect({0, 0, w->cx, w->cy}).Offset(w->x, w->y).Intersect(bounds_);
        if (!on.Empty()) layers_.push_back({w->surface.get(), on, w->x, w->y});
    }
}

void ScreenRows::Row(int y, gfx::Rgb* out) const {
    std::memcpy(out, background_.data(), background_.size() * sizeof(gfx::Rgb));
    for (const Layer& layer : layers_) {
        if (y < layer.on.y0 || y >= layer.on.y1) continue;
        const gfx::Rgb* from = layer.surface->Row(y - layer.y) + (layer.on.x0 - layer.x);
        std::memcpy(out + layer.on.x0, from,
                    static_cast<std::size_t>(layer.on.x1 - layer.on.x0) * sizeof(gfx::Rgb));
    }
}

std::vector<gfx::Rect> TakeUnpresented() {
    std::vector<gfx::Rect> areas = std::move(TheDesktop().compositor.unpresented);
    TheDesktop().compositor.unpresented.clear();
    return areas;
}

}  // namespace pm::win
