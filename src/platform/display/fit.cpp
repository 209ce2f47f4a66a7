/*
 * Places the desktop's picture in a window and converts between the two. The constructor settles
 * zoom, size and offset once; the mapping methods only read them. SourceColumn and SourceRow round
 * down from picture to desktop, and FirstShowing is their exact inverse, so a change to one
 * rounding needs the other changed too.
 */
#include "fit.h"

#include <algorithm>

namespace pm::display {
namespace {

// The first picture pixel that shows desktop pixel `d` of `n` in a picture `size` wide:
// the smallest c with c * n / size >= d.
int FirstShowing(int d, int n, int size) {
    // Rounds up: for d 3, n 640 and size 320 it gives 2, which shows desktop pixel 4, while pixel
    // 1 shows only 2.
    return static_cast<int>((static_cast<long long>(d) * size + n - 1) / n);
}

}  // namespace

int ZoomToFit(int desktopWidth, int desktopHeight, int areaWidth, int areaHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0) return 1;
    return std::max(1, std::min(areaWidth / desktopWidth, areaHeight / desktopHeight));
}

Fit::Fit(int desktopWidth, int desktopHeight, int windowWidth, int windowHeight)
    : desktopWidth_(std::max(desktopWidth, 1)), desktopHeight_(std::max(desktopHeight, 1)) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    // Whole division, so 0 means that the desktop is larger than the window in some direction.
    zoom_ = std::min(windowWidth / desktopWidth_, windowHeight / desktopHeight_);
    if (zoom_ >= 1) {
        width_ = desktopWidth_ * zoom_;
        height_ = desktopHeight_ * zoom_;
    } else if (static_cast<long long>(windowWidth) * desktopHeight_ <=
               static_cast<long long>(windowHeight) * desktopWidth_) {
        // Narrower than the desktop's aspect: the width limits.
        width_ = windowWidth;
        // At least 1, because SourceRow divides by the height.
        height_ = std::max(
            1, static_cast<int>(static_cast<long long>(desktopHeight_) * windowWidth / desktopWidth_));
    } else {
        height_ = windowHeight;
        width_ = std::max(
            1, static_cast<int>(static_cast<long long>(desktopWidth_) * windowHeight / desktopHeight_));
    }
    x_ = (windowWidth - width_) / 2;
    y_ = (windowHeight - height_) / 2;
}

int Fit::SourceColumn(int column) const {
    return static_cast<int>(static_cast<long long>(column) * desktopWidth_ / width_);
}

int Fit::SourceRow(int row) const {
    return static_cast<int>(static_cast<long long>(row) * desktopHeight_ / height_);
}

void Fit::ToDesktop(int windowX, int windowY, int* x, int* y) const {
    // Clamping comes before the mapping, so a point on the black takes the nearest edge pixel.
    const int column = std::clamp(windowX - x_, 0, width_ - 1);
    const int row = std::clamp(windowY - y_, 0, height_ - 1);
    *x = SourceColumn(column);
    *y = desktopHeight_ - 1 - SourceRow(row);
}

gfx::Rect Fit::ToWindow(const gfx::Rect& desktop) const {
    const gfx::Rect d = desktop.Intersect({0, 0, desktopWidth_, desktopHeight_});
    if (d.Empty()) return {};
    // Desktop rows count up from the bottom; the window's from the top.
    const int top = desktopHeight_ - d.y1, bottom = desktopHeight_ - d.y0;
    // Ends are mapped like starts, so neighbouring rectangles meet without gap or overlap. Scaled
    // down, a thin one may come out empty.
    return {x_ + FirstShowing(d.x0, desktopWidth_, width_), y_ + FirstShowing(top, desktopHeight_, height_),
            x_ + FirstShowing(d.x1, desktopWidth_, width_),
            y_ + FirstShowing(bottom, desktopHeight_, height_)};
}

}  // namespace pm::display
