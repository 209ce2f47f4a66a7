// Scaling the desktop's picture into the window's pixels.  At a whole zoom
// each desktop pixel is repeated along the row and each drawn row copied
// down for the rows that repeat it; scaled down, tables of the source
// column and row of every picture pixel, made once per window size, stand
// in for the division per pixel.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fit.h"

namespace pm::display {

class Scaler {
public:
    explicit Scaler(const Fit& fit);

    // Draws the window pixels `on` (window coordinates, y down, within the
    // picture) from `desktop` (rows top-down, `desktopWidth` pixels each)
    // into `target`, the window's pixels: 0xAARRGGBB, `pitch` bytes a row,
    // row 0 at the window's top.
    void Draw(const gfx::Rgb* desktop, int desktopWidth, const gfx::Rect& on, std::uint32_t* target,
              std::size_t pitch) const;

private:
    void DrawRow(const gfx::Rgb* source, int x0, int x1, std::uint32_t* out) const;

    Fit fit_;
    std::vector<int> columns_, rows_;  // picture pixel -> desktop pixel; columns_ empty at a whole zoom
};

}  // namespace pm::display
