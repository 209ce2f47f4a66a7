// The look of a scroll bar: arrows and slider in the button
// colours on a shaft of SYSCLR_SCROLLBAR; disabled, greyed arrows and no slider.
// A bar with the keyboard focus has a dotted mark on its slider (on its
// shaft when there is no room for one), so the user sees which bar the
// arrow keys move; the mark is steady, as every other control's is.
#include "gfx/canvas.h"
#include "gfx/sys_colour.h"
#include "pm_sys.h"
#include "scroll_bar.h"
#include "window/internal.h"

namespace pm::scrollbar {

namespace {

void Button(gfx::Canvas& c, const RECTL& r, bool pressed) {
    c.Fill(r, gfx::SysColour(SYSCLR_BUTTONMIDDLE));
    RECTL inner{r.xLeft + 1, r.yBottom + 1, r.xRight - 1, r.yTop - 1};
    if (pressed) c.Bevel(inner, gfx::SysColour(SYSCLR_BUTTONDARK), gfx::SysColour(SYSCLR_BUTTONLIGHT));
    else c.Bevel(inner, gfx::SysColour(SYSCLR_BUTTONLIGHT), gfx::SysColour(SYSCLR_BUTTONDARK));
    c.Frame(r, gfx::SysColour(SYSCLR_WINDOWFRAME));
}

// Inside the slider's frame and bevel.
constexpr int kFocusInset = 3;

RECTL Inset(const RECTL& r, int by) { return {r.xLeft + by, r.yBottom + by, r.xRight - by, r.yTop - by}; }

enum class Pointing { Up, Down, Left, Right };

// A triangle centred in `r`, drawn as lines across its direction.
void Arrow(gfx::Canvas& c, const RECTL& r, Pointing to, gfx::Rgb colour) {
    int w = r.xRight - r.xLeft, h = r.yTop - r.yBottom;
    int half = (w < h ? w : h) / 4;
    if (half < 1) return;
    int cx = r.xLeft + w / 2, cy = r.yBottom + h / 2;
    for (int row = 0; row < half; ++row) {
        switch (to) {
            case Pointing::Up: c.HLine(cx - row - 1, cx + row + 1, cy + half / 2 - row, colour); break;
            case Pointing::Down: c.HLine(cx - row - 1, cx + row + 1, cy - half / 2 + row, colour); break;
            case Pointing::Left: c.VLine(cx - half / 2 + row, cy - row - 1, cy + row + 1, colour); break;
            case Pointing::Right: c.VLine(cx + half / 2 - row, cy - row - 1, cy + row + 1, colour); break;
        }
    }
}

}  // namespace

void PaintScrollBar(HWND hwnd, const ScrollData& d) {
    HPS hps = WinBeginPaint(hwnd, 0, nullptr);
    gfx::Canvas* c = hps ? win::CanvasOf(hps) : nullptr;
    if (c) {
        ScrollGeometry g = GeometryOf(hwnd);
        RECTL all{};
        WinQueryWindowRect(hwnd, &all);
        bool enabled = WinIsWindowEnabled(hwnd) != FALSE;
        c->Fill(all, gfx::SysColour(SYSCLR_SCROLLBAR));
        c->Frame(all, gfx::SysColour(SYSCLR_WINDOWFRAME));
        gfx::Rgb glyph = gfx::SysColour(enabled ? SYSCLR_WINDOWTEXT : SYSCLR_BUTTONDARK);
        Button(*c, g.UpArrow(), enabled && d.held == ScrollPart::LineUp);
        bool horizontal = g.Axis() == ScrollAxis::Horizontal;
        Arrow(*c, g.UpArrow(), horizontal ? Pointing::Left : Pointing::Up, glyph);
        Button(*c, g.DownArrow(), enabled && d.held == ScrollPart::LineDown);
        Arrow(*c, g.DownArrow(), horizontal ? Pointing::Right : Pointing::Down, glyph);
        const bool focused = WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd;
        if (enabled && g.SliderFits()) {
            int top = d.held == ScrollPart::Slider ? d.dragTop : g.SliderTop(d.range);
            const RECTL slider = g.SliderAt(top);
            Button(*c, slider, false);
            if (focused) c->DottedFrame(Inset(slider, kFocusInset), glyph);
        } else if (focused) {
            c->DottedFrame(Inset(all, 1), glyph);
        }
    }
    if (hps) WinEndPaint(hps);
}

}  // namespace pm::scrollbar
