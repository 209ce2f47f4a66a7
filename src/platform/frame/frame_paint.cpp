// Painting a frame: its border in the live border colours and, for a frame
// without a client (a dialog), its inside.
#include <algorithm>
#include "frame.h"
#include "pm_sys.h"
#include "window/internal.h"

namespace pm::frame {
namespace {

// The strips between the frame's edge and its inside.
void BorderStrips(const RECTL& whole, const RECTL& in, RECTL out[4]) {
    out[0] = {whole.xLeft, whole.yBottom, whole.xRight, in.yBottom};  // bottom
    out[1] = {whole.xLeft, in.yTop, whole.xRight, whole.yTop};        // top
    out[2] = {whole.xLeft, in.yBottom, in.xLeft, in.yTop};            // left
    out[3] = {in.xRight, in.yBottom, whole.xRight, in.yTop};          // right
}

// The notches that mark where a sizing drag moves two edges at once.
void CornerMarks(gfx::Canvas& c, const RECTL& whole, const RECTL& in, int reach, gfx::Rgb line) {
    const int cx = whole.xRight, cy = whole.yTop;
    if (cx <= 2 * reach || cy <= 2 * reach) return;
    for (int x : {reach, cx - reach - 1}) {
        c.VLine(x, 0, in.yBottom, line);
        c.VLine(x, in.yTop, cy, line);
    }
    for (int y : {reach, cy - reach - 1}) {
        c.HLine(0, in.xLeft, y, line);
        c.HLine(in.xRight, cx, y, line);
    }
}

void PaintBorder(gfx::Canvas& c, const FrameState& state, const RECTL& whole, const RECTL& in) {
    const gfx::Rgb line = SysColour(SYSCLR_WINDOWFRAME);
    if (state.border == Border::Thin) {
        c.Frame(whole, line);
        return;
    }
    RECTL strips[4];
    BorderStrips(whole, in, strips);
    const gfx::Rgb fill = SysColour(DrawnActive(state) ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER);
    for (const RECTL& s : strips) c.Fill(s, fill);
    c.Frame(whole, line);
    // A line along the inside edge too, when the border is wide enough for one.
    if (in.xLeft >= 2 && in.yBottom >= 2)
        c.Frame({in.xLeft - 1, in.yBottom - 1, in.xRight + 1, in.yTop + 1}, line);
    if (state.border == Border::Sizing && in.xLeft >= 3)
        CornerMarks(c, whole, in, WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) + in.xLeft, line);
}

}  // namespace

void PaintFrame(HWND frame, const FrameState& state) {
    HPS hps = WinBeginPaint(frame, 0, nullptr);
    gfx::Canvas* c = pm::win::CanvasOf(hps);
    if (c) {
        RECTL whole{};
        WinQueryWindowRect(frame, &whole);
        const Layout l = CurrentLayout(frame, state);
        if (state.border != Border::None) PaintBorder(*c, state, whole, l.inside);
        const gfx::Rgb inside = SysColour(SYSCLR_DIALOGBACKGROUND);
        if (!win::ChildFromId(frame, FID_CLIENT)) {
            c->Fill(l.inside, inside);
        } else if (l.vscroll.xRight > l.vscroll.xLeft && l.hscroll.xRight > l.hscroll.xLeft) {
            // The corner between two scroll bars belongs to no control.
            c->Fill({l.vscroll.xLeft, l.hscroll.yBottom, l.vscroll.xRight, l.hscroll.yTop}, inside);
        }
    }
    WinEndPaint(hps);
}

void InvalidateBorder(HWND frame, const FrameState& state) {
    if (state.border == Border::None) return;
    // A frame without a client (a dialog) paints its inside with its
    // border, and the update is one rectangle round the four strips: the
    // controls must paint again over that inside too.
    if (!win::ChildFromId(frame, FID_CLIENT)) {
        WinInvalidateRect(frame, nullptr, TRUE);
        return;
    }
    RECTL whole{};
    WinQueryWindowRect(frame, &whole);
    RECTL strips[4];
    BorderStrips(whole, CurrentLayout(frame, state).inside, strips);
    for (RECTL& s : strips)
        if (s.xRight > s.xLeft && s.yTop > s.yBottom) WinInvalidateRect(frame, &s, FALSE);
}

}  // namespace pm::frame
