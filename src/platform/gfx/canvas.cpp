/*
 * Turns drawing in window coordinates into clipped drawing on a screen surface. Lines, frames and
 * bevels all reduce to Fill, which adds the origin and cuts to the clip, while text goes through
 * the shared desktop font and icons are set pixel by pixel. Rectangles are half-open and y grows
 * upwards throughout.
 */
#include "canvas.h"

#include <algorithm>
#include "mnemonic.h"

namespace pm::gfx {
namespace {

// Mnemonic underline: one pixel row this far below the baseline, inside
// the descender so it stays clear of the next line.
constexpr int kUnderlineDrop = 2;

// Reads a 16-bit value low byte first, whatever the alignment or the machine's byte order.
std::uint16_t Word(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

// Keeps a reference to the surface, which must outlive the canvas; the clip is copied.
Canvas::Canvas(Surface& surface, int originX, int originY, const Rect& clip)
    : surface_(surface), originX_(originX), originY_(originY), clip_(clip) {}

Rect Canvas::ToScreen(const RECTL& r) const {
    return {originX_ + r.xLeft, originY_ + r.yBottom, originX_ + r.xRight, originY_ + r.yTop};
}

void Canvas::Fill(const RECTL& r, Rgb c) { surface_.Fill(ToScreen(r).Intersect(clip_), c); }

void Canvas::HLine(int x0, int x1, int y, Rgb c) { Fill(RECTL{x0, y, x1, y + 1}, c); }

void Canvas::VLine(int x, int y0, int y1, Rgb c) { Fill(RECTL{x, y0, x + 1, y1}, c); }

void Canvas::Frame(const RECTL& r, Rgb c, int thickness) { Bevel(r, c, c, thickness); }

// Steps from the left and bottom edges, so xLeft 0 and xRight 5 give dots at x 0, 2 and 4.
void Canvas::DottedFrame(const RECTL& r, Rgb c) {
    for (LONG x = r.xLeft; x < r.xRight; x += 2) {
        Fill(RECTL{x, r.yBottom, x + 1, r.yBottom + 1}, c);
        Fill(RECTL{x, r.yTop - 1, x + 1, r.yTop}, c);
    }
    for (LONG y = r.yBottom; y < r.yTop; y += 2) {
        Fill(RECTL{r.xLeft, y, r.xLeft + 1, y + 1}, c);
        Fill(RECTL{r.xRight - 1, y, r.xRight, y + 1}, c);
    }
}

// Draws one ring per step, each a pixel further in, and stops once a ring has no area: a 4 by 4
// rectangle gets two rings even at thickness 3.
void Canvas::Bevel(const RECTL& r, Rgb topLeft, Rgb bottomRight, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        const LONG x0 = r.xLeft + i, y0 = r.yBottom + i, x1 = r.xRight - i, y1 = r.yTop - i;
        if (x1 <= x0 || y1 <= y0) break;
        // The light edges own the top-right and bottom-left corners.
        HLine(x0, x1, y1 - 1, topLeft);
        VLine(x0, y0, y1, topLeft);
        HLine(x0 + 1, x1, y0, bottomRight);
        VLine(x1 - 1, y0 + 1, y1 - 1, bottomRight);
    }
}

int Canvas::Text(int x, int baselineY, const char* s, std::size_t n, Rgb c) {
    // Draw works in screen pixels and returns a screen x, so the origin is taken off again for the
    // caller.
    return Font::Desktop().Draw(surface_, clip_, originX_ + x, originY_ + baselineY, s, n, c) - originX_;
}

int Canvas::TextWidth(const char* s, std::size_t n) { return Font::Desktop().TextWidth(s, n); }

// Draws one character at a time, so that x before and after a marked one gives the exact span of
// its underline.
int Canvas::MnemonicText(int x, int baselineY, const char* s, std::size_t n, Rgb c) {
    ForEachShown({s, n}, [&](char ch, bool marked) {
        const int start = x;
        x = Text(x, baselineY, &ch, 1, c);
        if (marked) HLine(start, x, baselineY - kUnderlineDrop, c);
    });
    return x;
}

int Canvas::MnemonicTextWidth(const char* s, std::size_t n) {
    int width = 0;
    // Walks the text as MnemonicText does, so markers add no width and the result equals the
    // distance drawing advances.
    ForEachShown({s, n},
                 [&](char ch, bool) { width += Font::Desktop().Width(static_cast<unsigned char>(ch)); });
    return width;
}

void Canvas::Icon(int x, int y, const unsigned char* resource, std::size_t size) {
    constexpr std::size_t kHeader = 8;
    if (!resource || size < kHeader) return;
    const int cx = Word(resource), cy = Word(resource + 2);
    // Rows are padded to whole bytes: 32 pixels take 4 bytes, 33 take 5. A 32 by 32 icon has two
    // masks of 128 bytes and needs at least 264 bytes with the header.
    const std::size_t rowBytes = (static_cast<std::size_t>(cx) + 7) / 8;
    const std::size_t maskBytes = rowBytes * static_cast<std::size_t>(cy);
    if (cx == 0 || cy == 0 || size < kHeader + 2 * maskBytes) return;  // damaged: draw nothing
    const unsigned char* andMask = resource + kHeader;
    const unsigned char* xorMask = andMask + maskBytes;
    for (int row = 0; row < cy; ++row) {
        const int sy = originY_ + y + cy - 1 - row;  // rows run from the top down
        for (int col = 0; col < cx; ++col) {
            const int sx = originX_ + x + col;
            if (!clip_.Contains(sx, sy)) continue;
            const std::size_t at = static_cast<std::size_t>(row) * rowBytes + col / 8;
            // The leftmost pixel is the top bit, so column 10 is bit 0x20 of the row's second
            // byte.
            const unsigned bit = 0x80u >> (col % 8);
            const bool a = andMask[at] & bit, o = xorMask[at] & bit;
            if (!a) surface_.SetPixel(sx, sy, o ? 0xFFFFFF : 0x000000);
            else if (o) surface_.SetPixel(sx, sy, ~surface_.Pixel(sx, sy) & 0xFFFFFF);
        }
    }
}

void Canvas::Scroll(const RECTL& r, int dx, int dy) {
    const Rect area = ToScreen(r).Intersect(clip_);
    surface_.Move(area, dx, dy, area);
}

}  // namespace pm::gfx
