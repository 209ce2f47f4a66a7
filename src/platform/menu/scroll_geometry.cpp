/*
 * Converts a scroll position to the slider's top edge in pixels and back, and finds the part of
 * the bar under a point. Since y grows upwards, the first position sits at the top of the shaft
 * and later ones lie lower.
 */
#include "scroll_geometry.h"

namespace pm::menu {

ScrollGeometry::ScrollGeometry(int cx, int cy, int arrow, int slider)
    : cx_(cx), cy_(cy), arrow_(arrow), slider_(slider) {
    if (cy_ < 0) cy_ = 0;
    if (2 * arrow_ > cy_) arrow_ = cy_ / 2;  // a short bar shares its height between the arrows
}

int ScrollGeometry::SliderTop(const ScrollRange& r) const {
    long span = static_cast<long>(r.last) - r.first;
    if (span <= 0 || Travel() <= 0) return ShaftTop();
    long along = static_cast<long>(r.Clamp(r.pos)) - r.first;
    // With cy 100, arrow 10 and slider 20, Travel() is 60; position 50 of 0 to 100 gives 90 - 50 *
    // 60 / 100 = 60.
    return ShaftTop() - static_cast<int>(along * Travel() / span);
}

SHORT ScrollGeometry::PositionAt(const ScrollRange& r, int top) const {
    long span = static_cast<long>(r.last) - r.first;
    if (span <= 0 || Travel() <= 0) return r.first;
    long down = ShaftTop() - ClampTop(top);
    // Half of Travel() is added to round to the nearest position.
    return static_cast<SHORT>(r.first + (down * span + Travel() / 2) / Travel());
}

int ScrollGeometry::ClampTop(int top) const {
    if (top > ShaftTop()) return ShaftTop();
    int lowest = ShaftTop() - (Travel() > 0 ? Travel() : 0);
    return top < lowest ? lowest : top;
}

ScrollPart ScrollGeometry::PartAt(const ScrollRange& range, int x, int y) const {
    if (x < 0 || x >= cx_ || y < 0 || y >= cy_) return ScrollPart::None;
    if (y >= ShaftTop()) return ScrollPart::LineUp;
    if (y < ShaftBottom()) return ScrollPart::LineDown;
    if (!SliderFits()) return ScrollPart::None;
    int top = SliderTop(range);
    if (y >= top) return ScrollPart::PageUp;
    if (y >= top - slider_) return ScrollPart::Slider;
    return ScrollPart::PageDown;
}

}  // namespace pm::menu
