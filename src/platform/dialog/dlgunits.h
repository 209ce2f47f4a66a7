// Dialog units: a quarter of the desktop font's average character width
// across, an eighth of its line height up.
#pragma once
#include "dlgtemplate.h"

namespace pm::dialog {

struct PixelRect {
    int x = 0, y = 0, cx = 0, cy = 0;
};

int UnitsToPixelsX(int units);
int UnitsToPixelsY(int units);
PixelRect UnitsToPixels(const WindowTemplate& w);

}  // namespace pm::dialog
