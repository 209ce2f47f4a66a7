/*
 * Works out the rectangles of a frame's parts in window coordinates, where y grows upwards from
 * the bottom left corner. BorderOf picks the kind of border, QueryMetrics reads the system sizes
 * for it, and ComputeLayout cuts the frame from the outside in: border, title row, menu, scroll
 * bars, then the client with what is left. MinimumSize adds up the same metrics the other way
 * round. Only QueryMetrics asks the system; the rest depend on their arguments alone.
 */
#include "layout.h"
#include <algorithm>
#include "pm_sys.h"

namespace pm::frame {
namespace {

LONG Sys(SHORT index) { return WinQuerySysValue(HWND_DESKTOP, index); }

// `r` cut to `bounds`, never inside out.
RECTL Within(RECTL r, const RECTL& bounds) {
    r.xLeft = std::clamp(r.xLeft, bounds.xLeft, bounds.xRight);
    // The lower limit is the left edge just settled, so the order matters: 50 to 30 within 0 to
    // 100 becomes the empty 50 to 50. `bounds` itself must not be inside out, as std::clamp
    // requires.
    r.xRight = std::clamp(r.xRight, r.xLeft, bounds.xRight);
    r.yBottom = std::clamp(r.yBottom, bounds.yBottom, bounds.yTop);
    r.yTop = std::clamp(r.yTop, r.yBottom, bounds.yTop);
    return r;
}

bool HasTitleRow(const Parts& p) { return p.titleBar || p.sysMenu || p.buttons > 0; }

}  // namespace

// Flags or style may ask for a border, and the first match wins: sizing before dialog before thin.
Border BorderOf(ULONG createFlags, ULONG style) {
    if ((createFlags & FCF_SIZEBORDER) || (style & FS_SIZEBORDER)) return Border::Sizing;
    if ((createFlags & FCF_DLGBORDER) || (style & FS_DLGBORDER)) return Border::Dialog;
    if ((createFlags & FCF_BORDER) || (style & FS_BORDER)) return Border::Thin;
    return Border::None;
}

int ButtonCount(ULONG createFlags) {
    return ((createFlags & FCF_MINBUTTON) ? 1 : 0) + ((createFlags & FCF_MAXBUTTON) ? 1 : 0);
}

Metrics QueryMetrics(Border border) {
    Metrics m;
    switch (border) {
        case Border::Sizing:
            m.borderX = Sys(SV_CXSIZEBORDER);
            m.borderY = Sys(SV_CYSIZEBORDER);
            break;
        case Border::Dialog:
            m.borderX = Sys(SV_CXDLGFRAME);
            m.borderY = Sys(SV_CYDLGFRAME);
            break;
        case Border::Thin:
            m.borderX = Sys(SV_CXBORDER);
            m.borderY = Sys(SV_CYBORDER);
            break;
        case Border::None: break;
    }
    // Border::None arrives with the zeros Metrics starts with.
    m.borderX = std::max(m.borderX, 0);
    m.borderY = std::max(m.borderY, 0);
    m.titleHeight = Sys(SV_CYTITLEBAR);
    m.buttonWidth = Sys(SV_CXMINMAXBUTTON);
    m.menuHeight = Sys(SV_CYMENU);
    m.vscrollWidth = Sys(SV_CXVSCROLL);
    m.hscrollHeight = Sys(SV_CYHSCROLL);
    m.scrollArrow = Sys(SV_CYVSCROLLARROW);
    return m;
}

// With a 200 by 100 frame, border 4, title height 20, menu height 18 and no scroll bars, the
// inside is 4 to 196 by 4 to 96. The title row takes y 76 to 96, the menu 58 to 76 and the client
// 4 to 58.
Layout ComputeLayout(int cx, int cy, const Metrics& m, const Parts& parts) {
    Layout l;
    const RECTL whole{0, 0, std::max(cx, 0), std::max(cy, 0)};
    l.inside = Within({m.borderX, m.borderY, cx - m.borderX, cy - m.borderY}, whole);
    const RECTL& in = l.inside;

    LONG top = in.yTop;
    if (HasTitleRow(parts)) {
        const RECTL row = Within({in.xLeft, top - m.titleHeight, in.xRight, top}, in);
        LONG left = row.xLeft, right = row.xRight;
        if (parts.sysMenu) {
            // The system menu is a square at the left of the row.
            l.sysMenu = Within({left, row.yBottom, left + m.titleHeight, row.yTop}, row);
            left = l.sysMenu.xRight;
        }
        if (parts.buttons > 0) {
            // Bounded by the system menu's right edge, so in a narrow frame the buttons shrink
            // instead of covering it.
            l.minMax = Within({right - parts.buttons * m.buttonWidth, row.yBottom, right, row.yTop},
                              {left, row.yBottom, right, row.yTop});
            right = l.minMax.xLeft;
        }
        if (parts.titleBar) l.titleBar = Within({left, row.yBottom, right, row.yTop}, row);
        top = row.yBottom;
    }
    if (parts.menu) {
        l.menu = Within({in.xLeft, top - m.menuHeight, in.xRight, top}, in);
        top = l.menu.yBottom;
    }
    LONG bottom = in.yBottom;
    LONG right = in.xRight;
    // Settled before the horizontal bar, which ends here; with both bars the bottom right corner
    // belongs to neither.
    if (parts.vscroll) right = std::max(in.xLeft, in.xRight - m.vscrollWidth);
    if (parts.hscroll) {
        l.hscroll = Within({in.xLeft, bottom, right, bottom + m.hscrollHeight},
                           {in.xLeft, in.yBottom, in.xRight, top});
        bottom = l.hscroll.yTop;
    }
    if (parts.vscroll) l.vscroll = Within({right, bottom, in.xRight, top}, in);
    l.client = Within({in.xLeft, bottom, right, top}, in);
    return l;
}

void MinimumSize(const Metrics& m, const Parts& parts, int* cx, int* cy) {
    int w = 2 * m.borderX, h = 2 * m.borderY;
    int row = 0;
    if (parts.sysMenu) row += m.titleHeight;
    row += parts.buttons * m.buttonWidth;
    // Room for a few characters of the title.
    if (parts.titleBar) row += 2 * m.titleHeight;
    // The title row and the vertical bar lie at different heights, so the wider one counts, not
    // their sum.
    int below = parts.vscroll ? m.vscrollWidth : 0;
    w += std::max(row, below);
    if (HasTitleRow(parts)) h += m.titleHeight;
    if (parts.menu) h += m.menuHeight;
    if (parts.hscroll) h += m.hscrollHeight;
    if (parts.vscroll) h += 2 * m.scrollArrow;
    *cx = w;
    *cy = h;
}

}  // namespace pm::frame
