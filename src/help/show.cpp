/* Opening the help window for a topic, or giving the open one a new topic,
   and the frame's place and size: the first one of a run and the one
   remembered while it is not maximized. */
#include "appstate.h"
#include "help.h"
#include "title.h"

namespace {

const ULONG kHelpFrameFlags =
    FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MAXBUTTON | FCF_VERTSCROLL;
const USHORT kShowFlags = SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE;

/* lMaxBaselineExt of the desktop's font, at least 1 so that it divides. */
SHORT DesktopLineHeight(VOID) {
    FONTMETRICS metrics = {};
    HPS ps = WinGetPS(HWND_DESKTOP);
    GpiQueryFontMetrics(ps, sizeof metrics, &metrics);
    WinReleasePS(ps);
    SHORT height = static_cast<SHORT>(metrics.lMaxBaselineExt);
    return height > 0 ? height : 1;
}

/* The right half of the screen, from a quarter of its height up, trimmed so
   that the client holds a whole number of lines of the desktop font. */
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

VOID LoadTopic(USHORT topic) {
    WinSendMsg(appState.helpFrameWindow, WM_LOADTOPIC, MPFROM2SHORT(topic, 0), MPVOID);
}

VOID ShowInOpenWindow(USHORT topic) {
    LoadTopic(topic);
    /* The topic may have closed the window: nothing is left to activate. */
    if (appState.helpWindowOpen) WinSetActiveWindow(HWND_DESKTOP, appState.helpFrameWindow);
}

/* A frame that could not be made leaves no window open, so that the next
   request tries again. */
VOID ShowInNewWindow(USHORT topic) {
    appState.helpWindowOpen = TRUE;
    ULONG flags = kHelpFrameFlags;
    appState.helpFrameWindow = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "HelpText", HELP_TITLE,
                                                  0, 0, 0, &appState.helpClientWindow);
    if (!appState.helpFrameWindow) {
        appState.helpWindowOpen = FALSE;
        return;
    }
    LoadTopic(topic);
    if (!appState.helpWindowOpen) return;
    if (appState.helpGeometry.cx == 0) appState.helpGeometry = FirstHelpGeometry();
    USHORT show = kShowFlags;
    if (appState.helpMaximized) show |= SWP_MAXIMIZE;
    const HelpGeometry &g = appState.helpGeometry;
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, g.x, g.y, g.cx, g.cy, show);
}

}  // namespace

VOID ShowHelp(USHORT topic) {
    if (appState.helpWindowOpen)
        ShowInOpenWindow(topic);
    else
        ShowInNewWindow(topic);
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
