/*
 * Copies a changed part of the desktop into a 32-bit target at the size Fit has chosen. The
 * constructor tabulates which desktop row, and when scaled down which column, each picture pixel
 * shows; Draw clips, then fills row by row through DrawRow.
 */
#include "scale.h"

#include <algorithm>
#include <cstring>

namespace pm::display {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Picture pixels [x0, x1) at zoom `z` from the desktop row `source`.
void Repeat(const gfx::Rgb* source, int x0, int x1, int z, std::uint32_t* out) {
    if (z == 1) {
        for (int x = x0; x < x1; ++x) *out++ = kOpaque | source[x];
        return;
    }
    // At zoom 3, x0 4 and x1 11, the rest of pixel 1 fills 4 and 5, pixel 2 fills 6 to 8, and the
    // tail puts pixel 3 in 9 and 10.
    int x = x0;
    const gfx::Rgb* s = source + x0 / z;
    // A rectangle that starts inside a repeated pixel.
    for (int k = x0 % z; k != 0 && k < z && x < x1; ++k, ++x) *out++ = kOpaque | *s;
    if (x0 % z) ++s;
    if (z == 2) {
        for (; x + 2 <= x1; x += 2, ++s) {
            const std::uint32_t v = kOpaque | *s;
            out[0] = v;
            out[1] = v;
            out += 2;
        }
    } else {
        for (; x + z <= x1; x += z, ++s) {
            const std::uint32_t v = kOpaque | *s;
            for (int k = 0; k < z; ++k) *out++ = v;
        }
    }
    // Without this return the next line would read *s even with nothing left, past the row's end
    // at the right edge.
    if (x == x1) return;
    for (const std::uint32_t v = kOpaque | *s; x < x1; ++x) *out++ = v;
}

}  // namespace

Scaler::Scaler(const Fit& fit) : fit_(fit) {
    rows_.resize(static_cast<std::size_t>(fit.Height()));
    for (int r = 0; r < fit.Height(); ++r) rows_[static_cast<std::size_t>(r)] = fit.SourceRow(r);
    // Whole zooms leave columns_ empty; DrawRow must make the same test before using it.
    if (fit.Zoom() >= 1) return;
    columns_.resize(static_cast<std::size_t>(fit.Width()));
    for (int c = 0; c < fit.Width(); ++c) columns_[static_cast<std::size_t>(c)] = fit.SourceColumn(c);
}

void Scaler::DrawRow(const gfx::Rgb* source, int x0, int x1, std::uint32_t* out) const {
    if (fit_.Zoom() >= 1) {
        Repeat(source, x0, x1, fit_.Zoom(), out);
        return;
    }
    const int* column = columns_.data();
    for (int x = x0; x < x1; ++x) *out++ = kOpaque | source[column[x]];
}

void Scaler::Draw(const gfx::Rgb* desktop, int desktopWidth, const gfx::Rect& on, std::uint32_t* target,
                  std::size_t pitch) const {
    // Picture coordinates, clipped to the picture.
    const int x0 = std::max(on.x0 - fit_.X(), 0), x1 = std::min(on.x1 - fit_.X(), fit_.Width());
    const int y0 = std::max(on.y0 - fit_.Y(), 0), y1 = std::min(on.y1 - fit_.Y(), fit_.Height());
    if (x0 >= x1 || y0 >= y1) return;
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
    auto rowAt = [&](int y) {
        // The pitch counts bytes, so the row is found through a byte pointer and the column is
        // added in pixels.
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(target) +
                                                static_cast<std::size_t>(y + fit_.Y()) * pitch) +
               fit_.X() + x0;
    };
    for (int y = y0; y < y1; ++y) {
        const int from = rows_[static_cast<std::size_t>(y)];
        std::uint32_t* out = rowAt(y);
        // A row that shows the same desktop row as the one above is a copy of it.
        if (y > y0 && rows_[static_cast<std::size_t>(y - 1)] == from) {
            // The first row is never copied, as the one above it was not drawn by this call.
            std::memcpy(out, rowAt(y - 1), bytes);
            continue;
        }
        DrawRow(desktop + static_cast<std::size_t>(from) * static_cast<std::size_t>(desktopWidth), x0, x1,
                out);
    }
}

}  // namespace pm::display
