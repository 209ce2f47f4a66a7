// The desktop's picture of a scheme: a small desktop drawn in the colours
// and border width it is given, never the live ones.  The Control Panel's
// preview (through PmDrawSchemePreview) and pmdesk's pictures are drawn here.
#pragma once
#include <array>

#include "gfx/canvas.h"
#include "pm_sys.h"

namespace pm::preview {

constexpr int kColours = 32;  // SYSCLR_BUTTONLIGHT (-41) to SYSCLR_HELPHILITE (-10)

struct Scheme {
    std::array<gfx::Rgb, kColours> colours{};  // 0x00RRGGBB from SYSCLR_BUTTONLIGHT on
    int borderWidth = 4;                       // SV_CXSIZEBORDER; drawn clamped to 1-16

    gfx::Rgb Colour(LONG index) const { return colours[index - SYSCLR_BUTTONLIGHT] & 0xFFFFFF; }
};

// Draws the whole picture into `area` (window coordinates of the canvas):
// the desktop with its icon text, an inactive window behind an active one
// with a menu bar (one item highlighted, one disabled), window and output
// text, a scroll bar, a dialog with static text and its default button,
// and a strip of help text with its highlight.  Any size draws; the parts
// that do not fit are left out.
void Draw(gfx::Canvas& canvas, const RECTL& area, const Scheme& scheme);

}  // namespace pm::preview
