// WC_ENTRYFIELD: one line of 8-bit text with a selection, a blinking
// cursor, a length limit and horizontal scrolling; a text that fits is
// placed left, right (ES_RIGHT) or centred (ES_CENTER).
#include <algorithm>
#include <string>
#include "controls.h"
#include "editline.h"
#include "keys.h"
#include "paint.h"
#include "pm_dialog.h"
#include "window/class_state.h"

namespace pm::dialog {
namespace {

// Keeps an EditLine in step with its window: input edits the line or moves in it, the view scrolls
// to the cursor, and painting draws the result. EntryFieldProc finds the window's FieldState and
// hands keys to Char, mouse input to Mouse and edit messages to Message. Edits by key end in
// Changed, which also updates the window text, while cursor moves end in Moved. Painting and hit
// testing share Shown and TextLeft, so a click lands on the glyph that is seen. The blink timer
// starts when the focus comes and stops when it goes.
constexpr USHORT kBlinkTimer = 1;
constexpr int kInset = 2;  // between the text area's edge and the first glyph

struct FieldState {
    EditLine line;
    // Must not exceed the text's length, because widths are measured from 0 up to it.
    std::size_t first = 0;  // the first character shown
    bool cursorOn = true;   // blink phase
    bool syncing = false;   // our own WinSetWindowText is under way
    bool dragging = false;
    LONG blinkRate = 0;  // the rate the blink timer runs at
};

using States = win::WindowState<FieldState>;

ULONG Style(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }
int MarginX() { return gfx::Font::Desktop().AverageWidth() / 2; }
int MarginY() { return gfx::Font::Desktop().BaselineExt() / 4; }

// The text area: the whole window, or inside the ES_MARGIN border.
RECTL TextArea(HWND hwnd) {
    RECTL r;
    WinQueryWindowRect(hwnd, &r);
    if (Style(hwnd) & ES_MARGIN) {
        r.xLeft += MarginX();
        r.xRight -= MarginX();
        r.yBottom += MarginY();
        r.yTop -= MarginY();
    }
    return r;
}

// One asterisk stands for each character, so EditLine's indexes fit the shown string too, and all
// measuring uses the asterisks' widths.
std::string Shown(HWND hwnd, const EditLine& line) {
    if (Style(hwnd) & ES_UNREADABLE) return std::string(line.Text().size(), '*');
    return line.Text();
}

// Needs from <= to <= s.size(); the unsigned difference would wrap otherwise.
int Width(const std::string& s, std::size_t from, std::size_t to) {
    return gfx::Canvas::TextWidth(s.data() + from, to - from);
}

// The width the text is shown in, the cursor after its last glyph included.
int Room(HWND hwnd) {
    const RECTL a = TextArea(hwnd);
    // An area 100 pixels wide leaves 95: two insets of 2 and one pixel for the cursor. The minimum
    // of 1 covers a window narrower than that.
    return std::max<int>(1, a.xRight - a.xLeft - 2 * kInset - 1);
}

// Where the shown text starts: scrolled left by what lies before the first
// character shown, or, when it fits whole, placed as the style asks.
int TextLeft(HWND hwnd, const FieldState& s) {
    const std::string text = Shown(hwnd, s.line);
    const int left = TextArea(hwnd).xLeft + kInset;
    const int spare = Room(hwnd) - Width(text, 0, text.size());
    // With room for 100 pixels and a text of 60, ES_RIGHT shifts the start by 40 and ES_CENTER by
    // 20. A scrolled text is never shifted, even if its visible tail is short.
    if (s.first == 0 && spare > 0) {
        if (Style(hwnd) & ES_RIGHT) return left + spare;
        if (Style(hwnd) & ES_CENTER) return left + spare / 2;
    }
    return left - Width(text, 0, s.first);
}

// Scrolls as little as keeps the cursor in view, and no further right
// than the text needs.
void FollowCursor(HWND hwnd, FieldState& s) {
    const std::string text = Shown(hwnd, s.line);
    const int room = Room(hwnd);
    const std::size_t cursor = s.line.Cursor();
    // With 8-pixel glyphs and room for 40, a cursor at 7 moves `first` from 0 to 2, leaving five
    // glyphs before the cursor. The last loop undoes scrolling once the tail fits: if that text
    // shrinks to 4 characters, `first` returns to 0. It cannot push the cursor out of view, since
    // it steps back only when everything up to the text's end fits.
    if (cursor < s.first) s.first = cursor;
    while (s.first < cursor && Width(text, s.first, cursor) > room) ++s.first;
    while (s.first > 0 && Width(text, s.first - 1, text.size()) <= room) --s.first;
}

void Repaint(HWND hwnd) { WinInvalidateRect(hwnd, nullptr, FALSE); }

void Notify(HWND hwnd, USHORT code) {
    WinSendMsg(OwnerOf(hwnd), WM_CONTROL, MPFROM2SHORT(WinQueryWindowUShort(hwnd, QWS_ID), code),
               MPFROMHWND(hwnd));
}

// The window's text follows every edit so that WinQueryWindowText reads it.
void Publish(HWND hwnd, FieldState& s) {
    // WinSetWindowText comes back to this procedure as WM_SETWINDOWPARAMS. Without the flag, that
    // handler would load the text anew, sending the cursor to the end and resetting the scroll
    // position.
    s.syncing = true;
    WinSetWindowText(hwnd, s.line.Text().c_str());
    s.syncing = false;
}

void Changed(HWND hwnd, FieldState& s, bool byUser) {
    FollowCursor(hwnd, s);
    Publish(hwnd, s);
    Repaint(hwnd);
    // Sent after Publish, so an owner that reads the window text in its handler gets the new text.
    // Changes made by message pass false and send nothing.
    if (byUser) Notify(hwnd, EN_CHANGE);
}

void Moved(HWND hwnd, FieldState& s) {
    // Restarts the visible phase, so the cursor can be followed while it moves.
    s.cursorOn = true;
    FollowCursor(hwnd, s);
    Repaint(hwnd);
}

void StartBlink(HWND hwnd, FieldState& s) {
    // The unclamped rate is kept, because WM_TIMER compares it with the system value to notice a
    // change; only the timer's argument is limited to 16 bits.
    s.blinkRate = WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE);
    if (s.blinkRate > 0)
        WinStartTimer(0, hwnd, kBlinkTimer, static_cast<USHORT>(std::min<LONG>(s.blinkRate, 0xFFFF)));
    else WinStopTimer(0, hwnd, kBlinkTimer);  // no blinking: the cursor stays on
}

void Paint(HWND hwnd, FieldState& s) {
    PaintScope p(hwnd);
    if (!p.Ok()) return;
    auto& c = p.Canvas();
    const RECTL& r = p.Rect();
    const RECTL a = TextArea(hwnd);
    if (Style(hwnd) & ES_MARGIN) {
        c.Fill(r, SysColour(SYSCLR_DIALOGBACKGROUND));
        RECTL border{a.xLeft - 2, a.yBottom - 2, a.xRight + 2, a.yTop + 2};
        c.Bevel(border, SysColour(SYSCLR_BUTTONDARK), SysColour(SYSCLR_BUTTONLIGHT), 1);
        c.Frame(RECTL{border.xLeft + 1, border.yBottom + 1, border.xRight - 1, border.yTop - 1},
                SysColour(SYSCLR_WINDOWFRAME), 1);
    }
    c.Fill(a, SysColour(SYSCLR_WINDOW));
    // Text is drawn from its real start even when scrolled, so the clip is what hides the glyphs
    // outside the text area.
    c.SetClip(c.ToScreen(a).Intersect(c.Clip()));

    const std::string text = Shown(hwnd, s.line);
    const bool focused = HasFocus(hwnd);
    const int base = gfx::Font::Desktop().CentredBaseline(a.yBottom, a.yTop);
    const int x0 = TextLeft(hwnd, s);
    const std::size_t f = s.line.SelFirst(), l = s.line.SelLast();
    const gfx::Rgb ink = TextColour(hwnd, SYSCLR_WINDOWTEXT);
    // The line is drawn in three runs: before, inside and after the selection. Each Text call
    // returns where the next run starts. The selection is highlighted only while the field has the
    // focus.
    int x = c.Text(x0, base, text.data(), f, ink);
    if (focused && l > f) {
        int w = Width(text, f, l);
        c.Fill(RECTL{x, a.yBottom, x + w, a.yTop}, SysColour(SYSCLR_HILITEBACKGROUND));
        x = c.Text(x, base, text.data() + f, l - f, SysColour(SYSCLR_HILITEFOREGROUND));
    } else {
        x = c.Text(x, base, text.data() + f, l - f, ink);
    }
    c.Text(x, base, text.data() + l, text.size() - l, ink);
    if (focused && s.cursorOn) {
        const auto& font = gfx::Font::Desktop();
        int cx = x0 + Width(text, 0, s.line.Cursor());
        c.Fill(RECTL{cx, base - font.Descender(), cx + 1, base + font.Ascender()},
               SysColour(SYSCLR_WINDOWTEXT));
    }
}

// Picks the gap between characters nearest to x. For a glyph 8 pixels wide starting at 10, x = 13
// gives the position before it and x = 14 the one after. A point left of the view gives `first`,
// one past the text gives its length.
std::size_t CharAt(HWND hwnd, const FieldState& s, LONG x) {
    const std::string text = Shown(hwnd, s.line);
    LONG at = TextLeft(hwnd, s) + Width(text, 0, s.first);
    for (std::size_t i = s.first; i < text.size(); ++i) {
        int w = Width(text, i, i + 1);
        if (x < at + w / 2) return i;
        at += w;
    }
    return text.size();
}

MRESULT Char(HWND hwnd, FieldState& s, MPARAM mp1, MPARAM mp2) {
    Key key = Key::From(mp1, mp2);
    if (key.Up()) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
    EditLine& line = s.line;
    const bool shift = key.Shift();
    if (key.Printable()) {
        // A refused character sounds the alarm but still counts as used, so it does not travel on
        // to the owner.
        if ((Style(hwnd) & ES_READONLY) || !line.Type(static_cast<unsigned char>(key.ch)))
            WinAlarm(HWND_DESKTOP, WA_WARNING);
        else Changed(hwnd, s, true);
        s.cursorOn = true;
        return MRFROMSHORT(TRUE);
    }
    if (key.Virtual(VK_BACKSPACE) || key.Virtual(VK_DELETE)) {
        // A deletion that is refused or finds nothing is used up silently, with no alarm and no
        // EN_CHANGE.
        bool done =
            !(Style(hwnd) & ES_READONLY) && (key.Virtual(VK_BACKSPACE) ? line.Backspace() : line.Delete());
        if (done) Changed(hwnd, s, true);
        s.cursorOn = true;
        return MRFROMSHORT(TRUE);
    }
    if (key.Virtual(VK_LEFT)) line.Left(shift);
    else if (key.Virtual(VK_RIGHT)) line.Right(shift);
    else if (key.Virtual(VK_HOME)) line.Home(shift);
    else if (key.Virtual(VK_END)) line.End(shift);
    else return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);  // Enter, Esc, Tab, F-keys ...
    Moved(hwnd, s);
    return MRFROMSHORT(TRUE);
}

MRESULT Message(HWND hwnd, FieldState& s, USHORT msg, MPARAM mp1, MPARAM mp2) {
    EditLine& line = s.line;
    switch (msg) {
        case EM_SETTEXTLIMIT: {
            std::size_t before = line.Text().size();
            line.SetLimit(SHORT1FROMMP(mp1));
            // A new limit can only shorten the text, so comparing lengths is enough to detect a
            // cut.
            if (line.Text().size() != before) Changed(hwnd, s, false);
            return MRFROMSHORT(TRUE);
        }
        case EM_SETSEL:
            // SetSel clamps both ends, so 0 and 0xFFFF select the whole text.
            line.SetSel(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
            Moved(hwnd, s);
            return MRFROMSHORT(TRUE);
        case EM_QUERYSEL: return MRFROM2SHORT(line.SelFirst(), line.SelLast());
        case EM_QUERYCHANGED: return MRFROMSHORT(line.TakeChanged());
        case EM_QUERYFIRSTCHAR: return MRFROMSHORT(s.first);
        case EM_SETFIRSTCHAR:
            // Clamped to keep `first` within the text; the next edit or cursor move may scroll it
            // again.
            s.first = std::min<std::size_t>(SHORT1FROMMP(mp1), line.Text().size());
            Repaint(hwnd);
            return MRFROMSHORT(TRUE);
        case EM_CLEAR:
            // Delete is the same call the Delete key makes, so an empty selection is turned away
            // before it can remove anything.
            if (!line.HasSelection()) return MRFROMSHORT(FALSE);
            line.Delete();
            Changed(hwnd, s, false);
            return MRFROMSHORT(TRUE);
        default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

MRESULT Mouse(HWND hwnd, FieldState& s, USHORT msg, MPARAM mp1) {
    // While the mouse is captured, x can be left of the window: -3 arrives as 65533 and the signed
    // cast restores it.
    LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1));
    switch (msg) {
        case WM_BUTTON1DOWN:
            WinSetFocus(HWND_DESKTOP, hwnd);
            s.line.SetSel(CharAt(hwnd, s, x), CharAt(hwnd, s, x));
            WinSetCapture(HWND_DESKTOP, hwnd);
            s.dragging = true;
            break;
        case WM_MOUSEMOVE:
            if (!s.dragging) return WinDefWindowProc(hwnd, msg, mp1, MPVOID);
            // Recovers the fixed end of the selection, which is the end opposite the cursor. With
            // the anchor at 5 and the cursor at 2, SelFirst equals the cursor, so SelLast, 5,
            // stays put while the cursor follows the mouse.
            s.line.SetSel(s.line.SelFirst() == s.line.Cursor() ? s.line.SelLast() : s.line.SelFirst(),
                          CharAt(hwnd, s, x));
            break;
        case WM_BUTTON1UP:
            if (s.dragging) WinSetCapture(HWND_DESKTOP, 0);
            s.dragging = false;
            break;
        case WM_BUTTON1DBLCLK: s.line.SetSel(0, s.line.Text().size()); break;
        default: break;
    }
    Moved(hwnd, s);
    return MRFROMSHORT(TRUE);
}

bool Create(HWND hwnd) {
    FieldState* made = States::Make(hwnd);
    if (!made) return false;
    FieldState& s = *made;
    const std::string text = WindowText(hwnd);
    s.line.SetText(text);
    // The initial text is not an edit, so the changed mark is cleared before EM_QUERYCHANGED can
    // report it.
    s.line.TakeChanged();
    if (s.line.Text() != text) Publish(hwnd, s);  // cut to the limit
    if (Style(hwnd) & ES_MARGIN) {
        // The margin lies outside the rectangle the creator gave.
        SWP swp;
        WinQueryWindowPos(hwnd, &swp);
        // With margins of 4 both ways, a field asked for at (20, 20) sized 100 by 16 becomes (16,
        // 16) sized 108 by 24, and TextArea then gives back the requested rectangle.
        WinSetWindowPos(hwnd, 0, static_cast<SHORT>(swp.x - MarginX()), static_cast<SHORT>(swp.y - MarginY()),
                        static_cast<SHORT>(swp.cx + 2 * MarginX()),
                        static_cast<SHORT>(swp.cy + 2 * MarginY()), SWP_MOVE | SWP_SIZE);
    }
    return true;
}

MRESULT EXPENTRY EntryFieldProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CREATE) {
        // A nonzero answer to WM_CREATE cancels the window, so success is inverted.
        return MRFROMSHORT(!Create(hwnd));
    }
    FieldState* s = States::Find(hwnd);
    if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_DESTROY: WinStopTimer(0, hwnd, kBlinkTimer); return 0;
        case WM_PAINT: Paint(hwnd, *s); return 0;
        case WM_CHAR: return Char(hwnd, *s, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1UP:
        case WM_BUTTON1DBLCLK:
        case WM_MOUSEMOVE: return Mouse(hwnd, *s, msg, mp1);
        case WM_TIMER:
            if (SHORT1FROMMP(mp1) != kBlinkTimer) break;
            if (WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE) != s->blinkRate) StartBlink(hwnd, *s);
            // With blinking turned off, the cursor is left on instead of stopping in its hidden
            // phase.
            s->cursorOn = !s->cursorOn || s->blinkRate <= 0;
            Repaint(hwnd);
            return 0;
        case WM_SETFOCUS:
            if (SHORT1FROMMP(mp2)) {
                s->cursorOn = true;
                StartBlink(hwnd, *s);
            } else {
                WinStopTimer(0, hwnd, kBlinkTimer);
            }
            Repaint(hwnd);
            Notify(hwnd, SHORT1FROMMP(mp2) ? EN_SETFOCUS : EN_KILLFOCUS);
            return 0;
        case WM_SETWINDOWPARAMS: {
            // The default handling stores the new text first, so that WindowText reads it below.
            MRESULT r = WinDefWindowProc(hwnd, msg, mp1, mp2);
            if (!s->syncing) {
                std::string text = WindowText(hwnd);
                s->line.SetText(text);
                s->first = 0;
                FollowCursor(hwnd, *s);
                if (s->line.Text() != text) Publish(hwnd, *s);  // cut to the limit
                Repaint(hwnd);
            }
            return r;
        }
        case WM_SIZE:
        case WM_ENABLE: Repaint(hwnd); break;
        default: return Message(hwnd, *s, msg, mp1, mp2);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

// The procedure has internal linkage, so other files get its address here.
PFNWP EntryFieldWindowProc() { return EntryFieldProc; }

}  // namespace pm::dialog
