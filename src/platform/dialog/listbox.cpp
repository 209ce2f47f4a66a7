// WC_LISTBOX: one or many selections, a cursor, a child scroll bar when
// the items do not fit, LN_SELECT, LN_ENTER and LN_SCROLL to the owner.
// Its height is kept to a whole number of items (unless LS_NOADJUSTPOS),
// and an LS_OWNERDRAW list lets its owner measure and draw the items.
#include <algorithm>
#include "common/copy_terminated.h"
#include "controls.h"
#include "keys.h"
#include "listmodel.h"
#include "paint.h"
#include "pm_dialog.h"
#include "pm_menu.h"
#include "window/class_state.h"

namespace pm::dialog {
namespace {

constexpr int kBorder = 1;
constexpr int kTextIndent = 3;

struct ListState {
    ListModel model;
    HWND bar = 0;  // a WC_SCROLLBAR child, shown while the items do not all fit
    int itemHeight = 0;
};

using States = win::WindowState<ListState>;

ULONG Style(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }

// The font's line, or what the owner of an owner-drawn list answers.
int AskItemHeight(HWND hwnd) {
    const int line = gfx::Font::Desktop().BaselineExt();
    if (!(Style(hwnd) & LS_OWNERDRAW)) return line;
    const SHORT asked = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(
        OwnerOf(hwnd), WM_MEASUREITEM, MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)), MPFROMSHORT(0))));
    return asked > 0 ? asked : line;
}

// The height nearest `cy` (not above it) that holds a whole number of
// items; one too low for a single item is left as it is.
int WholeItems(int cy, int itemHeight) {
    const int rows = (cy - 2 * kBorder) / itemHeight;
    return rows < 1 ? cy : rows * itemHeight + 2 * kBorder;
}

// A new size keeps the top edge where it was asked for and drops the part
// of a row that would not show whole.
void AdjustHeight(HWND hwnd, const ListState& s, SWP* swp) {
    if (!swp || !(swp->fs & SWP_SIZE) || (Style(hwnd) & LS_NOADJUSTPOS)) return;
    const SHORT cy = static_cast<SHORT>(WholeItems(swp->cy, std::max(1, s.itemHeight)));
    if (cy == swp->cy) return;
    if (!(swp->fs & SWP_MOVE)) {
        SWP now{};
        WinQueryWindowPos(hwnd, &now);
        swp->x = now.x;
        swp->y = now.y;
        swp->fs |= SWP_MOVE;
    }
    swp->y = static_cast<SHORT>(swp->y + swp->cy - cy);
    swp->cy = cy;
}

struct Geometry {
    RECTL items;  // where the rows are drawn
    int itemHeight = 1;
    int rows = 0;      // whole rows that fit
    bool bar = false;  // the scroll bar stands at the right of the rows
};

Geometry Measure(HWND hwnd, const ListState& s) {
    RECTL r;
    WinQueryWindowRect(hwnd, &r);
    Geometry g;
    g.items = {r.xLeft + kBorder, r.yBottom + kBorder, r.xRight - kBorder, r.yTop - kBorder};
    g.itemHeight = std::max(1, s.itemHeight);
    g.rows = std::max(1, static_cast<int>(g.items.yTop - g.items.yBottom) / g.itemHeight);
    g.bar = s.model.Count() > g.rows;
    if (g.bar) g.items.xRight -= WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    return g;
}

// Puts the scroll bar beside the rows with the range and position of the
// list, or hides it when every item shows.
void PlaceBar(HWND hwnd, const ListState& s) {
    const ListModel& m = s.model;
    Geometry g = Measure(hwnd, s);
    if (!g.bar) {
        WinShowWindow(s.bar, FALSE);
        return;
    }
    WinSetWindowPos(s.bar, 0, static_cast<SHORT>(g.items.xRight), static_cast<SHORT>(g.items.yBottom),
                    static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL)),
                    static_cast<SHORT>(g.items.yTop - g.items.yBottom), SWP_MOVE | SWP_SIZE | SWP_SHOW);
    WinSendMsg(s.bar, SBM_SETSCROLLBAR, MPFROMSHORT(m.Top()), MPFROM2SHORT(0, m.MaxTop(g.rows)));
}

RECTL RowRect(const Geometry& g, int row) {
    LONG top = g.items.yTop - row * g.itemHeight;
    return {g.items.xLeft, top - g.itemHeight, g.items.xRight, top};
}

void Notify(HWND hwnd, USHORT code) {
    WinSendMsg(OwnerOf(hwnd), WM_CONTROL, MPFROM2SHORT(WinQueryWindowUShort(hwnd, QWS_ID), code),
               MPFROMHWND(hwnd));
}

// Shows a change of the items, the selection or the top row.
void Repaint(HWND hwnd, const ListState& s) {
    PlaceBar(hwnd, s);
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

// The cursor moved by the user: in a single-selection list its item is
// the selection.
void CursorTo(HWND hwnd, ListState& s, int i) {
    ListModel& m = s.model;
    if (m.Count() == 0) return;
    m.SetCursor(i);
    m.ShowCursor(Measure(hwnd, s).rows);
    if (!m.Multiple() && !m.Selected(m.Cursor())) {
        m.Select(m.Cursor(), true);
        Repaint(hwnd, s);
        Notify(hwnd, LN_SELECT);
    }
    Repaint(hwnd, s);
}

void Toggle(HWND hwnd, ListState& s, int i) {
    s.model.Select(i, !s.model.Selected(i));
    Repaint(hwnd, s);
    Notify(hwnd, LN_SELECT);
}

// The owner of an owner-drawn list draws the item if it answers TRUE.
bool OwnerDrew(HWND hwnd, const ListState& s, PaintScope& p, const RECTL& full, int i, bool selected) {
    if (!(Style(hwnd) & LS_OWNERDRAW)) return false;
    OWNERITEM item{
        hwnd, p.Hps(), static_cast<USHORT>(selected), full, static_cast<SHORT>(i), s.model.Handle(i)};
    return SHORT1FROMMR(WinSendMsg(OwnerOf(hwnd), WM_DRAWITEM,
                                   MPFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID)), MPFROMP(&item))) != 0;
}

void Paint(HWND hwnd, ListState& s) {
    PaintScope p(hwnd);
    if (!p.Ok()) return;
    auto& c = p.Canvas();
    const ListModel& m = s.model;
    Geometry g = Measure(hwnd, s);
    c.Fill(p.Rect(), SysColour(SYSCLR_WINDOW));
    c.Frame(p.Rect(), SysColour(SYSCLR_WINDOWFRAME), kBorder);
    bool focused = HasFocus(hwnd);
    const gfx::Rect clip = c.ToScreen(g.items).Intersect(c.Clip());
    for (int row = 0; row <= g.rows && m.Top() + row < m.Count(); ++row) {
        int i = m.Top() + row;
        const RECTL full = RowRect(g, row);
        RECTL r = full;
        r.yBottom =
            std::max(r.yBottom, g.items.yBottom);  // with LS_NOADJUSTPOS the last row may show in part
        if (r.yTop <= r.yBottom) break;
        // Each row is clipped to itself, so an owner cannot draw over the others.
        c.SetClip(c.ToScreen(r).Intersect(clip));
        bool sel = m.Selected(i);
        gfx::Rgb ink = TextColour(hwnd, sel ? SYSCLR_HILITEFOREGROUND : SYSCLR_WINDOWTEXT);
        if (!OwnerDrew(hwnd, s, p, full, i, sel)) {
            if (sel) c.Fill(r, SysColour(SYSCLR_HILITEBACKGROUND));
            const std::string& t = m.Text(i);
            // Names are shown as they are: every byte is a glyph of the font.
            c.Text(r.xLeft + kTextIndent, gfx::Font::Desktop().CentredBaseline(full.yBottom, full.yTop),
                   t.data(), t.size(), ink);
        }
        if (focused && i == m.Cursor()) c.DottedFrame(r, ink);
    }
}

int RowAt(const Geometry& g, LONG y) {
    if (y >= g.items.yTop || y < g.items.yBottom) return -1;
    return static_cast<int>((g.items.yTop - 1 - y) / g.itemHeight);
}

// Makes `top` the first row shown, as far as the items reach.
void ScrollTo(HWND hwnd, ListState& s, int top) {
    ListModel& m = s.model;
    top = std::clamp(top, 0, m.MaxTop(Measure(hwnd, s).rows));
    if (top == m.Top()) return;
    m.SetTop(top);
    Repaint(hwnd, s);
    Notify(hwnd, LN_SCROLL);
}

// The scroll bar's requests: a row for an arrow, a page for the shaft,
// the slider's row while it is dragged.
MRESULT Scroll(HWND hwnd, ListState& s, MPARAM mp2) {
    const int rows = Measure(hwnd, s).rows, top = s.model.Top();
    switch (SHORT2FROMMP(mp2)) {
        case SB_LINEUP: ScrollTo(hwnd, s, top - 1); break;
        case SB_LINEDOWN: ScrollTo(hwnd, s, top + 1); break;
        case SB_PAGEUP: ScrollTo(hwnd, s, top - rows); break;
        case SB_PAGEDOWN: ScrollTo(hwnd, s, top + rows); break;
        case SB_SLIDERTRACK:
        case SB_SLIDERPOSITION: ScrollTo(hwnd, s, static_cast<SHORT>(SHORT1FROMMP(mp2))); break;
        default: break;
    }
    return 0;
}

MRESULT Click(HWND hwnd, ListState& s, MPARAM mp1, bool dbl) {
    WinSetFocus(HWND_DESKTOP, hwnd);
    LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1)), y = static_cast<SHORT>(SHORT2FROMMP(mp1));
    Geometry g = Measure(hwnd, s);
    if (x >= g.items.xRight) return MRFROMSHORT(TRUE);
    int row = RowAt(g, y);
    int i = row < 0 ? -1 : s.model.Top() + row;
    if (!s.model.Valid(i)) return MRFROMSHORT(TRUE);
    if (dbl) {
        // The first press of the pair has already selected the item.
        if (!s.model.Multiple()) CursorTo(hwnd, s, i);
        Notify(hwnd, LN_ENTER);
        return MRFROMSHORT(TRUE);
    }
    s.model.SetCursor(i);
    if (s.model.Multiple()) Toggle(hwnd, s, i);
    else CursorTo(hwnd, s, i);
    Repaint(hwnd, s);
    return MRFROMSHORT(TRUE);
}

MRESULT Char(HWND hwnd, ListState& s, MPARAM mp1, MPARAM mp2) {
    Key key = Key::From(mp1, mp2);
    ListModel& m = s.model;
    const int rows = Measure(hwnd, s).rows;
    const int cursor = std::max(m.Cursor(), 0);
    int to = -2;
    if (key.Virtual(VK_UP)) to = cursor - 1;
    else if (key.Virtual(VK_DOWN)) to = cursor + 1;
    else if (key.Virtual(VK_PAGEUP)) to = cursor - rows;
    else if (key.Virtual(VK_PAGEDOWN)) to = cursor + rows;
    else if (key.Virtual(VK_HOME)) to = 0;
    else if (key.Virtual(VK_END)) to = m.Count() - 1;
    bool space = key.Space() && m.Multiple();
    if (to == -2 && !space && !key.Enter()) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
    if (key.Up()) return MRFROMSHORT(TRUE);
    if (to != -2) CursorTo(hwnd, s, to);
    else if (space && m.Valid(m.Cursor())) Toggle(hwnd, s, m.Cursor());
    else if (key.Enter()) Notify(hwnd, LN_ENTER);
    return MRFROMSHORT(TRUE);
}

SHORT Short(MPARAM mp) { return static_cast<SHORT>(SHORT1FROMMP(mp)); }

// Every item takes the new height; the list keeps its size (and so may
// show part of a last row) until it is next sized, as a program that
// changes the height usually sizes the list after.
bool SetItemHeight(HWND hwnd, ListState& s, int height) {
    if (height < 1) return false;
    s.itemHeight = height;
    s.model.SetRows(Measure(hwnd, s).rows);
    Repaint(hwnd, s);
    return true;
}

MRESULT Message(HWND hwnd, ListState& s, USHORT msg, MPARAM mp1, MPARAM mp2) {
    ListModel& m = s.model;
    switch (msg) {
        case LM_QUERYITEMCOUNT: return MRFROMSHORT(m.Count());
        case LM_INSERTITEM: {
            const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
            int at = m.Insert(Short(mp1), text ? text : "");
            Repaint(hwnd, s);
            return MRFROMSHORT(at);
        }
        case LM_SETITEMTEXT: {
            const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
            bool ok = m.SetText(Short(mp1), text ? text : "");
            Repaint(hwnd, s);
            return MRFROMSHORT(ok);
        }
        case LM_DELETEITEM: {
            int left = m.Delete(Short(mp1));
            Repaint(hwnd, s);
            return MRFROMSHORT(left);
        }
        case LM_DELETEALL:
            m.Clear();
            Repaint(hwnd, s);
            return MRFROMSHORT(TRUE);
        case LM_SELECTITEM: {
            bool ok = m.Select(Short(mp1), SHORT1FROMMP(mp2) != 0);
            if (ok) {
                if (!m.Multiple()) m.ShowCursor(Measure(hwnd, s).rows);
                Repaint(hwnd, s);
                Notify(hwnd, LN_SELECT);
            }
            return MRFROMSHORT(ok);
        }
        case LM_QUERYSELECTION: return MRFROMSHORT(m.NextSelected(Short(mp1)));
        case LM_QUERYITEMTEXTLENGTH: {
            int i = Short(mp1);
            return MRFROMSHORT(m.Valid(i) ? static_cast<int>(m.Text(i).size()) : LIT_ERROR);
        }
        case LM_QUERYITEMTEXT: {
            int i = Short(mp1), size = SHORT2FROMMP(mp1);
            char* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
            if (!buffer || size <= 0) return MRFROMSHORT(0);
            if (!m.Valid(i)) {
                buffer[0] = '\0';
                return MRFROMSHORT(0);
            }
            return MRFROMSHORT(CopyTerminated(m.Text(i), buffer, static_cast<std::size_t>(size)));
        }
        case LM_SETTOPINDEX:
            if (!m.Valid(Short(mp1))) return MRFROMSHORT(FALSE);
            m.SetTop(std::min(static_cast<int>(Short(mp1)), m.MaxTop(Measure(hwnd, s).rows)));
            Repaint(hwnd, s);
            return MRFROMSHORT(TRUE);
        case LM_QUERYTOPINDEX: return MRFROMSHORT(m.Count() ? m.Top() : LIT_NONE);
        case LM_SETITEMHANDLE: return MRFROMSHORT(m.SetHandle(Short(mp1), LONGFROMMP(mp2)));
        case LM_QUERYITEMHANDLE: return MRFROMLONG(m.Handle(Short(mp1)));
        case LM_SETITEMHEIGHT: return MRFROMSHORT(SetItemHeight(hwnd, s, Short(mp1)));
        default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

MRESULT EXPENTRY ListBoxProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CREATE) {
        ListState* s = States::Make(hwnd);
        if (!s) return MRFROMSHORT(TRUE);
        s->model = ListModel((WinQueryWindowULong(hwnd, QWL_STYLE) & LS_MULTIPLESEL) != 0);
        // A scroll bar of the common class, so it drags, repeats and takes
        // the wheel as every other one does; it reports to the list box.
        s->bar = WinCreateWindow(hwnd, WC_SCROLLBAR, "", SBS_VERT, 0, 0, 0, 0, hwnd, HWND_TOP, FID_VERTSCROLL,
                                 nullptr, nullptr);
        s->itemHeight = AskItemHeight(hwnd);
        // The size it was made with is adjusted as any later one is.
        SWP now{};
        WinQueryWindowPos(hwnd, &now);
        WinSetWindowPos(hwnd, 0, now.x, now.y, now.cx, now.cy, SWP_MOVE | SWP_SIZE);
        return 0;
    }
    ListState* s = States::Find(hwnd);
    if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_PAINT: Paint(hwnd, *s); return 0;
        case WM_CHAR: return Char(hwnd, *s, mp1, mp2);
        case WM_BUTTON1DOWN: return Click(hwnd, *s, mp1, false);
        case WM_BUTTON1DBLCLK: return Click(hwnd, *s, mp1, true);
        case WM_VSCROLL: return Scroll(hwnd, *s, mp2);
        case WM_SETFOCUS:
            Repaint(hwnd, *s);
            Notify(hwnd, SHORT1FROMMP(mp2) ? LN_SETFOCUS : LN_KILLFOCUS);
            return 0;
        case WM_ADJUSTWINDOWPOS: AdjustHeight(hwnd, *s, static_cast<SWP*>(PVOIDFROMMP(mp1))); return 0;
        case WM_SIZE:
            s->model.SetRows(Measure(hwnd, *s).rows);
            Repaint(hwnd, *s);
            break;
        case WM_ENABLE:
            WinEnableWindow(s->bar, SHORT1FROMMP(mp1));
            Repaint(hwnd, *s);
            break;
        default: return Message(hwnd, *s, msg, mp1, mp2);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

PFNWP ListBoxWindowProc() { return ListBoxProc; }

}  // namespace pm::dialog
