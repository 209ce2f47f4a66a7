// Painting helpers shared by the controls: the live system colours, a
// WinBeginPaint scope with its canvas, text placement, the focus and the
// disabled-text colour.
#pragma once
#include <string>
#include "gfx/canvas.h"
#include "gfx/sys_colour.h"
#include "pm_sys.h"
#include "pm_win.h"

namespace pm::dialog {

using gfx::SysColour;

class PaintScope {
public:
    explicit PaintScope(HWND hwnd);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    bool Ok() const { return canvas_ != nullptr; }
    HPS Hps() const { return hps_; }
    gfx::Canvas& Canvas() { return *canvas_; }
    const RECTL& Rect() const { return rect_; }  // the whole window

private:
    HPS hps_ = 0;
    gfx::Canvas* canvas_ = nullptr;
    RECTL rect_{};
};

// The baseline of a line at the top of a band that ends at y1.
int TopBaseline(int y1);

// The colour a control's text is drawn in: `enabled` while it is enabled,
// the one of every disabled control's text (grey) while it is not.
gfx::Rgb TextColour(HWND hwnd, LONG enabled);

std::string WindowText(HWND hwnd);
HWND OwnerOf(HWND hwnd);  // the owner, or the parent when there is none
bool HasFocus(HWND hwnd);

}  // namespace pm::dialog
