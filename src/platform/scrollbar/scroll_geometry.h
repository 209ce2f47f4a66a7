// The parts of a scroll bar and the mapping between slider position and
// pixels.  Coordinates are the scroll bar's own, y up.  A vertical bar has
// its first position at the top, a horizontal one at the left; "up" in the
// names below means towards the first position (left on a horizontal bar).
#pragma once
#include "pm_types.h"

namespace pm::scrollbar {

struct ScrollRange {
    SHORT pos = 0, first = 0, last = 0;
    SHORT Clamp(SHORT p) const { return p < first ? first : p > last ? last : p; }
};

enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Slider };

enum class ScrollAxis { Vertical, Horizontal };

class ScrollGeometry {
public:
    // `arrow`, `slider`: their length along the bar (SV_CYVSCROLLARROW and
    // SV_CYVSLIDER, or SV_CXHSCROLLARROW and SV_CXHSLIDER).
    ScrollGeometry(int cx, int cy, int arrow, int slider, ScrollAxis axis = ScrollAxis::Vertical);

    ScrollAxis Axis() const { return axis_; }
    RECTL UpArrow() const { return Span(0, arrow_); }
    RECTL DownArrow() const { return Span(Length() - arrow_, Length()); }
    bool SliderFits() const { return Travel() >= 0; }
    int Travel() const { return Length() - 2 * arrow_ - slider_; }

    // The coordinate of a point along the bar: y, or x on a horizontal bar.
    int Along(int x, int y) const { return axis_ == ScrollAxis::Horizontal ? x : y; }

    // The slider's leading edge (its top, or its left on a horizontal bar)
    // for a position, and the position whose edge lies nearest to `top`.
    int SliderTop(const ScrollRange& r) const;
    SHORT PositionAt(const ScrollRange& r, int top) const;
    RECTL SliderAt(int top) const;
    int ClampTop(int top) const;

    // What the point (window coordinates) is on, with the slider where `range` puts it.
    ScrollPart PartAt(const ScrollRange& range, int x, int y) const;

private:
    int Length() const { return axis_ == ScrollAxis::Horizontal ? cx_ : cy_; }
    // Between a window coordinate along the bar and the distance of that
    // edge from the first-position end; the mapping is its own inverse.
    int FromFirst(int edge) const { return axis_ == ScrollAxis::Horizontal ? edge : cy_ - edge; }
    // The whole breadth of the bar between two distances from the first end.
    RECTL Span(int from, int to) const;

    int cx_, cy_, arrow_, slider_;
    ScrollAxis axis_;
};

}  // namespace pm::scrollbar
