/*
 * Clips each drawing or copying request to the surface, writes the pixels that remain, and widens
 * one bounding rectangle until TakeChanged hands it over and starts afresh. Callers count y upward
 * while memory runs top-down, and At converts between them. At checks nothing, so each path clips
 * or tests its coordinates first.
 */
#include "surface.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace pm::gfx {

Rect Rect::Intersect(const Rect& o) const {
    Rect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.Empty()) return {};
    return r;
}

Rect Rect::Union(const Rect& o) const {
    if (Empty()) return o.Empty() ? Rect{} : o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// At least one pixel is requested because calloc may answer null for zero bytes, which would pass
// for exhausted memory. The first TakeChanged reports the whole surface.
Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<Rgb*>(
          std::calloc(std::max<std::size_t>(static_cast<std::size_t>(width_) * height_, 1), sizeof(Rgb)))),
      changed_(Bounds()) {
    if (!pixels_) throw std::bad_alloc();
}

Rgb Surface::Pixel(int x, int y) const {
    if (!Bounds().Contains(x, y)) return 0;
    return *At(x, y);
}

void Surface::SetPixel(int x, int y, Rgb c) {
    if (!Bounds().Contains(x, y)) return;
    *At(x, y) = c & 0xFFFFFF;
    changed_ = changed_.Union({x, y, x + 1, y + 1});
}

void Surface::Fill(const Rect& r, Rgb c) {
    const Rect area = r.Intersect(Bounds());
    if (area.Empty()) return;
    c &= 0xFFFFFF;
    // Rows are stored top-down, so y1 - 1 is the first row in memory.  One
    // row is filled and copied to the others: the copy is the C library's
    // wide moves, where a fill of 32-bit values goes a pixel at a time.
    const std::size_t width = static_cast<std::size_t>(area.x1 - area.x0);
    Rgb* first = At(area.x0, area.y1 - 1);
    std::fill(first, first + width, c);
    for (int y = area.y0; y < area.y1 - 1; ++y) std::memcpy(At(area.x0, y), first, width * sizeof(Rgb));
    changed_ = changed_.Union(area);
}

void Surface::Move(const Rect& r, int dx, int dy, const Rect& clip) {
    // Clipping before the offset keeps the source on the surface. At width 100, x 90 to 120 moved
    // by 5 becomes 95 to 105, then 95 to 100, read from 90 to 95.
    const Rect target = r.Intersect(Bounds()).Offset(dx, dy).Intersect(clip).Intersect(Bounds());
    if (target.Empty() || (dx == 0 && dy == 0)) return;
    const std::size_t n = static_cast<std::size_t>(target.x1 - target.x0);
    // Copy rows in the order that never reads a row already overwritten.
    auto copyRow = [&](int y) {
        // With dy 0 the two spans can overlap within one row, which memmove allows and memcpy does
        // not.
        std::memmove(At(target.x0, y), At(target.x0 - dx, y - dy), n * sizeof(Rgb));
    };
    if (dy > 0) {
        for (int y = target.y1 - 1; y >= target.y0; --y) copyRow(y);
    } else {
        for (int y = target.y0; y < target.y1; ++y) copyRow(y);
    }
    changed_ = changed_.Union(target);
}

void Surface::CopyFrom(const Surface& from, const Rect& area, int x, int y) {
    const Rect source = area.Intersect(from.Bounds());
    // The offset is taken from the unclipped corner, so cut pixels leave a gap: area.x0 = -5
    // landing at x = 10 puts source column 0 at 15.
    const Rect target = source.Offset(x - area.x0, y - area.y0).Intersect(Bounds());
    if (target.Empty()) return;
    const int dx = x - area.x0, dy = y - area.y0;
    const std::size_t n = static_cast<std::size_t>(target.x1 - target.x0);
    for (int ty = target.y0; ty < target.y1; ++ty)
        std::memcpy(At(target.x0, ty), from.At(target.x0 - dx, ty - dy), n * sizeof(Rgb));
    changed_ = changed_.Union(target);
}

Rect Surface::TakeChanged() {
    const Rect changed = changed_;
    changed_ = {};
    return changed;
}

}  // namespace pm::gfx
