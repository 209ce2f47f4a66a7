#include "dlgunits.h"
#include "gfx/font.h"

namespace pm::dialog {
namespace {

// Rounds to the nearest pixel, halves away from zero, so that a control's
// edges land where the template's proportions put them.
int Scale(int units, int perFour, int divisor) {
    long v = static_cast<long>(units) * perFour;
    long half = divisor / 2;
    return static_cast<int>(v >= 0 ? (v + half) / divisor : -((-v + half) / divisor));
}

}  // namespace

int UnitsToPixelsX(int units) { return Scale(units, gfx::Font::Desktop().AverageWidth(), 4); }
int UnitsToPixelsY(int units) { return Scale(units, gfx::Font::Desktop().BaselineExt(), 8); }

PixelRect UnitsToPixels(const WindowTemplate& w) {
    // Convert the edges, not the sizes, so that neighbours stay adjacent.
    int x0 = UnitsToPixelsX(w.x), y0 = UnitsToPixelsY(w.y);
    return {x0, y0, UnitsToPixelsX(w.x + w.cx) - x0, UnitsToPixelsY(w.y + w.cy) - y0};
}

}  // namespace pm::dialog
