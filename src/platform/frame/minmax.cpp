// WC_MINMAX: the minimise and maximise buttons (restore while maximised) at
// the right of the title bar.  A click sends the frame its system command.
#include <vector>
#include "frame.h"
#include "pm_sys.h"
#include "window/internal.h"

namespace pm::frame {
namespace {

// The buttons' commands, left to right.
std::vector<USHORT> Buttons(HWND frame, const FrameState& state) {
    std::vector<USHORT> buttons;
    // A frame with neither button flag gets both buttons. The list is built anew on each call, so
    // it follows the frame's maximised state.
    const bool both = ButtonCount(state.createFlags) == 0;
    if (both || (state.createFlags & FCF_MINBUTTON)) buttons.push_back(SC_MINIMIZE);
    if (both || (state.createFlags & FCF_MAXBUTTON))
        buttons.push_back((WinQueryWindowULong(frame, QWL_STYLE) & WS_MAXIMIZED) ? SC_RESTORE : SC_MAXIMIZE);
    return buttons;
}

// The width is shared out in whole pixels: 41 for two buttons gives 20 each, from 0 to 20 and 20
// to 40. A count of 0 gives a width of 0 and avoids the division.
RECTL ButtonRect(HWND control, std::size_t index, std::size_t count) {
    RECTL r{};
    WinQueryWindowRect(control, &r);
    const LONG width = count ? (r.xRight - r.xLeft) / static_cast<LONG>(count) : 0;
    return {r.xLeft + static_cast<LONG>(index) * width, r.yBottom,
            r.xLeft + static_cast<LONG>(index + 1) * width, r.yTop};
}

void Glyph(gfx::Canvas& c, const RECTL& r, USHORT cmd, gfx::Rgb ink) {
    const LONG w = r.xRight - r.xLeft, h = r.yTop - r.yBottom;
    const LONG mx = r.xLeft + w / 2, my = r.yBottom + h / 2;
    switch (cmd) {
        case SC_MINIMIZE:  // a small square low in the button
            c.Fill({mx - 2, my - 3, mx + 2, my + 1}, ink);
            break;
        case SC_MAXIMIZE:  // a large window outline
            c.Frame({mx - 5, my - 5, mx + 5, my + 5}, ink);
            // y grows upwards, so this line lies just below the outline's top edge, like a title
            // bar.
            c.HLine(mx - 5, mx + 5, my + 3, ink);
            break;
        default:  // restore: a small window over a larger one
            c.Frame({mx - 5, my - 5, mx + 2, my + 2}, ink);
            c.Frame({mx - 2, my - 2, mx + 5, my + 5}, ink);
            break;
    }
}

void Paint(HWND control) {
    HPS hps = WinBeginPaint(control, 0, nullptr);
    gfx::Canvas* c = pm::win::CanvasOf(hps);
    HWND frame = 0;
    const FrameState* state = FrameOfControl(control, &frame);
    // Without a canvas or a frame record nothing is drawn, but WinEndPaint must still match
    // WinBeginPaint.
    if (c && state) {
        const std::vector<USHORT> buttons = Buttons(frame, *state);
        const gfx::Rgb light = SysColour(SYSCLR_BUTTONLIGHT), dark = SysColour(SYSCLR_BUTTONDARK);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const RECTL r = ButtonRect(control, i, buttons.size());
            // The button looks pressed only while the pointer is over it; dragging off raises it
            // again although it is still held.
            const bool pressed = state->pressedButton == buttons[i] && state->pressedInside;
            c->Fill(r, SysColour(SYSCLR_BUTTONMIDDLE));
            // Swapping the two colours turns the raised edge into a sunken one.
            c->Bevel(r, pressed ? dark : light, pressed ? light : dark);
            RECTL glyph = r;
            if (pressed) {  // the face sinks by a pixel
                glyph.xLeft += 1;
                glyph.xRight += 1;
                glyph.yBottom -= 1;
                glyph.yTop -= 1;
            }
            Glyph(*c, glyph, buttons[i], dark);
        }
    }
    WinEndPaint(hps);
}

// The press is remembered in the frame's record, as a command and not as an index. A press that
// hits no button changes nothing.
void Press(HWND control, POINTL at) {
    HWND frame = 0;
    FrameState* state = FrameOfControl(control, &frame);
    if (!state) return;
    const std::vector<USHORT> buttons = Buttons(frame, *state);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!Contains(ButtonRect(control, i, buttons.size()), at)) continue;
        state->pressedButton = buttons[i];
        state->pressedInside = true;
        // With the capture, Track and Release hear of the mouse even after it has left the
        // control.
        WinSetCapture(HWND_DESKTOP, control);
        WinInvalidateRect(control, nullptr, FALSE);
        return;
    }
}

// Index of the held button, or -1.
int HeldIndex(const std::vector<USHORT>& buttons, USHORT held) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == held) return static_cast<int>(i);
    return -1;
}

void Track(HWND control, POINTL at) {
    HWND frame = 0;
    FrameState* state = FrameOfControl(control, &frame);
    if (!state || !state->pressedButton) return;
    const std::vector<USHORT> buttons = Buttons(frame, *state);
    // The index is -1 if the held command has left the list, as when the frame becomes maximised
    // during the press and SC_MAXIMIZE gives way to SC_RESTORE. That counts as outside, so the
    // release sends no command.
    const int i = HeldIndex(buttons, state->pressedButton);
    const bool inside =
        i >= 0 && Contains(ButtonRect(control, static_cast<std::size_t>(i), buttons.size()), at);
    // Repaints only when the pointer crosses the button's edge, not on every move.
    if (inside != state->pressedInside) {
        state->pressedInside = inside;
        WinInvalidateRect(control, nullptr, FALSE);
    }
}

void Release(HWND control, POINTL at) {
    // Brings `pressedInside` up to date with the point of release, which may differ from the last
    // move.
    Track(control, at);
    HWND frame = 0;
    FrameState* state = FrameOfControl(control, &frame);
    if (!state || !state->pressedButton) return;
    // Both values are copied out because the record is cleared before the command is sent. The
    // command runs within WinSendMsg and changes the frame, so the press must be over by then, and
    // nothing touches the record afterwards.
    const USHORT cmd = state->pressedButton;
    const bool inside = state->pressedInside;
    state->pressedButton = 0;
    state->pressedInside = false;
    WinSetCapture(HWND_DESKTOP, 0);
    WinInvalidateRect(control, nullptr, FALSE);
    if (inside) WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(cmd), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
}

}  // namespace

MRESULT EXPENTRY MinMaxProc(HWND control, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT: Paint(control); return 0;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:  // a quick second click is a click too
            Press(control, MousePoint(mp1));
            return MRFROMSHORT(TRUE);
        // Track only watches the move; the default procedure still gets it, whether or not a
        // button is held.
        case WM_MOUSEMOVE: Track(control, MousePoint(mp1)); return WinDefWindowProc(control, msg, mp1, mp2);
        case WM_BUTTON1UP: Release(control, MousePoint(mp1)); return MRFROMSHORT(TRUE);
        default: return WinDefWindowProc(control, msg, mp1, mp2);
    }
}

}  // namespace pm::frame
