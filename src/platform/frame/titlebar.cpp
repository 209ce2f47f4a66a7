// WC_TITLEBAR: the frame's title in the active or inactive title colours;
// dragging it moves the frame, a double click maximises or restores it.
#include "frame.h"
#include "pm_sys.h"
#include "window/internal.h"

namespace pm::frame {
namespace {

// TitleOf gets the bar's width less twice this, so the centred title starts at least 4 pixels in.
// The 2 pixels of background Paint adds on each side then still fall inside the bar.
constexpr int kPad = 4;  // pixels kept free at each end of the bar

// Draws back to front: the bar, its bottom line, the title's background, then the title. A bar
// without a frame state is drawn inactive. WinEndPaint runs even when there is no canvas, to match
// WinBeginPaint.
void Paint(HWND hwnd) {
    HPS hps = WinBeginPaint(hwnd, 0, nullptr);
    gfx::Canvas* c = pm::win::CanvasOf(hps);
    if (c) {
        const FrameState* state = FrameOfControl(hwnd, nullptr);
        const bool active = state && DrawnActive(*state);
        RECTL r{};
        WinQueryWindowRect(hwnd, &r);
        const gfx::Rgb bar = SysColour(active ? SYSCLR_ACTIVETITLE : SYSCLR_INACTIVETITLE);
        c->Fill(r, bar);
        c->HLine(r.xLeft, r.xRight, r.yBottom, SysColour(SYSCLR_TITLEBOTTOM));

        // A fit of 0 or less would switch off TitleOf's shortening, so a bar too narrow for any
        // text asks for 1 pixel instead.
        const int room = r.xRight - 2 * kPad;
        const std::string title = TitleOf(hwnd, room > 0 ? room : 1);
        if (!title.empty()) {
            const int width = gfx::Canvas::TextWidth(title.data(), title.size());
            const TextMetrics tm = DesktopText();
            const int x = (r.xRight - width) / 2;
            const int above = r.yBottom + 1;  // over the bottom line
            // Halves the spare height, then goes up by the descender. With yBottom 0, yTop 20,
            // line height 16 and descender 3: above is 1, the spare half is 1, the baseline 5.
            const int baseline = above + (r.yTop - above - tm.lineHeight) / 2 + tm.descender;
            const gfx::Rgb ink = SysColour(active ? SYSCLR_ACTIVETITLETEXT : SYSCLR_INACTIVETITLETEXT);
            gfx::Rgb behind = SysColour(active ? SYSCLR_ACTIVETITLETEXTBGND : SYSCLR_INACTIVETITLETEXTBGND);
            // The default inactive colours are black text on black; keep the
            // title readable with the bar's own colour behind it then.
            if (behind == ink) behind = bar;
            c->Fill({x - 2, above, x + width + 2, r.yTop}, behind);
            c->Text(x, baseline, title.data(), title.size(), ink);
        }
    }
    WinEndPaint(hps);
}

// Returns true when the press is used up, even for a maximised frame, where moving stays unset and
// Move and EndMove therefore decline.
bool BeginMove(HWND bar, POINTL at) {
    HWND frame = 0;
    FrameState* state = FrameOfControl(bar, &frame);
    if (!state) return false;
    if (WinQueryActiveWindow(HWND_DESKTOP, FALSE) != frame &&
        WinQueryWindow(frame, QW_PARENT, FALSE) == HWND_DESKTOP)
        WinSetActiveWindow(HWND_DESKTOP, frame);
    // A maximised frame stays where it is.
    if (WinQueryWindowULong(frame, QWL_STYLE) & WS_MAXIMIZED) return true;
    state->moving = true;
    // The start is kept relative to the frame's parent, because the bar travels with the frame and
    // its own coordinates shift during the drag.
    state->moveStart = InFrameParent(bar, frame, at);
    state->moveFrom = PositionOf(frame);
    WinSetCapture(HWND_DESKTOP, bar);
    return true;
}

bool Move(HWND bar, POINTL at) {
    HWND frame = 0;
    FrameState* state = FrameOfControl(bar, &frame);
    if (!state || !state->moving) return false;
    const POINTL now = InFrameParent(bar, frame, at);
    // Each step counts from the start of the drag, not from the last step, so skipped mouse
    // messages add no error. From (20, 30), a pointer going from (100, 50) to (110, 45) gives (30,
    // 25).
    Geometry g = state->moveFrom;
    g.x = static_cast<SHORT>(g.x + now.x - state->moveStart.x);
    g.y = static_cast<SHORT>(g.y + now.y - state->moveStart.y);
    PlaceFrame(frame, g);
    return true;
}

bool EndMove(HWND bar) {
    FrameState* state = FrameOfControl(bar, nullptr);
    if (!state || !state->moving) return false;
    state->moving = false;
    WinSetCapture(HWND_DESKTOP, 0);
    return true;
}

void ToggleMaximized(HWND bar) {
    HWND frame = 0;
    const FrameState* state = FrameOfControl(bar, &frame);
    if (!state) return;
    const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
    USHORT cmd = 0;
    if (style & (WS_MAXIMIZED | WS_MINIMIZED)) cmd = SC_RESTORE;
    else if (state->createFlags & FCF_MAXBUTTON) cmd = SC_MAXIMIZE;
    // cmd stays 0, and nothing is sent, for a normal frame created without FCF_MAXBUTTON.
    if (cmd) WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(cmd), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
}

}  // namespace

MRESULT EXPENTRY TitleBarProc(HWND bar, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT: Paint(bar); return 0;
        case WM_SETWINDOWPARAMS: {
            // The default handling comes first, so that the repaint requested next reads the title
            // after the change.
            MRESULT result = WinDefWindowProc(bar, msg, mp1, mp2);
            WinInvalidateRect(bar, nullptr, FALSE);
            return result;
        }
        case WM_BUTTON1DOWN:
            if (BeginMove(bar, MousePoint(mp1))) return MRFROMSHORT(TRUE);
            break;
        case WM_MOUSEMOVE:
            if (Move(bar, MousePoint(mp1))) return MRFROMSHORT(TRUE);
            break;
        case WM_BUTTON1UP:
            if (EndMove(bar)) return MRFROMSHORT(TRUE);
            break;
        case WM_BUTTON1DBLCLK:
            // Ends a drag still in progress before the frame changes size; without one this does
            // nothing.
            EndMove(bar);
            ToggleMaximized(bar);
            return MRFROMSHORT(TRUE);
        default: break;
    }
    return WinDefWindowProc(bar, msg, mp1, mp2);
}

}  // namespace pm::frame
