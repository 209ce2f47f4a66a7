// WC_LISTBOX: one or many selections, a cursor, its own scroll bar when
// the items do not fit, LN_SELECT and LN_ENTER to the owner.
#include <algorithm>
#include "common/copy_terminated.h"
#include "controls.h"
#include "keys.h"
#include "listmodel.h"
#include "paint.h"
#include "perwindow.h"
#include "pm_dialog.h"

namespace pm::dialog {
namespace {

constexpr int kBorder = 1;
constexpr int kTextIndent = 3;

struct ListState {
    ListModel model;
};

PerWindow<ListState>& States() {
    static PerWindow<ListState> states;
    return states;
}

int ItemHeight() { return gfx::Font::Desktop().BaselineExt(); }

struct Geometry {
    RECTL items;      // where the rows are drawn
    RECTL bar;        // the scroll bar; empty when all rows fit
    int rows = 0;     // whole rows that fit
};

Geometry Measure(HWND hwnd, const ListModel& m) {
    RECTL r;
    WinQueryWindowRect(hwnd, &r);
    Geometry g;
    g.items = {r.xLeft + kBorder, r.yBottom + kBorder, r.xRight - kBorder, r.yTop - kBorder};
    g.rows = std::max(1, static_cast<int>(g.items.yTop - g.items.yBottom) / ItemHeight());
    g.bar = {0, 0, 0, 0};
    if (m.Count() > g.rows) {
        LONG w = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
        g.bar = {g.items.xRight - w, g.items.yBottom, g.items.xRight, g.items.yTop};
        g.items.xRight -= w;
    }
    return g;
}

RECTL RowRect(const Geometry& g, int row) {
    LONG top = g.items.yTop - row * ItemHeight();
    return {g.items.xLeft, top - ItemHeight(), g.items.xRight, top};
}

void Notify(HWND hwnd, USHORT code) {
    WinSendMsg(OwnerOf(hwnd), WM_CONTROL, MPFROM2SHORT(WinQueryWindowUShort(hwnd, QWS_ID), code),
               MPFROMHWND(hwnd));
}

void Repaint(HWND hwnd) { WinInvalidateRect(hwnd, nullptr, FALSE); }

// The cursor moved by the user: in a single-selection list its item is
// the selection.
void CursorTo(HWND hwnd, ListState& s, int i) {
    ListModel& m = s.model;
    if (m.Count() == 0) return;
    m.SetCursor(i);
    m.ShowCursor(Measure(hwnd, m).rows);
    if (!m.Multiple() && !m.Selected(m.Cursor())) {
        m.Select(m.Cursor(), true);
        Repaint(hwnd);
        Notify(hwnd, LN_SELECT);
    }
    Repaint(hwnd);
}

void Toggle(HWND hwnd, ListState& s, int i) {
    s.model.Select(i, !s.model.Selected(i));
    Repaint(hwnd);
    Notify(hwnd, LN_SELECT);
}

// The scroll bar's thumb: as long as the share of rows shown, at least 8
// pixels, placed along the track by the top row.
RECTL ThumbRect(const Geometry& g, const ListModel& m) {
    const RECTL& b = g.bar;
    const LONG w = b.xRight - b.xLeft;
    const LONG track = b.yTop - b.yBottom - 2 * w;
    const int maxTop = m.MaxTop(g.rows);
    const LONG thumb = std::max<LONG>(8, track * g.rows / std::max(1, m.Count()));
    const LONG offset = maxTop ? (track - thumb) * m.Top() / maxTop : 0;
    return {b.xLeft, b.yTop - w - offset - thumb, b.xRight, b.yTop - w - offset};
}

void PaintScrollBar(gfx::Canvas& c, const Geometry& g, const ListModel& m) {
    const RECTL& b = g.bar;
    c.Fill(b, SysColour(SYSCLR_SCROLLBAR));
    const LONG w = b.xRight - b.xLeft;
    RECTL up{b.xLeft, b.yTop - w, b.xRight, b.yTop}, down{b.xLeft, b.yBottom, b.xRight, b.yBottom + w};
    gfx::Rgb ink = SysColour(SYSCLR_WINDOWTEXT);
    for (const RECTL* a : {&up, &down}) {
        c.Fill(*a, SysColour(SYSCLR_BUTTONMIDDLE));
        c.Bevel(*a, SysColour(SYSCLR_BUTTONLIGHT), SysColour(SYSCLR_BUTTONDARK), 1);
        const LONG cx = (a->xLeft + a->xRight) / 2, cy = (a->yBottom + a->yTop) / 2;
        for (int i = 0; i < 4; ++i) {  // a small triangle pointing away from the track
            LONG y = a == &up ? cy + 2 - i : cy - 2 + i;
            c.HLine(cx - i, cx + i + 1, y, ink);
        }
    }
    if (b.yTop - b.yBottom <= 2 * w) return;  // no room for a track
    const RECTL t = ThumbRect(g, m);
    c.Fill(t, SysColour(SYSCLR_BUTTONMIDDLE));
    c.Bevel(t, SysColour(SYSCLR_BUTTONLIGHT), SysColour(SYSCLR_BUTTONDARK), 1);
}

void Paint(HWND hwnd, ListState& s) {
    PaintScope p(hwnd);
    if (!p.Ok()) return;
    auto& c = p.Canvas();
    const ListModel& m = s.model;
    Geometry g = Measure(hwnd, m);
    c.Fill(p.Rect(), SysColour(SYSCLR_WINDOW));
    c.Frame(p.Rect(), SysColour(SYSCLR_WINDOWFRAME), kBorder);
    bool focused = HasFocus(hwnd);
    const gfx::Rect clip = c.Clip();
    c.SetClip(c.ToScreen(g.items).Intersect(clip));
    for (int row = 0; row <= g.rows && m.Top() + row < m.Count(); ++row) {
        int i = m.Top() + row;
        const RECTL full = RowRect(g, row);
        RECTL r = full;
        r.yBottom = std::max(r.yBottom, g.items.yBottom);  // the last row may show in part
        if (r.yTop <= r.yBottom) break;
        bool sel = m.Selected(i);
        if (sel) c.Fill(r, SysColour(SYSCLR_HILITEBACKGROUND));
        const std::string& t = m.Text(i);
        gfx::Rgb ink = SysColour(sel ? SYSCLR_HILITEFOREGROUND : SYSCLR_WINDOWTEXT);
        // Names are shown as they are: every byte is a glyph of the font.
        c.Text(r.xLeft + kTextIndent, gfx::Font::Desktop().CentredBaseline(full.yBottom, full.yTop),
               t.data(), t.size(), ink);
        if (focused && i == m.Cursor()) FocusMark(c, r, ink);
    }
    if (g.bar.xRight > g.bar.xLeft) {
        c.SetClip(clip);
        PaintScrollBar(c, g, m);
    }
}

int RowAt(const Geometry& g, LONG y) {
    if (y >= g.items.yTop || y < g.items.yBottom) return -1;
    return static_cast<int>((g.items.yTop - 1 - y) / ItemHeight());
}

void ScrollBy(HWND hwnd, ListState& s, int delta) {
    ListModel& m = s.model;
    Geometry g = Measure(hwnd, m);
    m.SetTop(std::clamp(m.Top() + delta, 0, m.MaxTop(g.rows)));
    Repaint(hwnd);
    Notify(hwnd, LN_SCROLL);
}

void ClickScrollBar(HWND hwnd, ListState& s, const Geometry& g, LONG y) {
    const LONG w = g.bar.xRight - g.bar.xLeft;
    if (y >= g.bar.yTop - w) ScrollBy(hwnd, s, -1);
    else if (y < g.bar.yBottom + w) ScrollBy(hwnd, s, +1);
    else ScrollBy(hwnd, s, y >= ThumbRect(g, s.model).yTop ? -g.rows : g.rows);  // a page
}

MRESULT Click(HWND hwnd, ListState& s, MPARAM mp1, bool dbl) {
    WinSetFocus(HWND_DESKTOP, hwnd);
    LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1)), y = static_cast<SHORT>(SHORT2FROMMP(mp1));
    Geometry g = Measure(hwnd, s.model);
    if (g.bar.xRight > g.bar.xLeft && x >= g.bar.xLeft) {
        ClickScrollBar(hwnd, s, g, y);
        return MRFROMSHORT(TRUE);
    }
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
    Repaint(hwnd);
    return MRFROMSHORT(TRUE);
}

MRESULT Char(HWND hwnd, ListState& s, MPARAM mp1, MPARAM mp2) {
    Key key = Key::From(mp1, mp2);
    ListModel& m = s.model;
    const int rows = Measure(hwnd, m).rows;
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

MRESULT Message(HWND hwnd, ListState& s, USHORT msg, MPARAM mp1, MPARAM mp2) {
    ListModel& m = s.model;
    switch (msg) {
    case LM_QUERYITEMCOUNT:
        return MRFROMSHORT(m.Count());
    case LM_INSERTITEM: {
        const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
        int at = m.Insert(Short(mp1), text ? text : "");
        Repaint(hwnd);
        return MRFROMSHORT(at);
    }
    case LM_SETITEMTEXT: {
        const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
        bool ok = m.SetText(Short(mp1), text ? text : "");
        Repaint(hwnd);
        return MRFROMSHORT(ok);
    }
    case LM_DELETEITEM: {
        int left = m.Delete(Short(mp1));
        Repaint(hwnd);
        return MRFROMSHORT(left);
    }
    case LM_DELETEALL:
        m.Clear();
        Repaint(hwnd);
        return MRFROMSHORT(TRUE);
    case LM_SELECTITEM: {
        bool ok = m.Select(Short(mp1), SHORT1FROMMP(mp2) != 0);
        if (ok) {
            if (!m.Multiple()) m.ShowCursor(Measure(hwnd, m).rows);
            Repaint(hwnd);
            Notify(hwnd, LN_SELECT);
        }
        return MRFROMSHORT(ok);
    }
    case LM_QUERYSELECTION:
        return MRFROMSHORT(m.NextSelected(Short(mp1)));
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
        m.SetTop(std::min(static_cast<int>(Short(mp1)), m.MaxTop(Measure(hwnd, m).rows)));
        Repaint(hwnd);
        return MRFROMSHORT(TRUE);
    case LM_QUERYTOPINDEX:
        return MRFROMSHORT(m.Count() ? m.Top() : LIT_NONE);
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

MRESULT EXPENTRY ListBoxProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CREATE) {
        ListState& s = States().Make(hwnd);
        s.model = ListModel((WinQueryWindowULong(hwnd, QWL_STYLE) & LS_MULTIPLESEL) != 0);
        return 0;
    }
    ListState* s = States().Find(hwnd);
    if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
    case WM_DESTROY:
        States().Drop(hwnd);
        return 0;
    case WM_PAINT:
        Paint(hwnd, *s);
        return 0;
    case WM_CHAR:
        return Char(hwnd, *s, mp1, mp2);
    case WM_BUTTON1DOWN:
        return Click(hwnd, *s, mp1, false);
    case WM_BUTTON1DBLCLK:
        return Click(hwnd, *s, mp1, true);
    case WM_SETFOCUS:
        Repaint(hwnd);
        Notify(hwnd, SHORT1FROMMP(mp2) ? LN_SETFOCUS : LN_KILLFOCUS);
        return 0;
    case WM_SIZE:
        s->model.SetRows(Measure(hwnd, s->model).rows);
        Repaint(hwnd);
        break;
    case WM_ENABLE:
        Repaint(hwnd);
        break;
    default:
        return Message(hwnd, *s, msg, mp1, mp2);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

PFNWP ListBoxWindowProc() { return ListBoxProc; }

}  // namespace pm::dialog
