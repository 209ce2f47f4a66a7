// The message box icons, drawn by the stand-in itself in fixed colours.
#pragma once
#include "gfx/canvas.h"
#include "pm_types.h"

namespace pm::dialog {

constexpr int kSysIconSize = 32;

// Draws the icon of an MB_ICON* value with its lower-left corner at (x, y);
// false for a value that has no icon.
bool DrawSysIcon(gfx::Canvas& canvas, int x, int y, USHORT mbIcon);

}  // namespace pm::dialog
