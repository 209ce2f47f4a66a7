// Where the desktop lies in a window of any size: at the largest whole zoom
// that fits, centred on black; scaled down keeping its aspect when even
// zoom 1 does not fit.  Window pixel columns and rows map to desktop pixels
// by one rule in both directions, so the pointer lands on the pixel shown
// under it at every size.
#pragma once
#include "gfx/surface.h"

namespace pm::display {

class Fit {
public:
    Fit(int desktopWidth, int desktopHeight, int windowWidth, int windowHeight);

    // The desktop's picture in the window, window pixels from the top left.
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Zoom() const { return zoom_; }  // 0 when scaled down

    // The desktop pixel under a window point (desktop coordinates, origin at
    // the lower left), clamped to the desktop for points on the black.
    void ToDesktop(int windowX, int windowY, int* x, int* y) const;
    // The window pixels that show a desktop rectangle (window coordinates,
    // y down, x1 and y1 past the end).
    gfx::Rect ToWindow(const gfx::Rect& desktop) const;
    // The desktop column and the top-down desktop row that a pixel of the
    // picture shows (0 <= column < Width(), 0 <= row < Height()).
    int SourceColumn(int column) const;
    int SourceRow(int row) const;

private:
    int desktopWidth_, desktopHeight_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0, zoom_ = 0;
};

// The largest whole zoom at which the desktop fits in an area, at least 1.
int ZoomToFit(int desktopWidth, int desktopHeight, int areaWidth, int areaHeight);

}  // namespace pm::display
