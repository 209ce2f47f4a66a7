/*
 * Works in distances from the first-position end, so one set of sums serves both axes; FromFirst
 * and Span turn the results back into window coordinates. SliderTop maps a position to an edge and
 * PositionAt maps an edge back, both over Travel. PartAt places the slider with SliderTop, so a
 * hit test agrees with an undragged slider.
 */
#include "scroll_geometry.h"

namespace pm::scrollbar {

ScrollGeometry::ScrollGeometry(int cx, int cy, int arrow, int slider, ScrollAxis axis)
    : cx_(cx < 0 ? 0 : cx), cy_(cy < 0 ? 0 : cy), arrow_(arrow), slider_(slider), axis_(axis) {
    if (2 * arrow_ > Length()) arrow_ = Length() / 2;  // a short bar shares its length between the arrows
}

RECTL ScrollGeometry::Span(int from, int to) const {
    if (axis_ == ScrollAxis::Horizontal) return {from, 0, to, cy_};
    return {0, cy_ - to, cx_, cy_ - from};
}

int ScrollGeometry::SliderTop(const ScrollRange& r) const {
    long span = static_cast<long>(r.last) - r.first;
    if (span <= 0 || Travel() <= 0) return FromFirst(arrow_);
    long along = static_cast<long>(r.Clamp(r.pos)) - r.first;
    // Height 100, arrow 10, slider 20 leave a travel of 60; position 15 of 0..30 gives 10 + 30 =
    // 40 from the top, so y is 60.
    return FromFirst(arrow_ + static_cast<int>(along * Travel() / span));
}

SHORT ScrollGeometry::PositionAt(const ScrollRange& r, int top) const {
    long span = static_cast<long>(r.last) - r.first;
    if (span <= 0 || Travel() <= 0) return r.first;
    long moved = FromFirst(ClampTop(top)) - arrow_;
    // Half the travel is added to round to the nearest position: with travel 60 and range 0..30,
    // 31 pixels give (930 + 30) / 60 = 16.
    return static_cast<SHORT>(r.first + (moved * span + Travel() / 2) / Travel());
}

int ScrollGeometry::ClampTop(int top) const {
    int from = FromFirst(top);
    int furthest = arrow_ + (Travel() > 0 ? Travel() : 0);
    if (from < arrow_) from = arrow_;
    if (from > furthest) from = furthest;
    return FromFirst(from);
}

RECTL ScrollGeometry::SliderAt(int top) const {
    int from = FromFirst(top);
    return Span(from, from + slider_);
}

ScrollPart ScrollGeometry::PartAt(const ScrollRange& range, int x, int y) const {
    if (x < 0 || x >= cx_ || y < 0 || y >= cy_) return ScrollPart::None;
    // The pixel's distance from the first end; a vertical pixel row y
    // spans y..y+1, so its near edge is y+1.
    int at = axis_ == ScrollAxis::Horizontal ? x : cy_ - 1 - y;
    if (at < arrow_) return ScrollPart::LineUp;
    if (at >= Length() - arrow_) return ScrollPart::LineDown;
    if (!SliderFits()) return ScrollPart::None;
    int lead = FromFirst(SliderTop(range));
    if (at < lead) return ScrollPart::PageUp;
    if (at < lead + slider_) return ScrollPart::Slider;
    return ScrollPart::PageDown;
}

}  // namespace pm::scrollbar
