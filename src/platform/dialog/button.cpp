// WC_BUTTON: push buttons (default ones with a thicker border), check
// boxes and radio buttons.  A push button posts WM_COMMAND to its owner
// (WM_HELP with BS_HELP, WM_SYSCOMMAND with BS_SYSCOMMAND); a check box or
// radio button sends WM_CONTROL BN_CLICKED.  An auto radio button clears
// the others of its group when it is checked.
#include <cmath>
#include <string>
#include "controls.h"
#include "groups.h"
#include "keys.h"
#include "paint.h"
#include "pm_dialog.h"
#include "window/class_state.h"

namespace pm::dialog {
namespace {

// One per button window, made at WM_CREATE. Only SetHilite changes hilite, which keeps the picture
// in step with it, and only Mouse changes tracking.
struct ButtonState {
    bool checked = false;
    bool hilite = false;    // drawn pressed
    bool tracking = false;  // button 1 went down on it and is held
};

using States = win::WindowState<ButtonState>;

ULONG Style(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }
ULONG Kind(HWND hwnd) { return ButtonKind(hwnd); }
bool IsCheckBox(HWND hwnd) { return Kind(hwnd) == BS_CHECKBOX || Kind(hwnd) == BS_AUTOCHECKBOX; }
bool IsPush(HWND hwnd) { return Kind(hwnd) == BS_PUSHBUTTON; }

bool IsPushSibling(HWND w) { return IsButtonClass(w) && IsPush(w); }

// The default emphasis follows the focus among push buttons and otherwise
// rests on the BS_DEFAULT one, which is what Enter presses.
bool ShowsDefault(HWND hwnd) {
    HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE);
    if (focus == hwnd) return true;
    bool focusOnPush = focus &&
                       WinQueryWindow(focus, QW_PARENT, FALSE) == WinQueryWindow(hwnd, QW_PARENT, FALSE) &&
                       IsPushSibling(focus);
    return !focusOnPush && (Style(hwnd) & BS_DEFAULT);
}

// ShowsDefault depends on where the focus is, so a change at one button can alter the border of
// another. All push buttons of the parent are therefore repainted, not just the one that got the
// message.
void RepaintPushSiblings(HWND hwnd) {
    HWND parent = WinQueryWindow(hwnd, QW_PARENT, FALSE);
    for (HWND w = WinQueryWindow(parent, QW_TOP, FALSE); w; w = WinQueryWindow(w, QW_NEXT, FALSE))
        if (IsPushSibling(w)) WinInvalidateRect(w, nullptr, FALSE);
}

// Checks an auto radio button and clears the other auto radio buttons of
// its group, each repainted only when it changes.
void CheckAlone(HWND hwnd) {
    // The messages go to the button itself as well, so the BM_SETCHECK case in ButtonProc does the
    // storing and repainting for the whole group.
    for (HWND w : GroupOf(hwnd))
        if (IsRadio(w) && Kind(w) == BS_AUTORADIOBUTTON)
            WinSendMsg(w, BM_SETCHECK, MPFROMSHORT(w == hwnd ? 1 : 0), MPVOID);
}

// Position of the checked radio button among its group's radio buttons; -1
// when none is checked.
SHORT CheckIndex(HWND hwnd) {
    // Only radio buttons are counted: in a group of a text, radio A and a checked radio B, the
    // answer is 1.
    SHORT index = 0;
    for (HWND w : GroupOf(hwnd)) {
        if (!IsRadio(w)) continue;
        if (SHORT1FROMMR(WinSendMsg(w, BM_QUERYCHECK, MPVOID, MPVOID))) return index;
        ++index;
    }
    return -1;
}

// The common end of a click, a released Space and BM_CLICK; a disabled button does nothing.
// Automatic kinds change their check before the owner is told, so an owner that queries it while
// handling BN_CLICKED sees the new state. Plain check boxes and radio buttons only notify, and
// keep their state until someone sends BM_SETCHECK.
void Activate(HWND hwnd, bool mouse) {
    ButtonState* s = States::Find(hwnd);
    if (!s || !WinIsWindowEnabled(hwnd)) return;
    USHORT id = WinQueryWindowUShort(hwnd, QWS_ID);
    if (IsCheckBox(hwnd) || IsRadio(hwnd)) {
        if (Kind(hwnd) == BS_AUTOCHECKBOX) {
            s->checked = !s->checked;
            WinInvalidateRect(hwnd, nullptr, FALSE);
        } else if (Kind(hwnd) == BS_AUTORADIOBUTTON) {
            CheckAlone(hwnd);
        }
        WinSendMsg(OwnerOf(hwnd), WM_CONTROL, MPFROM2SHORT(id, BN_CLICKED), MPFROMHWND(hwnd));
    } else if (IsPush(hwnd)) {
        // BS_HELP is tested first, so it wins when BS_SYSCOMMAND is set too. The message is
        // posted, not sent, so the button has finished its own handling before the owner acts on
        // it.
        const USHORT message = (Style(hwnd) & BS_HELP)         ? WM_HELP
                               : (Style(hwnd) & BS_SYSCOMMAND) ? WM_SYSCOMMAND
                                                               : WM_COMMAND;
        WinPostMsg(OwnerOf(hwnd), message, MPFROMSHORT(id),
                   MPFROM2SHORT(CMDSRC_PUSHBUTTON, mouse ? TRUE : FALSE));
    }
}

bool Inside(HWND hwnd, MPARAM mp1) {
    RECTL r;
    WinQueryWindowRect(hwnd, &r);
    // With the mouse captured the pointer can be left of or below the window. The cast to SHORT
    // makes such a coordinate negative again, 0xFFFF becoming -1, where the unsigned value would
    // look far to the right.
    SHORT x = static_cast<SHORT>(SHORT1FROMMP(mp1)), y = static_cast<SHORT>(SHORT2FROMMP(mp1));
    return x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop;
}

void SetHilite(HWND hwnd, ButtonState& s, bool on) {
    // Repeated calls with the same state cost no repaint, which matters for mouse moves within the
    // button and for a held Space that repeats.
    if (s.hilite == on) return;
    s.hilite = on;
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

void PaintPush(HWND hwnd, const ButtonState& s, PaintScope& p) {
    auto& c = p.Canvas();
    RECTL r = p.Rect();
    c.Fill(r, SysColour(SYSCLR_DIALOGBACKGROUND));
    if (ShowsDefault(hwnd)) {
        c.Frame(r, SysColour(SYSCLR_BUTTONDEFAULT), 2);
        r = {r.xLeft + 2, r.yBottom + 2, r.xRight - 2, r.yTop - 2};
    } else {
        c.Frame(r, SysColour(SYSCLR_WINDOWFRAME), 1);
        r = {r.xLeft + 1, r.yBottom + 1, r.xRight - 1, r.yTop - 1};
    }
    c.Fill(r, SysColour(SYSCLR_BUTTONMIDDLE));
    if (s.hilite) c.Bevel(r, SysColour(SYSCLR_BUTTONDARK), SysColour(SYSCLR_BUTTONLIGHT), 1);
    else c.Bevel(r, SysColour(SYSCLR_BUTTONLIGHT), SysColour(SYSCLR_BUTTONDARK), 2);
    std::string text = WindowText(hwnd);
    int w = gfx::Canvas::MnemonicTextWidth(text.data(), text.size());
    int shift = s.hilite ? 1 : 0;
    int x = r.xLeft + (r.xRight - r.xLeft - w) / 2 + shift;
    int base = gfx::Font::Desktop().CentredBaseline(r.yBottom, r.yTop) - shift;
    gfx::Rgb ink = TextColour(hwnd, SYSCLR_WINDOWTEXT);
    c.MnemonicText(x, base, text.data(), text.size(), ink);
    if (HasFocus(hwnd)) c.DottedFrame(RECTL{r.xLeft + 3, r.yBottom + 3, r.xRight - 3, r.yTop - 3}, ink);
}

constexpr int kIndicator = 12;  // the check box's square, the radio button's circle

void PaintBox(gfx::Canvas& c, const RECTL& b, const ButtonState& s) {
    c.Fill(b, SysColour(SYSCLR_WINDOW));
    c.Bevel(b, SysColour(SYSCLR_BUTTONDARK), SysColour(SYSCLR_BUTTONLIGHT), 1);
    c.Frame(RECTL{b.xLeft + 1, b.yBottom + 1, b.xRight - 1, b.yTop - 1}, SysColour(SYSCLR_WINDOWFRAME), 1);
    if (s.checked || s.hilite) {
        gfx::Rgb mark = SysColour(s.hilite && !s.checked ? SYSCLR_BUTTONDARK : SYSCLR_WINDOWTEXT);
        const int y0 = b.yBottom;
        // A tick: down from the left, then up to the top right.
        for (int i = 0; i < 3; ++i)
            c.Fill(RECTL{b.xLeft + 3 + i, y0 + 5 - i, b.xLeft + 4 + i, y0 + 7 - i}, mark);
        for (int i = 0; i < 5; ++i)
            c.Fill(RECTL{b.xLeft + 6 + i, y0 + 3 + i, b.xLeft + 7 + i, y0 + 5 + i}, mark);
    }
}

// The nearest whole number, halves away from zero (as lround, which would
// bring the maths library into every program's start for this alone).
int Nearest(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// A filled circle of `radius` about the centre of `b`, one span a row.
void Disc(gfx::Canvas& c, const RECTL& b, double radius, gfx::Rgb colour) {
    const double cx = (b.xLeft + b.xRight) / 2.0, cy = (b.yBottom + b.yTop) / 2.0;
    for (int y = b.yBottom; y < b.yTop; ++y) {
        const double dy = y + 0.5 - cy;
        if (dy * dy >= radius * radius) continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        c.HLine(Nearest(cx - half), Nearest(cx + half), y, colour);
    }
}

void PaintCircle(gfx::Canvas& c, const RECTL& b, const ButtonState& s) {
    // The frame is what remains visible of the larger disc after one a pixel smaller is drawn over
    // it.
    Disc(c, b, kIndicator / 2.0, SysColour(SYSCLR_WINDOWFRAME));
    Disc(c, b, kIndicator / 2.0 - 1, SysColour(SYSCLR_WINDOW));
    if (s.checked || s.hilite)
        Disc(c, b, 2.5, SysColour(s.hilite && !s.checked ? SYSCLR_BUTTONDARK : SYSCLR_WINDOWTEXT));
}

// Check boxes and radio buttons: the indicator at the left, the text beside it.
void PaintCheckBox(HWND hwnd, const ButtonState& s, PaintScope& p) {
    auto& c = p.Canvas();
    const RECTL& r = p.Rect();
    c.Fill(r, SysColour(SYSCLR_DIALOGBACKGROUND));
    const int box = kIndicator;
    const int y0 = r.yBottom + (r.yTop - r.yBottom - box) / 2;
    const RECTL b{r.xLeft, y0, r.xLeft + box, y0 + box};
    if (IsRadio(hwnd)) PaintCircle(c, b, s);
    else PaintBox(c, b, s);
    std::string text = WindowText(hwnd);
    const int tx = r.xLeft + box + 5;
    gfx::Rgb ink = TextColour(hwnd, SYSCLR_WINDOWSTATICTEXT);
    const int base = gfx::Font::Desktop().CentredBaseline(r.yBottom, r.yTop);
    int end = c.MnemonicText(tx, base, text.data(), text.size(), ink);
    if (HasFocus(hwnd)) {
        const int h = gfx::Font::Desktop().BaselineExt();
        const int fy = r.yBottom + (r.yTop - r.yBottom - h) / 2;
        c.DottedFrame(RECTL{tx - 2, fy, end + 2, fy + h}, ink);
    }
}

MRESULT Char(HWND hwnd, ButtonState& s, MPARAM mp1, MPARAM mp2) {
    Key key = Key::From(mp1, mp2);
    // Other keys, and Space with Ctrl or Alt, are left to the default procedure.
    if (!key.Space() || key.Ctrl() || key.Alt()) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
    // Space presses on the way down and acts on the way up, as a click does.
    if (!key.Up()) {
        SetHilite(hwnd, s, true);
    } else if (s.hilite) {
        // A release counts only if the press was seen here and the focus stayed; WM_SETFOCUS
        // clears the highlight on loss. The highlight goes before Activate because the owner may
        // do anything, even destroy the button, while it is being notified.
        SetHilite(hwnd, s, false);
        Activate(hwnd, false);
    }
    return MRFROMSHORT(TRUE);
}

MRESULT Mouse(HWND hwnd, ButtonState& s, USHORT msg, MPARAM mp1) {
    switch (msg) {
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            if (!(Style(hwnd) & BS_NOPOINTERFOCUS)) WinSetFocus(HWND_DESKTOP, hwnd);
            WinSetCapture(HWND_DESKTOP, hwnd);
            s.tracking = true;
            SetHilite(hwnd, s, true);
            break;
        case WM_MOUSEMOVE:
            if (s.tracking) SetHilite(hwnd, s, Inside(hwnd, mp1));
            break;
        case WM_BUTTON1UP:
            if (!s.tracking) break;
            s.tracking = false;
            WinSetCapture(HWND_DESKTOP, 0);
            SetHilite(hwnd, s, false);
            if (Inside(hwnd, mp1)) Activate(hwnd, true);
            break;
        default: break;
    }
    return MRFROMSHORT(TRUE);
}

MRESULT EXPENTRY ButtonProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CREATE) {
        return MRFROMSHORT(States::Make(hwnd) == nullptr);
    }
    ButtonState* s = States::Find(hwnd);
    if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_PAINT: {
            PaintScope p(hwnd);
            if (!p.Ok()) return 0;
            if (IsCheckBox(hwnd) || IsRadio(hwnd)) PaintCheckBox(hwnd, *s, p);
            else PaintPush(hwnd, *s, p);
            return 0;
        }
        case WM_CHAR: return Char(hwnd, *s, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
        case WM_BUTTON1UP: return Mouse(hwnd, *s, msg, mp1);
        case WM_MOUSEMOVE:
            if (s->tracking) return Mouse(hwnd, *s, msg, mp1);
            break;
        case WM_SETFOCUS:
            if (!SHORT1FROMMP(mp2)) SetHilite(hwnd, *s, s->tracking);  // a held Space is let go
            WinInvalidateRect(hwnd, nullptr, FALSE);
            if (IsPush(hwnd)) RepaintPushSiblings(hwnd);
            return 0;
        case WM_ENABLE:
        case WM_SETWINDOWPARAMS: WinInvalidateRect(hwnd, nullptr, FALSE); break;
        case BM_CLICK: Activate(hwnd, SHORT1FROMMP(mp1) != 0); return MRFROMSHORT(TRUE);
        case BM_QUERYCHECK: return MRFROMSHORT(s->checked ? 1 : 0);
        case BM_QUERYCHECKINDEX: return MRFROMSHORT(IsRadio(hwnd) ? CheckIndex(hwnd) : -1);
        case BM_SETCHECK: {
            bool was = s->checked;
            s->checked = SHORT1FROMMP(mp1) != 0;
            if (was != s->checked) WinInvalidateRect(hwnd, nullptr, FALSE);
            return MRFROMSHORT(was ? 1 : 0);
        }
        case BM_QUERYHILITE: return MRFROMSHORT(s->hilite ? TRUE : FALSE);
        case BM_SETHILITE: {
            bool was = s->hilite;
            SetHilite(hwnd, *s, SHORT1FROMMP(mp1) != 0);
            return MRFROMSHORT(was ? TRUE : FALSE);
        }
        case BM_SETDEFAULT: {
            ULONG style = Style(hwnd);
            style = SHORT1FROMMP(mp1) ? (style | BS_DEFAULT) : (style & ~static_cast<ULONG>(BS_DEFAULT));
            WinSetWindowULong(hwnd, QWL_STYLE, style);
            RepaintPushSiblings(hwnd);
            return MRFROMSHORT(TRUE);
        }
        default: break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

PFNWP ButtonWindowProc() { return ButtonProc; }

}  // namespace pm::dialog
