// The parts of a vertical scroll bar and the mapping between slider
// position and pixels.  Coordinates are the scroll bar's own, y up.
#pragma once
#include "pm_types.h"

namespace pm::menu {

struct ScrollRange {
    SHORT pos = 0, first = 0, last = 0;
    SHORT Clamp(SHORT p) const { return p < first ? first : p > last ? last : p; }
};

enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Slider };

class ScrollGeometry {
public:
    // `arrow`: SV_CYVSCROLLARROW, `slider`: SV_CYVSLIDER.
    ScrollGeometry(int cx, int cy, int arrow, int slider);

    RECTL UpArrow() const { return {0, cy_ - arrow_, cx_, cy_}; }
    RECTL DownArrow() const { return {0, 0, cx_, arrow_}; }
    int ShaftTop() const { return cy_ - arrow_; }
    int ShaftBottom() const { return arrow_; }
    bool SliderFits() const { return Travel() >= 0; }
    int Travel() const { return ShaftTop() - ShaftBottom() - slider_; }

    // The slider's top edge for a position, and the position whose slider
    // top lies nearest to `top`.
    int SliderTop(const ScrollRange& r) const;
    SHORT PositionAt(const ScrollRange& r, int top) const;
    RECTL SliderAt(int top) const { return {0, top - slider_, cx_, top}; }
    int ClampTop(int top) const;

    // What the point (window coordinates) is on, with the slider where `range` puts it.
    ScrollPart PartAt(const ScrollRange& range, int x, int y) const;

private:
    int cx_, cy_, arrow_, slider_;
};

}  // namespace pm::menu
