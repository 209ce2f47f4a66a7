/*
 * Runs a scroll bar window, turning mouse, key, wheel and timer messages into WM_HSCROLL or
 * WM_VSCROLL reports to its owner. A press of the mouse is a gesture kept in the window's
 * ScrollData: Press sets `held` and takes the capture, Drag and the timer act on it, and Release
 * clears it. Keys and the wheel report without touching `held`. The bar doesn't move its own
 * position: `range.pos` changes only by SBM_SETPOS and SBM_SETSCROLLBAR, so an owner that wants
 * the slider to follow must send one of them. Reports are sent, not posted, so the owner may do
 * so, or even destroy the bar, before Report returns.
 */
#include "scroll_bar.h"
#include "pm_sys.h"
#include "window/class_state.h"
#include "window/internal.h"

namespace pm::scrollbar {

namespace {

using Bars = win::WindowState<ScrollData>;

// Null until WM_CREATE has made the data. The pointer belongs to the window's state, not to the
// caller.
ScrollData* DataOf(HWND hwnd) { return Bars::Find(hwnd); }

// Horizontal is the absence of SBS_VERT, as SBS_HORZ is zero and can't be tested for.
bool IsHorizontal(HWND hwnd) { return !(WinQueryWindowULong(hwnd, QWL_STYLE) & SBS_VERT); }

// A bar without an owner reports to its parent.
HWND OwnerOf(HWND hwnd) {
    HWND owner = WinQueryWindow(hwnd, QW_OWNER, FALSE);
    return owner ? owner : WinQueryWindow(hwnd, QW_PARENT, FALSE);
}

// Horizontal commands share their values with the vertical ones
// (SB_LINELEFT is SB_LINEUP and so on); only the message differs.
void Report(HWND hwnd, SHORT pos, USHORT cmd) {
    // The first parameter carries the bar's window id, the second the position in its low half and
    // the command in its high half.
    WinSendMsg(OwnerOf(hwnd), IsHorizontal(hwnd) ? WM_HSCROLL : WM_VSCROLL,
               MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)), MPFROM2SHORT(pos, cmd));
}

// The slider and None give 0; Repeat runs only while an arrow or page area is held.
USHORT CommandOf(ScrollPart part) {
    switch (part) {
        case ScrollPart::LineUp: return SB_LINEUP;
        case ScrollPart::LineDown: return SB_LINEDOWN;
        case ScrollPart::PageUp: return SB_PAGEUP;
        case ScrollPart::PageDown: return SB_PAGEDOWN;
        default: return 0;
    }
}

// Arrow keys across the bar's direction give 0, which Key hands to the default procedure. The page
// keys work in both directions.
USHORT CommandOfKey(USHORT vk, bool horizontal) {
    switch (vk) {
        case VK_UP: return horizontal ? 0 : SB_LINEUP;
        case VK_DOWN: return horizontal ? 0 : SB_LINEDOWN;
        case VK_LEFT: return horizontal ? SB_LINELEFT : 0;
        case VK_RIGHT: return horizontal ? SB_LINERIGHT : 0;
        case VK_PAGEUP: return SB_PAGEUP;
        case VK_PAGEDOWN: return SB_PAGEDOWN;
        default: return 0;
    }
}

// The casts restore the sign: with the mouse captured the pointer may be left of or below the
// window, and -5 would otherwise arrive as 65531.
POINTL PointOf(MPARAM mp1) {
    return {static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
}

// A key press is reported like a click: the command, then SB_ENDSCROLL. Keys that give no command
// go to the default procedure.
MRESULT Key(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    USHORT flags = SHORT1FROMMP(mp1);
    USHORT cmd = (flags & KC_VIRTUALKEY) ? CommandOfKey(SHORT2FROMMP(mp2), IsHorizontal(hwnd)) : 0;
    if (!cmd) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
    // Releases are used up here, not passed on: the owner may forward
    // every key to us.
    if ((flags & KC_KEYUP) || !WinIsWindowEnabled(hwnd)) return MRFROMSHORT(TRUE);
    Report(hwnd, DataOf(hwnd)->range.pos, cmd);
    Report(hwnd, DataOf(hwnd)->range.pos, SB_ENDSCROLL);
    return MRFROMSHORT(TRUE);
}

// One step of a held arrow or page area, while the pointer is still on it
// (a page area ends where the slider has come to the pointer).
void Repeat(HWND hwnd) {
    ScrollData* d = DataOf(hwnd);
    // The pointer is the one Drag last stored. Moving off the part pauses the steps, and moving
    // back resumes them, since the timer goes on running meanwhile.
    ScrollPart now = GeometryOf(hwnd).PartAt(d->range, d->pointer.x, d->pointer.y);
    if (now == d->held) Report(hwnd, d->range.pos, CommandOf(d->held));
}

MRESULT Press(HWND hwnd, MPARAM mp1) {
    ScrollData* d = DataOf(hwnd);
    // A second press during a hold is used up, so the part and timer of the first stay as they
    // are.
    if (d->held != ScrollPart::None) return MRFROMSHORT(TRUE);
    POINTL pt = PointOf(mp1);
    ScrollGeometry g = GeometryOf(hwnd);
    ScrollPart part = g.PartAt(d->range, pt.x, pt.y);
    if (part == ScrollPart::None) return MRFROMSHORT(TRUE);
    // Both fields must be set before Repeat, which compares the part under `pointer` with `held`.
    d->held = part;
    d->pointer = pt;
    WinSetCapture(HWND_DESKTOP, hwnd);
    if (part == ScrollPart::Slider) {
        d->dragTop = g.SliderTop(d->range);
        // How far into the slider it was taken, so that it doesn't jump to the pointer. With its
        // top at 40 and a press at 46, `grab` is 6, and a move to 56 asks for a top of 50.
        d->grab = g.Along(pt.x, pt.y) - d->dragTop;
        d->trackPos = d->range.pos;
    } else {
        // The first step comes at once. The timer then waits the longer first interval, and
        // WM_TIMER goes on at SV_SCROLLRATE.
        Repeat(hwnd);
        WinStartTimer(0, hwnd, kRepeatTimer,
                      static_cast<USHORT>(WinQuerySysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE)));
    }
    WinInvalidateRect(hwnd, nullptr, FALSE);
    return MRFROMSHORT(TRUE);
}

MRESULT Drag(HWND hwnd, MPARAM mp1) {
    ScrollData* d = DataOf(hwnd);
    if (d->held == ScrollPart::None) return WinDefWindowProc(hwnd, WM_MOUSEMOVE, mp1, 0);
    d->pointer = PointOf(mp1);
    // For an arrow or page area only the pointer is noted; the steps come from the timer.
    if (d->held != ScrollPart::Slider) return MRFROMSHORT(TRUE);
    ScrollGeometry g = GeometryOf(hwnd);
    int top = g.ClampTop(g.Along(d->pointer.x, d->pointer.y) - d->grab);
    if (top != d->dragTop) {
        d->dragTop = top;
        WinInvalidateRect(hwnd, nullptr, FALSE);
    }
    // Several pixels can stand for the same position, so the slider is redrawn when its top moves
    // but the owner is told only when the position changes.
    SHORT pos = g.PositionAt(d->range, top);
    if (pos != d->trackPos) {
        d->trackPos = pos;
        Report(hwnd, pos, SB_SLIDERTRACK);
    }
    return MRFROMSHORT(TRUE);
}

MRESULT Release(HWND hwnd) {
    ScrollData* d = DataOf(hwnd);
    ScrollPart held = d->held;
    if (held == ScrollPart::None) return MRFROMSHORT(TRUE);
    // Cleared before anything is sent: if the owner disables the bar while handling the report,
    // WM_ENABLE finds nothing held and doesn't end the gesture twice.
    d->held = ScrollPart::None;
    WinStopTimer(0, hwnd, kRepeatTimer);
    if (WinQueryCapture(HWND_DESKTOP, FALSE) == hwnd) WinSetCapture(HWND_DESKTOP, 0);
    WinInvalidateRect(hwnd, nullptr, FALSE);
    // The slider ends with the position it was dragged to, since `range.pos` may still be the old
    // one.
    if (held == ScrollPart::Slider) Report(hwnd, d->trackPos, SB_SLIDERPOSITION);
    else Report(hwnd, d->range.pos, SB_ENDSCROLL);
    return MRFROMSHORT(TRUE);
}

// A notch of the wheel is three clicks of an arrow: each a line and its
// end, as a press and release there report them.
constexpr int kLinesPerNotch = 3;

// Positive notches go up or left. Two notches make six clicks and so twelve reports. During a hold
// or on a disabled bar the wheel does nothing.
MRESULT Wheel(HWND hwnd, SHORT notches) {
    ScrollData* d = DataOf(hwnd);
    if (d->held != ScrollPart::None || !WinIsWindowEnabled(hwnd)) return 0;
    const USHORT cmd = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    const int clicks = kLinesPerNotch * (notches > 0 ? notches : -notches);
    // The data is looked up anew around each report because the owner may destroy the bar while
    // handling one.
    for (int i = 0; i < clicks && DataOf(hwnd); ++i) {
        Report(hwnd, DataOf(hwnd)->range.pos, cmd);
        if (DataOf(hwnd)) Report(hwnd, DataOf(hwnd)->range.pos, SB_ENDSCROLL);
    }
    return MRFROMSHORT(TRUE);
}

MRESULT SetRange(HWND hwnd, SHORT pos, SHORT first, SHORT last) {
    ScrollData* d = DataOf(hwnd);
    d->range.first = first;
    // A reversed range shrinks to its first value: 10 to 5 becomes 10 to 10. The position is
    // clamped afterwards, against the new limits.
    d->range.last = last < first ? first : last;
    d->range.pos = d->range.Clamp(pos);
    WinInvalidateRect(hwnd, nullptr, FALSE);
    return MRFROMSHORT(TRUE);
}

}  // namespace

// Worked out anew at each call from the window's size and the system values, so nothing has to be
// updated when the bar is resized.
ScrollGeometry GeometryOf(HWND hwnd) {
    RECTL r{};
    WinQueryWindowRect(hwnd, &r);
    if (IsHorizontal(hwnd))
        return ScrollGeometry(r.xRight - r.xLeft, r.yTop - r.yBottom,
                              WinQuerySysValue(HWND_DESKTOP, SV_CXHSCROLLARROW),
                              WinQuerySysValue(HWND_DESKTOP, SV_CXHSLIDER), ScrollAxis::Horizontal);
    return ScrollGeometry(r.xRight - r.xLeft, r.yTop - r.yBottom,
                          WinQuerySysValue(HWND_DESKTOP, SV_CYVSCROLLARROW),
                          WinQuerySysValue(HWND_DESKTOP, SV_CYVSLIDER));
}

MRESULT EXPENTRY ScrollBarProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    ScrollData* d = DataOf(hwnd);
    // Messages that come while there is no data get default handling, so the cases below WM_CREATE
    // may use `d` unchecked.
    if (!d && msg != WM_CREATE) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        // True from WM_CREATE stops the creation, so a bar whose data could not be made doesn't
        // come into being.
        case WM_CREATE: return MRFROMSHORT(Bars::Make(hwnd) == nullptr);
        case WM_DESTROY:
            WinStopTimer(0, hwnd, kRepeatTimer);
            if (WinQueryCapture(HWND_DESKTOP, FALSE) == hwnd) WinSetCapture(HWND_DESKTOP, 0);
            return 0;
        case SBM_SETSCROLLBAR:
            return SetRange(hwnd, static_cast<SHORT>(SHORT1FROMMP(mp1)),
                            static_cast<SHORT>(SHORT1FROMMP(mp2)), static_cast<SHORT>(SHORT2FROMMP(mp2)));
        case SBM_SETPOS: {
            SHORT pos = d->range.Clamp(static_cast<SHORT>(SHORT1FROMMP(mp1)));
            // Owners may set the position again at each report, and an unchanged one costs no
            // redraw. Setting it sends no report, so the two can't chase each other.
            if (pos != d->range.pos) {
                d->range.pos = pos;
                WinInvalidateRect(hwnd, nullptr, FALSE);
            }
            return MRFROMSHORT(TRUE);
        }
        case SBM_QUERYPOS: return MRFROMSHORT(d->range.pos);
        case SBM_QUERYRANGE: return MRFROM2SHORT(d->range.first, d->range.last);
        case WM_ENABLE:
            // Disabling ends a hold as letting go of the button would, so the owner still gets its
            // closing report.
            if (!SHORT1FROMMP(mp1) && d->held != ScrollPart::None) Release(hwnd);
            WinInvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_PAINT: PaintScrollBar(hwnd, *d); return 0;
        case WM_SETFOCUS:  // the focus mark comes or goes
            WinInvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_CHAR: return Key(hwnd, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK: return Press(hwnd, mp1);
        case WM_MOUSEMOVE: return Drag(hwnd, mp1);
        case WM_BUTTON1UP: return Release(hwnd);
        case kWheelMessage: return Wheel(hwnd, static_cast<SHORT>(SHORT1FROMMP(mp1)));
        case WM_TIMER:
            if (SHORT1FROMMP(mp1) != kRepeatTimer) break;
            // A tick still queued after Release finds nothing held and starts no new timer.
            if (d->held != ScrollPart::None && d->held != ScrollPart::Slider) {
                Repeat(hwnd);
                // Starting the same timer again replaces the first, longer interval with the
                // repeat rate.
                WinStartTimer(0, hwnd, kRepeatTimer,
                              static_cast<USHORT>(WinQuerySysValue(HWND_DESKTOP, SV_SCROLLRATE)));
            }
            return 0;
        default: break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::scrollbar
