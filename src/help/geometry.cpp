/* The help frame's place and size: the first one of a run and the one
   remembered while it is not maximized. */
#include "geometry.h"
#include "help.h"

namespace {

/* lMaxBaselineExt of the desktop's font, at least 1 so that it divides. */
SHORT DesktopLineHeight(VOID) {
    FONTMETRICS metrics = {};
    HPS ps = WinGetPS(HWND_DESKTOP);
    GpiQueryFontMetrics(ps, sizeof metrics, &metrics);
    WinReleasePS(ps);
    SHORT height = static_cast<SHORT>(metrics.lMaxBaselineExt);
    return height > 0 ? height : 1;
}

}  // namespace

HelpGeometry FirstHelpGeometry(VOID) {
    SHORT cxB = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER));
    SHORT cyB = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER));
    SHORT cyT = static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR));
    RECTL screen = {0, 0, 0, 0};
    WinQueryWindowRect(HWND_DESKTOP, &screen);
    SHORT w = static_cast<SHORT>(screen.xRight - screen.xLeft);
    SHORT h = static_cast<SHORT>(screen.yTop - screen.yBottom);
    SHORT lineHeight = DesktopLineHeight();

    HelpGeometry g;
    g.x = static_cast<SHORT>(w / 2 - cxB);
    g.y = static_cast<SHORT>(h / 4);
    g.cx = static_cast<SHORT>(w / 2);
    SHORT q = static_cast<SHORT>(static_cast<SHORT>(5 * h) / 8);
    SHORT clientHeight = static_cast<SHORT>(q - 2 * cyB - cyT);
    g.cy = static_cast<SHORT>(q - static_cast<SHORT>(clientHeight % lineHeight));
    return g;
}

VOID SaveHelpGeometry(VOID) {
    SWP swp = {};
    if (!WinQueryWindowPos(appState.helpFrameWindow, &swp)) return;
    if (swp.fs & SWP_MAXIMIZE) return;
    appState.helpGeometry.x = swp.x;
    appState.helpGeometry.y = swp.y;
    appState.helpGeometry.cx = swp.cx;
    appState.helpGeometry.cy = swp.cy;
}
