// The desktop framebuffer: 32-bit pixels 0x00RRGGBB, addressed with the
// origin at the lower-left corner and y growing upward, as PM addresses
// the screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace pm::gfx {

using Rgb = std::uint32_t;

// A rectangle of pixels: x0 <= x < x1, y0 <= y < y1.
struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    Rect Intersect(const Rect& o) const;
    Rect Union(const Rect& o) const;  // the bounding rectangle; an empty side is ignored
    Rect Offset(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    bool operator==(const Rect&) const = default;
};

class Surface {
public:
    Surface(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    Rgb Pixel(int x, int y) const;       // 0 outside
    void SetPixel(int x, int y, Rgb c);  // ignored outside
    void Fill(const Rect& r, Rgb c);     // clipped to the surface
    // Moves the pixels of `r` by (dx, dy), clipped to `clip`.
    void Move(const Rect& r, int dx, int dy, const Rect& clip);
    // Rows from the top of the screen down, `Width()` pixels each.
    const Rgb* TopRow() const { return pixels_.get(); }
    // Row y (counted from the bottom, as PM counts), `Width()` pixels; y
    // must be on the surface.
    const Rgb* Row(int y) const { return At(0, y); }
    // Copies the rows of `area` (clipped to both) from `from`, its lower-left
    // corner landing at (x, y) here.
    void CopyFrom(const Surface& from, const Rect& area, int x, int y);

    // The bounding rectangle of every pixel written since the last call, which
    // forgets it: what the screen must compose again.
    Rect TakeChanged();

private:
    // The pixel (x, y); the caller has checked that it is on the surface.
    Rgb* At(int x, int y) { return pixels_.get() + static_cast<std::size_t>(height_ - 1 - y) * width_ + x; }
    const Rgb* At(int x, int y) const { return const_cast<Surface*>(this)->At(x, y); }

    // Zeroed by calloc, which maps a large block as fresh zero pages instead
    // of clearing it: a surface takes memory only where something is drawn,
    // and a window that is never painted costs none.
    struct FreePixels {
        void operator()(Rgb* pixels) const { std::free(pixels); }
    };

    int width_, height_;
    std::unique_ptr<Rgb[], FreePixels> pixels_;
    Rect changed_;
};

// A picture given a row at a time: `row(y, out)` writes row y, counted from
// the top, into `out` (`width` pixels).  What is composed row by row need
// never be held whole.
struct PngRows {
    int width = 0, height = 0;
    std::function<void(int fromTop, Rgb* out)> row;
};

// Writes the picture as a PNG (paletted up to 256 colours, else 8-bit RGB);
// false with `error` set on failure.
bool WritePng(const PngRows& picture, const std::string& path, std::string* error);
bool WritePng(const Surface& surface, const std::string& path, std::string* error);

}  // namespace pm::gfx
